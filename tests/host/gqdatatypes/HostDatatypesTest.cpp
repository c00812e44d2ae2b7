// The host graphics datatypes of chart and primitive properties: found by name in every type
// repository, their defaults, copies and equality, what their conversions from host arrays take
// and refuse, what they give back, and the switch that makes their copies fail.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <new>

#include "host/gqdatatypes/HostDatatypes.h"
#include "host/gqdatatypes/ValueDatatype.h"
#include "tests/chart/datatypes/DatatypeTestSupport.h"
#include "tests/support/MessageIdAssertions.h"

namespace datatype_tests {
namespace {

using namespace graphics::datatype;
using tlox::COSValue;
using tlox::internal::makeInterned;

// Each name listed here must have a datatype, a conversion from any, and a default value that can
// be copied and compared, because the tests below loop over the whole list. The Graphics type is
// left out since it has no conversion, and is checked by itself.
constexpr const char* kNames[] = {
    "vextal.graphics.datatype.LineStyle",        "vextal.graphics.datatype.MarkerStyle",
    "vextal.graphics.datatype.LineJoin",         "vextal.graphics.datatype.LineDetailReduction",
    "vextal.graphics.datatype.HandleVisibility", "vextal.graphics.datatype.PickableParts",
    "vextal.graphics.datatype.CDataMapping",     "vextal.graphics.datatype.AlphaDataMapping",
    "vextal.graphics.datatype.MeshStyle",        "vextal.graphics.datatype.Lighting",
    "vextal.graphics.datatype.BackFaceLighting", "vextal.graphics.datatype.ColorType",
    "vextal.graphics.datatype.DataBinding",      "vextal.graphics.datatype.Positive",
    "vextal.graphics.datatype.LightingStrength", "vextal.graphics.datatype.MeshAlpha",
    "vextal.graphics.datatype.RGBAColor",        "vextal.graphics.datatype.RGBAutoNoneColor",
    "vextal.graphics.datatype.MarkerColor",      "vextal.graphics.datatype.MeshColor",
    "vextal.graphics.datatype.IndexVector",      "vextal.graphics.datatype.PositiveVectorData",
    "vextal.graphics.datatype.NumericMatrix",    "vextal.graphics.datatype.NumericOrLogicalMatrix",
    "vextal.graphics.datatype.SurfaceCData",     "vextal.graphics.datatype.SurfaceXYData",
    "vextal.graphics.datatype.SurfaceVertexNormals", "vextal.graphics.datatype.UTF16String",
    "double scalar"};

tlox::COSDataType* typeNamed(const char* name) {
    return tlox::COSTypeRepository::getType(makeInterned(name));
}

// Only conversions from any are looked up. The result is null for a type that has none, so a
// caller that uses it at once must pass a name that has one.
tlox::COSTypeConversion* conversionFor(const char* name) {
    return tlox::COSTypeRepository::getConversion(makeInterned("any"), makeInterned(name));
}

// The array that the datatype's value made from `a` gives back (the value is freed).
matrix::unique_array roundTrip(const char* name, const zqArray* a) {
    // The conversion is used without a null check, so the name must be one with a conversion from
    // any. The value has to outlive the call to to and is destroyed only after the array has been
    // made from it.
    tlox::COSTypeConversion* c = conversionFor(name);
    const COSValue value = c->from(COSValue::fromPointer(a));
    matrix::unique_array back(c->to(value).as<zqArray>());
    typeNamed(name)->destroy(value);
    return back;
}

// The elements are left as created, because the cases that use this depend on the shape and class
// alone.
matrix::unique_array planes(std::size_t m, std::size_t n, std::size_t p) {
    const zqIndex dims[3] = {m, n, p};
    return matrix::unique_array(zqCreateNumericArray(3, dims, zqDOUBLE_CLASS, zqREAL));
}

// One element, so a scalar type that refuses it does so because it is complex and not because of
// its size.
matrix::unique_array complexScalar() {
    return matrix::unique_array(zqCreateDoubleMatrix(1, 1, zqCOMPLEX));
}

class HostDatatypes : public ContextTest {};

TEST_F(HostDatatypes, EveryTypeIsFoundByNameInEveryRepositoryWithItsConversion) {
    for (const char* name : kNames) {
        tlox::COSDataType* type = typeNamed(name);
        ASSERT_NE(type, nullptr) << name;
        EXPECT_STREQ(type->getName(), name);
        EXPECT_NE(conversionFor(name), nullptr) << name;
    }
    EXPECT_STREQ(typeNamed("vextal.graphics.Graphics")->getName(), "vextal.graphics.Graphics");
    EXPECT_EQ(conversionFor("vextal.graphics.Graphics"), nullptr);  // its values are arrays already
    // The template and the lookup by name must reach the same datatype object; this compares
    // addresses, not names.
    EXPECT_EQ(datatypeOf<RGBAColor>(), typeNamed("vextal.graphics.datatype.RGBAColor"));
    host::Context::clearCurrent();
    EXPECT_NE(typeNamed("vextal.graphics.datatype.MarkerStyle"), nullptr);  // process-wide
}

TEST_F(HostDatatypes, DefaultsCopyIntoEqualValuesThatDestroyFrees) {
    for (const char* name : kNames) {
        SCOPED_TRACE(name);
        tlox::COSDataType* type = typeNamed(name);
        const COSValue fallback = type->getDefaultValue();
        // Values made by copyInternal are released with destroyInternal, as below; copy and
        // destroy form the other pair.
        const COSValue copy = type->copyInternal(fallback);
        EXPECT_TRUE(type->isEqual(copy, fallback));
        type->destroyInternal(copy);  // the leak check sees a copy that was not freed
    }
}

// The numbers that chart objects rely on, and what a new value of each type holds.
TEST_F(HostDatatypes, DefaultsAndTheNumbersChartObjectsRelyOn) {
    // The expected default is given as a raw byte, because the values of these enumerations are
    // stored as single bytes and read through a byte pointer.
    struct Case {
        tlox::COSDataType* type;
        std::uint8_t byte;
    };
    // These numbers are fixed by the test, so reordering an enumeration breaks it. MarkerStyle,
    // for example, starts at 15, which is the number of its none, while LineStyle starts at 0
    // although its none is 4.
    for (const Case& c : {Case{datatypeOf<LineStyle>(), 0}, Case{datatypeOf<MarkerStyle>(), 15},
                          Case{datatypeOf<LineJoin>(), 2}, Case{datatypeOf<LineDetailReduction>(), 1},
                          Case{datatypeOf<PickableParts>(), 1}, Case{datatypeOf<CDataMapping>(), 0},
                          Case{datatypeOf<AlphaDataMapping>(), 1}, Case{datatypeOf<MeshStyle>(), 1}})
        EXPECT_EQ(*c.type->getDefaultValue().as<const std::uint8_t>(), c.byte) << c.type->getName();
    EXPECT_EQ(static_cast<int>(LineStyle::none), 4);
    EXPECT_EQ(static_cast<int>(MarkerStyle::none), 15);
    EXPECT_EQ(static_cast<int>(PickableParts::all), 2);
    EXPECT_EQ(static_cast<int>(HandleVisibility::off), 2);
    // Style numbers belong to one colour type each: autoColor is 0 here but 2 in MarkerColor, so a
    // style must not be carried from one type to another by its number.
    EXPECT_EQ(static_cast<int>(RGBAutoNoneColor::Style::autoColor), 0);
    EXPECT_EQ(static_cast<int>(RGBAutoNoneColor::Style::none), 1);
    EXPECT_EQ(static_cast<int>(RGBAutoNoneColor::Style::explicitColor), 2);
    EXPECT_EQ(static_cast<int>(MeshColor::Style::flat), 1);
    EXPECT_EQ(static_cast<int>(MarkerColor::Style::autoColor), 2);
    // A colour built without arguments is a real, fully opaque colour and not the none style.
    EXPECT_TRUE(RGBAColor().isColor());
    EXPECT_EQ(RGBAColor().alpha(), 1.0);
    EXPECT_EQ(Positive().getValue(), 1.0);
    EXPECT_EQ(MeshAlpha().getValue(), 1.0);
    EXPECT_EQ(typeNamed("double scalar")->getDefaultValue().asDouble(), 0.0);
    // An index vector built without arguments holds no array at all, which is different from
    // holding an empty one.
    EXPECT_EQ(IndexVector().getPtr(), nullptr);
}

TEST_F(HostDatatypes, AcceptedArraysComeBackAsTheHostShowsTheValue) {
    // Each case owns its arrays. Leaving out null states that the value must come back with the
    // class, shape and contents of the input.
    struct Case {
        const char* type;
        matrix::unique_array in;
        matrix::unique_array out;  // null: the same as `in`
    };
    // The cases with their own expected array show what is normalised. Names ignore case, so NONE
    // comes back as none and Flat as flat. Scalars come back as double, so int8 3 becomes 3.0. A
    // 3-by-1 colour becomes a 1-by-3 row, and string scalars become char text. Array types keep
    // their class, as the uint64 index vector does.
    Case cases[] = {
        {"vextal.graphics.datatype.LineStyle", text("--"), nullptr},
        {"vextal.graphics.datatype.LineStyle", stringScalar("NONE"), text("none")},
        {"vextal.graphics.datatype.MarkerStyle", text("square"), nullptr},
        {"vextal.graphics.datatype.Positive", doubles(1, 1, {0.5}), nullptr},
        {"vextal.graphics.datatype.Positive", numeric<std::int8_t>(1, 1, {3}), doubles(1, 1, {3})},
        {"vextal.graphics.datatype.LightingStrength", doubles(1, 1, {0}), nullptr},
        {"vextal.graphics.datatype.MeshAlpha", text("Flat"), text("flat")},
        {"vextal.graphics.datatype.MeshAlpha", doubles(1, 1, {0.25}), nullptr},
        {"vextal.graphics.datatype.RGBAColor", doubles(1, 3, {1, 0, 0.5}), nullptr},
        {"vextal.graphics.datatype.RGBAColor", doubles(1, 4, {0, 0, 0, 0.5}), nullptr},
        {"vextal.graphics.datatype.RGBAColor", doubles(3, 1, {0, 1, 0}), doubles(1, 3, {0, 1, 0})},
        {"vextal.graphics.datatype.RGBAColor", text("none"), nullptr},
        {"vextal.graphics.datatype.RGBAutoNoneColor", text("auto"), nullptr},
        {"vextal.graphics.datatype.MarkerColor", text("flat"), nullptr},
        {"vextal.graphics.datatype.MarkerColor", doubles(1, 3, {0, 0, 1}), nullptr},
        {"vextal.graphics.datatype.MeshColor", text("interp"), nullptr},
        {"vextal.graphics.datatype.IndexVector", numeric<std::uint64_t>(1, 3, {1, 2, 3}), nullptr},
        {"vextal.graphics.datatype.IndexVector", doubles(0, 0), nullptr},
        {"vextal.graphics.datatype.PositiveVectorData", doubles(2, 1, {2, 0.5}), nullptr},
        {"vextal.graphics.datatype.NumericMatrix", numeric<std::uint8_t>(2, 2, {0, 1, 2, 0}), nullptr},
        {"vextal.graphics.datatype.NumericOrLogicalMatrix", matrix::unique_array(zqCreateLogicalScalar(true)),
         nullptr},
        {"vextal.graphics.datatype.SurfaceCData", planes(2, 2, 3), nullptr},
        {"vextal.graphics.datatype.SurfaceXYData", doubles(2, 3), nullptr},
        {"vextal.graphics.datatype.SurfaceVertexNormals", planes(3, 2, 3), nullptr},
        {"vextal.graphics.datatype.UTF16String", text("HH:mm"), nullptr},
        {"vextal.graphics.datatype.UTF16String", stringScalar("mm:ss"), text("mm:ss")},
        {"double scalar", numeric<std::int16_t>(1, 1, {-7}), doubles(1, 1, {-7})},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.type);
        const matrix::unique_array back = roundTrip(c.type, c.in.get());
        ASSERT_NE(back, nullptr);
        // The expected array is the separate one where the case has it, otherwise the input
        // itself, which from must therefore leave unchanged.
        const zqArray* expected = c.out ? c.out.get() : c.in.get();
        EXPECT_TRUE(zqAreMatricesEqualNanOptional(back.get(), expected, 1))
            << zqGetClassName(back.get()) << " " << zqGetM(back.get()) << "x" << zqGetN(back.get());
    }
}

TEST_F(HostDatatypes, RefusedArraysRaiseTheirDatatypesError) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const zqIndex twoByTwoByTwo[3] = {2, 2, 2};
    // The identifier is the whole expectation, as a refused array yields no value.
    struct Case {
        const char* type;
        matrix::unique_array in;
        const char* id;
    };
    // The cases sit on the edges of what is accepted. Positive refuses 0, while LightingStrength
    // takes 0 and refuses 1.5. RGBAColor takes three or four numbers but not two, and MarkerColor
    // refuses four. IndexVector refuses 0, fractions and a 2-by-2 shape. LineStyle tells its
    // failures apart: a number, an empty text and an unknown word each raise a different
    // identifier.
    Case cases[] = {
        {"vextal.graphics.datatype.Positive", doubles(1, 1, {0}), "VEXTAL:gq:dt_conv:Matrix_to_Positive:BadValue"},
        {"vextal.graphics.datatype.Positive", doubles(1, 1, {-1}), "VEXTAL:gq:dt_conv:Matrix_to_Positive:BadValue"},
        {"vextal.graphics.datatype.Positive", doubles(1, 1, {nan}), "VEXTAL:gq:dt_conv:Matrix_to_Positive:BadValue"},
        {"vextal.graphics.datatype.Positive", doubles(1, 1, {inf}), "VEXTAL:gq:dt_conv:Matrix_to_Positive:BadValue"},
        {"vextal.graphics.datatype.Positive", doubles(1, 2, {1, 2}), "VEXTAL:gq:dt_conv:Matrix_to_Positive:BadValue"},
        {"vextal.graphics.datatype.Positive", complexScalar(), "VEXTAL:gq:dt_conv:Matrix_to_Positive:BadValue"},
        {"vextal.graphics.datatype.Positive", text("flat"), "VEXTAL:gq:dt_conv:Matrix_to_Positive:BadValue"},
        {"vextal.graphics.datatype.LightingStrength", doubles(1, 1, {1.5}),
         "VEXTAL:gq:dt_conv:Matrix_to_LightingStrength:BadValue"},
        {"vextal.graphics.datatype.MeshAlpha", text("opaque"), "VEXTAL:gq:dt_conv:Matrix_to_MeshAlpha:BadValue"},
        {"vextal.graphics.datatype.RGBAColor", doubles(1, 3, {1, 2, 0}), "VEXTAL:gq:dt_conv:Matrix_to_RGBAColor:BadValue"},
        {"vextal.graphics.datatype.RGBAColor", doubles(1, 2, {1, 0}), "VEXTAL:gq:dt_conv:Matrix_to_RGBAColor:BadValue"},
        {"vextal.graphics.datatype.RGBAColor", text("auto"), "VEXTAL:gq:dt_conv:Matrix_to_RGBAColor:BadValue"},
        {"vextal.graphics.datatype.MarkerColor", doubles(1, 4, {0, 0, 0, 1}),
         "VEXTAL:gq:dt_conv:Matrix_to_MarkerColor:BadValue"},
        {"vextal.graphics.datatype.IndexVector", doubles(1, 2, {0, 1}), "VEXTAL:gq:dt_conv:Matrix_to_IndexVector:BadValue"},
        {"vextal.graphics.datatype.IndexVector", doubles(1, 1, {1.5}), "VEXTAL:gq:dt_conv:Matrix_to_IndexVector:BadValue"},
        {"vextal.graphics.datatype.IndexVector", doubles(2, 2, {1, 2, 3, 4}),
         "VEXTAL:gq:dt_conv:Matrix_to_IndexVector:BadValue"},
        {"vextal.graphics.datatype.PositiveVectorData", doubles(1, 2, {1, 0}),
         "VEXTAL:gq:dt_conv:Matrix_to_PositiveVectorData:BadValue"},
        {"vextal.graphics.datatype.NumericMatrix", matrix::unique_array(zqCreateLogicalScalar(true)),
         "VEXTAL:gq:dt_conv:Matrix_to_NumericMatrix:BadValue"},
        {"vextal.graphics.datatype.NumericMatrix",
         matrix::unique_array(zqCreateNumericArray(3, twoByTwoByTwo, zqDOUBLE_CLASS, zqREAL)),
         "VEXTAL:gq:dt_conv:Matrix_to_NumericMatrix:BadValue"},
        {"vextal.graphics.datatype.NumericMatrix", complexScalar(), "VEXTAL:gq:dt_conv:Matrix_to_NumericMatrix:BadValue"},
        {"vextal.graphics.datatype.SurfaceCData", text("r"), "VEXTAL:gq:dt_conv:Matrix_to_SurfaceCData:BadValue"},
        {"vextal.graphics.datatype.SurfaceVertexNormals", doubles(2, 2),
         "VEXTAL:gq:dt_conv:Matrix_to_SurfaceVertexNormals:BadValue"},
        {"vextal.graphics.datatype.UTF16String", doubles(1, 1, {1}), "VEXTAL:gq:dt_conv:Matrix_to_UTF16String:BadValue"},
        {"vextal.graphics.datatype.UTF16String", matrix::unique_array(zqCreateCharArray(2, std::array<zqIndex, 2>{2, 2}.data())),
         "VEXTAL:gq:dt_conv:Matrix_to_UTF16String:BadValue"},
        {"double scalar", doubles(1, 2), "VEXTAL:gq:dt_conv:Matrix_to_double_scalar:BadValue"},
        {"vextal.graphics.datatype.LineStyle", doubles(1, 1, {1}), "VEXTAL:gq:InvalidEnumValueFor"},
        {"vextal.graphics.datatype.LineStyle", text(""), "VEXTAL:gq:InvalidValue"},
        {"vextal.graphics.datatype.LineStyle", text("zigzag"), "VEXTAL:gq:InvalidEnumValue"},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.type);
        try {
            // The result is dropped because a correct refusal throws before any value exists.
            conversionFor(c.type)->from(COSValue::fromPointer(c.in.get()));
            // This failure does not end the test, so the remaining cases still run and the trace
            // names the type that accepted its array.
            ADD_FAILURE() << "accepted";
        } catch (const foundation::core::except::IMsgIDException& e) {
            EXPECT_EQ(e.identifier(), c.id);
            EXPECT_NE(e.messageText(), e.identifier());  // the catalog has its text
        }
    }
    // Null is not a bad value for Positive: it converts to a null value without raising the error
    // that unsuitable arrays raise.
    EXPECT_EQ(conversionFor("vextal.graphics.datatype.Positive")->from(COSValue::fromPointer(nullptr)).pointer(),
              nullptr);
}

