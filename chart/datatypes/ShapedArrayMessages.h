// Message keys of the shaped-array value types ("VEXTAL:gq:shaped_arrays:<key>", no arguments):
// the failures of their check and the two-element warning of ColorbarTickLength.
#pragma once

#include "chart/framework/MessageIdErrors.h"

namespace VEXTAL::gq::shaped_arrays {
using MessageComponent = ::chart::MessageComponent<"VEXTAL:gq:shaped_arrays">;
QVCHART_MESSAGE(Sparse, 0);
QVCHART_MESSAGE(Complex, 0);
QVCHART_MESSAGE(NaN, 0);
QVCHART_MESSAGE(Inf, 0);
QVCHART_MESSAGE(ColorbarTickLengthSize, 0);
QVCHART_MESSAGE(ColorbarTickLengthType, 0);
QVCHART_MESSAGE(ColorbarTickLengthScalar, 0);
QVCHART_MESSAGE(ScribePositionSize, 0);
QVCHART_MESSAGE(ScribePositionType, 0);
QVCHART_MESSAGE(TipInterpolationFactorTypeSize, 0);
QVCHART_MESSAGE(TipInterpolationFactorTypeType, 0);
QVCHART_MESSAGE(TipInterpolationFactorTypeRange, 0);
}  // namespace VEXTAL::gq::shaped_arrays
