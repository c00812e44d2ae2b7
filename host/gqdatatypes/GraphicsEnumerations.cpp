// The tables of the host graphics enumerations.
#include "host/gqdatatypes/GraphicsEnumerations.h"

namespace graphics::datatype {
namespace {

// Ties the byte of each enumeration value to its text and gives each enumeration a name and a
// default. The arrays feed the specializations of enumTable, which callers reach through the
// enumeration type alone. Each number must equal its enumerator in the header, because nothing
// here checks that they agree. The tables only point at the arrays, which is sound because both
// last as long as the process.
constexpr EnumText kLineStyles[] = {{0, "-"}, {1, "--"}, {2, ":"}, {3, "-."}, {4, "none"}};
// The text is often the symbol and not the enumerator's name: downTriangle is 7 and reads "v",
// while square is 5 and reads "square".
constexpr EnumText kMarkerStyles[] = {{0, "+"},        {1, "o"},         {2, "*"},        {3, "."},
                                      {4, "x"},        {5, "square"},    {6, "diamond"},  {7, "v"},
                                      {8, "^"},        {9, ">"},         {10, "<"},       {11, "pentagram"},
                                      {12, "hexagram"}, {13, "|"},       {14, "_"},       {15, "none"}};
constexpr EnumText kLineJoins[] = {{0, "miter"}, {1, "chamfer"}, {2, "round"}};
constexpr EnumText kLineDetailReductions[] = {{0, "none"}, {1, "minmax"}};
// Zero means on here, the opposite of the on_off byte, where zero is off. The two must not be
// mixed.
constexpr EnumText kHandleVisibilities[] = {{0, "on"}, {1, "callback"}, {2, "off"}};
constexpr EnumText kPickableParts[] = {{0, "none"}, {1, "visible"}, {2, "all"}};
constexpr EnumText kCDataMappings[] = {{0, "scaled"}, {1, "direct"}};
// Scaled is 1 here but 0 in kCDataMappings, so a byte from one mapping cannot be used for the
// other.
constexpr EnumText kAlphaDataMappings[] = {{0, "none"}, {1, "scaled"}, {2, "direct"}};
// The value for both sits between row and column, so these numbers do not work as bit flags.
constexpr EnumText kMeshStyles[] = {{0, "row"}, {1, "both"}, {2, "column"}};
constexpr EnumText kLightings[] = {{0, "none"}, {1, "flat"}, {2, "gouraud"}};
constexpr EnumText kBackFaceLightings[] = {{0, "unlit"}, {1, "lit"}, {2, "reverselit"}};
constexpr EnumText kColorTypes[] = {{0, "texturemapped"}, {1, "truecolor"}, {2, "truecoloralpha"}};
constexpr EnumText kDataBindings[] = {{0, "none"}, {1, "object"}, {2, "discrete"}, {3, "interpolated"}};

}  // namespace

// Defines enumTable for one enumeration, with a table built on the first call and returned by
// reference afterwards. The fallback enumerator is stored as its byte, so LineJoin::round becomes
// 2. The header only declares the template, so an enumeration without a line below fails at link
// time when its table is asked for.
#define QVHOST_ENUM_TABLE(E, name, values, fallback)                                   \
    template <>                                                                        \
    const EnumTable& enumTable<E>() {                                                  \
        static const EnumTable table{name, values, static_cast<std::uint8_t>(fallback)}; \
        return table;                                                                  \
    }

// The default is named separately because it need not be the first entry: LineStyle falls back to
// 0, but MarkerStyle to 15 and LineJoin to 2.
QVHOST_ENUM_TABLE(LineStyle, "vextal.graphics.datatype.LineStyle", kLineStyles, LineStyle::solid)
QVHOST_ENUM_TABLE(MarkerStyle, "vextal.graphics.datatype.MarkerStyle", kMarkerStyles, MarkerStyle::none)
QVHOST_ENUM_TABLE(LineJoin, "vextal.graphics.datatype.LineJoin", kLineJoins, LineJoin::round)
QVHOST_ENUM_TABLE(LineDetailReduction, "vextal.graphics.datatype.LineDetailReduction", kLineDetailReductions,
                  LineDetailReduction::minmax)
QVHOST_ENUM_TABLE(HandleVisibility, "vextal.graphics.datatype.HandleVisibility", kHandleVisibilities,
                  HandleVisibility::on)
QVHOST_ENUM_TABLE(PickableParts, "vextal.graphics.datatype.PickableParts", kPickableParts, PickableParts::visible)
QVHOST_ENUM_TABLE(CDataMapping, "vextal.graphics.datatype.CDataMapping", kCDataMappings, CDataMapping::scaled)
QVHOST_ENUM_TABLE(AlphaDataMapping, "vextal.graphics.datatype.AlphaDataMapping", kAlphaDataMappings,
                  AlphaDataMapping::scaled)
QVHOST_ENUM_TABLE(MeshStyle, "vextal.graphics.datatype.MeshStyle", kMeshStyles, MeshStyle::both)
QVHOST_ENUM_TABLE(Lighting, "vextal.graphics.datatype.Lighting", kLightings, Lighting::flat)
QVHOST_ENUM_TABLE(BackFaceLighting, "vextal.graphics.datatype.BackFaceLighting", kBackFaceLightings,
                  BackFaceLighting::reverselit)
QVHOST_ENUM_TABLE(ColorType, "vextal.graphics.datatype.ColorType", kColorTypes, ColorType::truecolor)
QVHOST_ENUM_TABLE(DataBinding, "vextal.graphics.datatype.DataBinding", kDataBindings, DataBinding::object)

#undef QVHOST_ENUM_TABLE

}  // namespace graphics::datatype
