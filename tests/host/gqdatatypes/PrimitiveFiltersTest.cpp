// The value filters from chart settings to child primitives: which property of the child each
// sets, in what form, and that an absent child is left alone.
#include <gtest/gtest.h>

#include <cmath>

#include "host/gqdatatypes/PrimitiveFilters.h"
#include "host/tlox/COSObject.h"
#include "tests/support/HostFixture.h"
#include "tests/support/TestPrimitive.h"

namespace testing_support {
namespace {

using namespace graphics::datatype;

// Gives each test a new child primitive and an empty record of filter calls, and reads back what
// the filters stored in the child.
class PrimitiveFilters : public HostFixture {
  protected:
    void SetUp() override {
        HostFixture::SetUp();
        child = tlox::createObject(defineTestPrimitiveClass());
        // Calls recorded earlier would upset the test that expects exactly two entries.
        host::filterCalls().clear();
    }
    // The stored pointer is dereferenced without a null check, so the property must already hold a
    // value, and V must be the type that the filter stores there.
    template <class V>
    const V& stored(const char* property) const {
        return *storedValue(child, property).as<const V>();
    }
    // The bytes are widened to int so that a failed comparison prints numbers instead of
    // characters. An empty array gives an empty vector.
    std::vector<int> colorBytes() const {
        const zqArray* a = storedValue(child, "ColorData").as<const zqArray>();
        const auto* bytes = static_cast<const std::uint8_t*>(zqGetData(a));
        return std::vector<int>(bytes, bytes + zqGetNumberOfElements(a));
    }
    tlox::COSInterfacePtr child;
};

TEST_F(PrimitiveFilters, StylesAndSizesReachTheNamedPropertiesOfTheChild) {
    // This filter is told which property to set; the marker style and size filters choose Style
    // and Size themselves.
    filter_LineStyleToPrimLineStyle(child, LineStyle::dotted, "LineStyle");
    EXPECT_EQ(stored<LineStyle>("LineStyle"), LineStyle::dotted);
    filter_MarkerStyleToPrimMarkerStyle(child, MarkerStyle::square);
    EXPECT_EQ(stored<MarkerStyle>("Style"), MarkerStyle::square);
    filter_PositiveToPositiveVector(child, Positive(6.0));
    const zqArray* sizes = stored<PositiveVectorData>("Size").getPtr();
    ASSERT_NE(sizes, nullptr);
    // The child takes a vector of sizes, so the single number arrives as an array of one element.
    EXPECT_EQ(zqGetNumberOfElements(sizes), 1u);
    EXPECT_EQ(zqGetScalar(sizes), 6.0);
    EXPECT_EQ(zqGetScalar(convertPositiveToPositiveVector(Positive(2.5)).getPtr()), 2.5);
}

TEST_F(PrimitiveFilters, AColourBecomesRGBAColourDataBoundToTheObject) {
    filter_RGBAColorToGeometryPrimitive(child, RGBAColor(1.0, 0.0, 0.5));
    // Each part is scaled by 255 and rounded: 0.5 gives 127.5 and so 128. The alpha that was left
    // out counts as 1 and gives 255.
    EXPECT_EQ(colorBytes(), (std::vector<int>{255, 0, 128, 255}));
    EXPECT_EQ(zqGetM(storedValue(child, "ColorData").as<const zqArray>()), 4u);
    EXPECT_EQ(stored<ColorType>("ColorType"), ColorType::truecolor);
    EXPECT_EQ(stored<DataBinding>("ColorBinding"), DataBinding::object);

    filter_RGBAColorToGeometryPrimitive(child, RGBAColor(0.0, 0.0, 0.0, 0.5));
    EXPECT_EQ(colorBytes(), (std::vector<int>{0, 0, 0, 128}));
    // An alpha below 1 changes the colour type as well as the fourth byte.
    EXPECT_EQ(stored<ColorType>("ColorType"), ColorType::truecoloralpha);

    // The none style must replace the colour set before it: the data become empty and the binding
    // changes to none.
    filter_RGBAColorToGeometryPrimitive(child, RGBAColor(RGBAColor::Style::none));
    EXPECT_TRUE(colorBytes().empty());
    EXPECT_EQ(stored<DataBinding>("ColorBinding"), DataBinding::none);
}

TEST(PrimitiveColourData, AMarkerColourBecomesAnRGBAColumnAndOneWithoutNumbersAnEmptyOne) {
    auto bytesOf = [](const PrimitiveRGBAData& data) {
        const zqArray* a = data.getPtr();
        EXPECT_EQ(zqGetClassID(a), zqUINT8_CLASS);
        const auto* b = static_cast<const std::uint8_t*>(zqGetData(a));
        return std::vector<int>(b, b + zqGetNumberOfElements(a));
    };
    EXPECT_EQ(bytesOf(convertColorToRGBAData(RGBAutoNoneColor(0.2, 1.0, 0.0))), (std::vector<int>{51, 255, 0, 255}));
    EXPECT_EQ(zqGetM(convertColorToRGBAData(RGBAutoNoneColor(0.2, 1.0, 0.0)).getPtr()), 4u);
    EXPECT_TRUE(bytesOf(convertColorToRGBAData(RGBAutoNoneColor(RGBAutoNoneColor::Style::none))).empty());
    EXPECT_TRUE(bytesOf(convertColorToRGBAData(RGBAutoNoneColor(RGBAutoNoneColor::Style::autoColor))).empty());
    // Numbers outside 0 to 1 are clamped, so -1 gives 0 and 2 gives 255. NaN gives 0, and 0.5
    // still rounds to 128.
    const std::array<double, 4> outside{-1.0, 2.0, std::nan(""), 0.5};
    EXPECT_EQ(bytesOf(convertToRGBAData(&outside)), (std::vector<int>{0, 255, 0, 128}));
}

TEST_F(PrimitiveFilters, AnAbsentOrDeletedChildIsLeftAloneAndEveryCallIsRecorded) {
    filter_MarkerStyleToPrimMarkerStyle(tlox::COSInterfacePtr(), MarkerStyle::circle);
    // While this first flag is set the filter must store nothing. It is cleared again before Size
    // is read, and Size is still empty.
    static_cast<tlox::COSObject*>(child.get())->setStateFlags(true, false);
    filter_PositiveToPositiveVector(child, Positive(3.0));
    static_cast<tlox::COSObject*>(child.get())->setStateFlags(false, false);
    EXPECT_TRUE(storedValue(child, "Size").isEmpty());
    // Both calls are recorded although neither changed a child; the absent one is entered with a
    // null pointer.
    const auto calls = host::filterCalls().items();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].filter, "filter_MarkerStyleToPrimMarkerStyle");
    EXPECT_EQ(calls[0].child, nullptr);
    EXPECT_EQ(calls[1].child, child.get());
}

}  // namespace
}  // namespace testing_support
