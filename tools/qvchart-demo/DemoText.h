// How the demo prints host values.
#pragma once

#include <string>

#include "host/zq/zqArray.h"

namespace demo {
// A double array as "[v1 v2 ...]", "(none)" for anything else.
std::string describeRow(const zqArray* a);
}  // namespace demo
