// What every built-in does at its door: the gateway signature and the argument-count checks.
#pragma once

#include "host/zq/matrix.h"

#define QVCHART_BUILTIN extern "C" __attribute__((visibility("default")))

namespace chart::builtins {

// The host's argument-count errors, tested in this order: too many outputs, too many inputs,
// too few inputs.
inline void checkArgumentCounts(int nlhs, int maxOutputs, int nrhs, int minInputs, int maxInputs) {
    if (nlhs > maxOutputs) matrix::detail::error_maxlhs();
    if (nrhs > maxInputs) matrix::detail::error_maxrhs();
    if (nrhs < minInputs) matrix::detail::error_minrhs();
}

}  // namespace chart::builtins
