// What sets the three shaped-array value types apart: name, required columns (always one row),
// the 0-to-1 range, the failure keys, the default text, and their explicit quirks.
#pragma once

#include <cstddef>

#include "chart/datatypes/ShapedArrayMessages.h"

namespace chart::datatypes {

struct NoRangeKey {};

struct ColorbarTickLengthShape {
    static constexpr const char* shortName = "ColorbarTickLength";
    static constexpr const char* fullName = "vextal.graphics.chart.datatype.ColorbarTickLength";
    static constexpr const char* defaultText = "[0.1]";
    static constexpr std::size_t columns = 1;
    static constexpr bool zeroToOne = false;
    using SizeKey = VEXTAL::gq::shaped_arrays::ColorbarTickLengthSize;
    using TypeKey = VEXTAL::gq::shaped_arrays::ColorbarTickLengthType;
    using RangeKey = NoRangeKey;
    // A null array, and a 0-by-0 empty one, are accepted without the check.
    static constexpr bool exemptsNullAndEmpty = true;
    // Quirk: a two-element double array becomes a scalar of its first element, with a warning.
    static constexpr bool twoElementsGiveFirst = true;
    // Quirk: a value without an array, or with an empty one, converts to the scalar 0.
    static constexpr bool emptyConvertsToZero = true;
};

struct ScribePositionShape {
    static constexpr const char* shortName = "ScribePosition";
    static constexpr const char* fullName = "vextal.graphics.chart.datatype.ScribePosition";
    static constexpr const char* defaultText = "[0.3 0.3 0.1 0.1]";
    static constexpr std::size_t columns = 4;
    static constexpr bool zeroToOne = false;
    using SizeKey = VEXTAL::gq::shaped_arrays::ScribePositionSize;
    using TypeKey = VEXTAL::gq::shaped_arrays::ScribePositionType;
    using RangeKey = NoRangeKey;
    static constexpr bool exemptsNullAndEmpty = true;
    static constexpr bool twoElementsGiveFirst = false;
    static constexpr bool emptyConvertsToZero = false;
};

struct TipInterpolationFactorShape {
    static constexpr const char* shortName = "TipInterpolationFactorType";
    static constexpr const char* fullName = "vextal.graphics.chart.datatype.TipInterpolationFactorType";
    static constexpr const char* defaultText = "[ 0 ]";
    static constexpr std::size_t columns = 1;
    static constexpr bool zeroToOne = true;
    using SizeKey = VEXTAL::gq::shaped_arrays::TipInterpolationFactorTypeSize;
    using TypeKey = VEXTAL::gq::shaped_arrays::TipInterpolationFactorTypeType;
    using RangeKey = VEXTAL::gq::shaped_arrays::TipInterpolationFactorTypeRange;
    // Quirk: no exemption; an empty array is refused with the Size failure.
    static constexpr bool exemptsNullAndEmpty = false;
    static constexpr bool twoElementsGiveFirst = false;
    static constexpr bool emptyConvertsToZero = false;
};

}  // namespace chart::datatypes
