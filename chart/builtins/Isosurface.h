// The built-in `isosurf`: the isosurface of a volume as vertices, 1-based faces and colours.
#pragma once

#include "chart/builtins/BuiltinGateway.h"

// Inputs: volume, colours (or empty), isovalue, noShare, verbose. Outputs: 3-by-n vertices,
// 3-by-m faces, 1-by-n colours (0-by-0 without colours).
QVCHART_BUILTIN void isosurf(int nlhs, zqArray* plhs[], int nrhs, const zqArray* const prhs[]);
