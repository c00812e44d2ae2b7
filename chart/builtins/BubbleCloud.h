// The built-in `layoutBubbleCloud`: centres for circles that touch without overlapping.
#pragma once

#include "chart/builtins/BuiltinGateway.h"

// Inputs: radii, aspect ratio (default 1), start positions (2-by-n; leading columns without NaN
// are kept). Output: the 2-by-n double matrix of circle centres.
QVCHART_BUILTIN void layoutBubbleCloud(int nlhs, matrix::unique_array plhs[], int nrhs,
                                       const zqArray* const prhs[]);
