// The brush bytes of a chart object: its BrushData, of any numeric class, as one byte per
// element (0 not brushed, k >= 1 brush style k), and the byte rule that brush values and
// style-map colour components share.
#pragma once

#include <cstdint>

#include "host/zq/matrix.h"

namespace chart {

// The low byte of `v` truncated toward zero to a signed 32-bit integer. A value that has no such
// integer (NaN, an infinity, outside [-2^31, 2^31)) stands for -2^31, whose low byte is 0; it is
// never converted, since that conversion is undefined in C++. So 3.9 -> 3, -1 -> 255, 257 -> 1.
constexpr std::uint8_t lowByteOfTruncation(double v) {
    const bool fits = v > -2147483649.0 && v < 2147483648.0;  // false for NaN
    const auto truncated = static_cast<std::int32_t>(fits ? v : 0.0);
    return fits ? static_cast<std::uint8_t>(truncated) : 0;
}

// A new real uint8 M-by-N array (M the first dimension of `brushData`, N the product of the
// others), its bytes in the input's column-major order: floating-point values by
// lowByteOfTruncation (of the real parts), integers by their low 8 bits. A class without a
// conversion (logical, char, cell, ...) or no array raises the property error
// "VEXTAL:gq:InvalidArrayClass" for "BrushData"; sparse data raise "VEXTAL:zq:MustBeFull".
matrix::unique_array brushDataToUint8(const zqArray* brushData);

}  // namespace chart
