// The exported contour built-ins, with the host's gateway signature.
#pragma once

#include "chart/builtins/BuiltinGateway.h"

QVCHART_BUILTIN void generatecontourlevelImpl(int nlhs, zqArray* plhs[], int nrhs,
                                              const zqArray* const prhs[]);
QVCHART_BUILTIN void fillcontourintervalImpl(int nlhs, zqArray* plhs[], int nrhs,
                                             const zqArray* const prhs[]);
