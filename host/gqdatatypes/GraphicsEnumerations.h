// The host graphics enumerations that chart and primitive properties take: one byte each, with
// the text of every value. Callers rely on the numbers (a line style of 4 draws no line, a marker
// of 15 no marker, pickable parts of 2 are pickable when hidden); the texts are the host's.
#pragma once

#include <cstdint>
#include <span>

namespace graphics::datatype {

enum class LineStyle : std::uint8_t { solid = 0, dashed = 1, dotted = 2, dashDot = 3, none = 4 };
enum class MarkerStyle : std::uint8_t {
    plus = 0, circle = 1, asterisk = 2, point = 3, cross = 4, square = 5, diamond = 6, downTriangle = 7,
    upTriangle = 8, rightTriangle = 9, leftTriangle = 10, pentagram = 11, hexagram = 12, verticalLine = 13,
    horizontalLine = 14, none = 15
};
enum class LineJoin : std::uint8_t { miter = 0, chamfer = 1, round = 2 };
// How the level-of-detail reduction of a line treats its points: keep them all, or keep the
// envelope of each pixel column.
enum class LineDetailReduction : std::uint8_t { none = 0, minmax = 1 };
enum class HandleVisibility : std::uint8_t { on = 0, callback = 1, off = 2 };
enum class PickableParts : std::uint8_t { none = 0, visible = 1, all = 2 };
enum class CDataMapping : std::uint8_t { scaled = 0, direct = 1 };
enum class AlphaDataMapping : std::uint8_t { none = 0, scaled = 1, direct = 2 };
enum class MeshStyle : std::uint8_t { row = 0, both = 1, column = 2 };
enum class Lighting : std::uint8_t { none = 0, flat = 1, gouraud = 2 };
enum class BackFaceLighting : std::uint8_t { unlit = 0, lit = 1, reverselit = 2 };
// How a primitive's colour data are read, and to what they bind.
enum class ColorType : std::uint8_t { texturemapped = 0, truecolor = 1, truecoloralpha = 2 };
enum class DataBinding : std::uint8_t { none = 0, object = 1, discrete = 2, interpolated = 3 };

// One value of an enumeration and its text.
struct EnumText {
    std::uint8_t value;
    const char* text;
};

// The table of an enumeration datatype: its full name, its values in order and its default.
struct EnumTable {
    const char* name;
    std::span<const EnumText> values;
    std::uint8_t defaultValue;
};

// The table of the enumeration E.
template <class E>
const EnumTable& enumTable();

}  // namespace graphics::datatype
