// `qvchart-demo contour`: contour lines and a filled band of a sample field, drawn as SVG.
#pragma once

#include <functional>

namespace demo {

// Finds an export of the loaded library by name (null when absent).
using EntryLookup = std::function<void*(const char* name)>;

// Computes the lines and the band through the library's built-ins, prints their counts and
// writes `svgPath`; returns the process exit code.
int runContourCommand(const EntryLookup& lookup, const char* svgPath);

}  // namespace demo