TEST_F(HostDatatypes, StyledValuesCompareByStyleAndOnlyColoursByTheirNumbers) {
    EXPECT_EQ(RGBAutoNoneColor(RGBAutoNoneColor::Style::none), RGBAutoNoneColor(RGBAutoNoneColor::Style::none));
    // Leaving out the fourth number means an alpha of 1, so these two reds differ in alpha alone,
    // 1 against 0.5.
    EXPECT_FALSE(RGBAColor(1, 0, 0) == RGBAColor(1, 0, 0, 0.5));
    // A colour of style none must not equal black, whatever numbers it carries, since the style
    // takes part in the comparison.
    EXPECT_FALSE(RGBAColor(RGBAColor::Style::none) == RGBAColor(0, 0, 0));
    EXPECT_TRUE(RGBAColor(RGBAColor::Style::none).isNone());
    // A flat alpha differs from the number 1 for the same reason, although 1 is also what a
    // MeshAlpha built without arguments holds.
    EXPECT_FALSE(MeshAlpha(MeshAlpha::Style::flat) == MeshAlpha(1.0));
    tlox::COSDataType* type = datatypeOf<MarkerColor>();
    const MarkerColor blue(0, 0, 1);
    const MarkerColor none;
    // The datatype compares what the pointers refer to, and a pair of null pointers counts as
    // equal.
    EXPECT_FALSE(type->isEqual(COSValue::fromPointer(&blue), COSValue::fromPointer(&none)));
    EXPECT_TRUE(type->isEqual(COSValue::fromPointer(nullptr), COSValue::fromPointer(nullptr)));
}

