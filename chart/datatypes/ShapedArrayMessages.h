// Message keys of the shaped-array value types ("VEXTAL:gq:shaped_arrays:<key>", no arguments):
// the failures of their check and the two-element warning of ColorbarTickLength.
#pragma once

#include "chart/framework/MessageIdErrors.h"

namespace VEXTAL::gq::shaped_arrays {
QVCHART_MESSAGE(Sparse, "VEXTAL:gq:shaped_arrays", 0);
QVCHART_MESSAGE(Complex, "VEXTAL:gq:shaped_arrays", 0);
QVCHART_MESSAGE(NaN, "VEXTAL:gq:shaped_arrays", 0);
QVCHART_MESSAGE(Inf, "VEXTAL:gq:shaped_arrays", 0);
QVCHART_MESSAGE(ColorbarTickLengthSize, "VEXTAL:gq:shaped_arrays", 0);
QVCHART_MESSAGE(ColorbarTickLengthType, "VEXTAL:gq:shaped_arrays", 0);
QVCHART_MESSAGE(ColorbarTickLengthScalar, "VEXTAL:gq:shaped_arrays", 0);
QVCHART_MESSAGE(ScribePositionSize, "VEXTAL:gq:shaped_arrays", 0);
QVCHART_MESSAGE(ScribePositionType, "VEXTAL:gq:shaped_arrays", 0);
QVCHART_MESSAGE(TipInterpolationFactorTypeSize, "VEXTAL:gq:shaped_arrays", 0);
QVCHART_MESSAGE(TipInterpolationFactorTypeType, "VEXTAL:gq:shaped_arrays", 0);
QVCHART_MESSAGE(TipInterpolationFactorTypeRange, "VEXTAL:gq:shaped_arrays", 0);
}  // namespace VEXTAL::gq::shaped_arrays
