// How the demo prints host values and writes its pictures.
#pragma once

#include <string>

#include "host/zq/zqArray.h"

namespace demo {
// A double array as "[v1 v2 ...]", "(none)" for anything else.
std::string describeRow(const zqArray* a);
// Writes `document` to `path` and names it on stdout; false (said on stderr) when it cannot.
bool writeDocument(const char* path, const std::string& document);
}  // namespace demo