TEST_F(HostDatatypes, CopiesFailOnlyForTheNamedTypeWhileTheSwitchIsOn) {
    tlox::COSDataType* color = datatypeOf<RGBAColor>();
    tlox::COSDataType* style = datatypeOf<LineStyle>();
    // The switch is set per type name, so two types can fail at the same time and be turned off
    // one by one.
    host::setDatatypeCopiesFail("vextal.graphics.datatype.RGBAColor", true);
    host::setDatatypeCopiesFail("vextal.graphics.datatype.LineStyle", true);
    // Both ways of copying are covered: copyInternal for the colour and copy for the line style.
    // Each must report the failure as bad_alloc, as a real shortage of memory would.
    EXPECT_THROW(color->copyInternal(color->getDefaultValue()), std::bad_alloc);
    EXPECT_THROW(style->copy(style->getDefaultValue()), std::bad_alloc);
    // Only the line style is released here; its next copy must succeed while the switch for
    // RGBAColor is still on.
    host::setDatatypeCopiesFail("vextal.graphics.datatype.LineStyle", false);
    const COSValue copy = style->copy(style->getDefaultValue());
    style->destroy(copy);
    // The reset clears the switch that is still on for RGBAColor. Without it the copy below would
    // throw.
    host::resetDatatypeCopyFailures();
    const COSValue colorCopy = color->copyInternal(color->getDefaultValue());
    color->destroyInternal(colorCopy);
}

}  // namespace
}  // namespace datatype_tests
