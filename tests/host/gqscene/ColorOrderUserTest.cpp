// The colour order of an update: a series' automatic colour, line style and marker come from the
// axes' orders by its series index; manual settings, objects without an index and passes
// without an order keep what they hold.
#include <gtest/gtest.h>

#include "host/gqdatatypes/GraphicsDatatypes.h"
#include "host/gqdatatypes/GraphicsValues.h"
#include "host/gqscene/ColorOrderUser.h"
#include "host/gqscene/UpdateState.h"
#include "host/gqutils/GQReference.h"
#include "host/tlox/COSObject.h"
#include "host/tlox/ClassTable.h"
#include "tests/support/HostFixture.h"

namespace testing_support {
namespace {

using namespace graphics::datatype;
using graphics::mixin::ColorOrderUser;
using tlox::internal::makeInterned;

// A series of the axes: a ColorOrderUser with the three settings an order serves.
class Series : public gqutils::GQReference {
  public:
    static constexpr const char* kName = "test.series.Series";
    Series() = default;
    explicit Series(tlox::COSInterface* object) { setCOSReference(tlox::COSInterfacePtr(object)); }

    RGBAColor color{0, 0, 0};
    std::uint8_t colorMode = kAuto;
    LineStyle lineStyle = LineStyle::solid;
    std::uint8_t lineStyleMode = kAuto;
    MarkerStyle marker = MarkerStyle::none;
    std::uint8_t markerMode = kAuto;
};

const tlox::ClassTable<Series> kSeries =
    tlox::ClassTable<Series>("test.series", "Series")
        .superclass(&ColorOrderUser::getClassInstance)
        .modal<&Series::color, &Series::colorMode>("Color", "vextal.graphics.datatype.RGBAColor")
        .modal<&Series::lineStyle, &Series::lineStyleMode>("LineStyle", "vextal.graphics.datatype.LineStyle")
        .modal<&Series::marker, &Series::markerMode>("Marker", "vextal.graphics.datatype.MarkerStyle");

class ColorOrder : public HostFixture {
  protected:
    void SetUp() override {
        HostFixture::SetUp();
        object = tlox::createObject(kSeries.registered());
        series = static_cast<Series*>(object->getLibraryObject(makeInterned(Series::kName)));
        user = static_cast<ColorOrderUser*>(object->getLibraryObject(ColorOrderUser::getClassInstance()->getName()));
        ASSERT_NE(series, nullptr);
        ASSERT_NE(user, nullptr);
        state.colorOrder = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
        state.lineStyleOrder = {{LineStyle::solid, MarkerStyle::none}, {LineStyle::dashed, MarkerStyle::circle}};
    }
    void applyAll(const gq::UpdateState* s) {
        user->applyColor(s, "Color");
        user->applyLineStyle(s, "LineStyle");
        user->applyMarker(s, "Marker");
    }

    tlox::COSInterfacePtr object;
    Series* series = nullptr;
    ColorOrderUser* user = nullptr;
    gq::UpdateState state;
};

TEST_F(ColorOrder, EachSeriesTakesItsEntryOfEveryOrderInTurn) {
    struct Case {
        std::uint32_t seriesIndex;
        RGBAColor color;
        LineStyle lineStyle;
        MarkerStyle marker;
    };
    const Case cases[] = {
        {1, RGBAColor(1, 0, 0), LineStyle::solid, MarkerStyle::none},
        {2, RGBAColor(0, 1, 0), LineStyle::dashed, MarkerStyle::circle},
        {4, RGBAColor(1, 0, 0), LineStyle::dashed, MarkerStyle::circle},  // each order wraps on its own
    };
    for (const Case& c : cases) {
        user->setSeriesIndex(c.seriesIndex);
        applyAll(&state);
        EXPECT_EQ(series->color, c.color) << c.seriesIndex;
        EXPECT_EQ(series->lineStyle, c.lineStyle) << c.seriesIndex;
        EXPECT_EQ(series->marker, c.marker) << c.seriesIndex;
        EXPECT_EQ(series->colorMode, kAuto);  // set as the class: the settings stay automatic
    }
}

TEST_F(ColorOrder, ManualSettingsNoIndexAndNoOrderKeepWhatTheObjectHolds) {
    const RGBAColor held(0.5, 0.5, 0.5);
    auto reset = [&] {
        series->color = held;
        series->lineStyle = LineStyle::dotted;
        series->marker = MarkerStyle::square;
    };
    reset();
    applyAll(&state);  // series index 0: none yet
    EXPECT_EQ(series->color, held);

    user->setSeriesIndex(2);
    applyAll(nullptr);
    gq::UpdateState withoutOrders;
    applyAll(&withoutOrders);
    EXPECT_EQ(series->color, held);
    EXPECT_EQ(series->lineStyle, LineStyle::dotted);

    series->colorMode = series->markerMode = 1;  // manual
    applyAll(&state);
    EXPECT_EQ(series->color, held);
    EXPECT_EQ(series->marker, MarkerStyle::square);
    EXPECT_EQ(series->lineStyle, LineStyle::dashed);  // still automatic

    // Every apply is recorded, and the driver's action runs after the order and may override it.
    host::mixinCalls().clear();
    host::setMixinCallAction([&](const host::MixinCall& call, const tlox::COSInterfacePtr&) {
        if (call.operation == "applyLineStyle") series->lineStyle = LineStyle::dashDot;
    });
    applyAll(&state);
    host::setMixinCallAction({});
    EXPECT_EQ(series->lineStyle, LineStyle::dashDot);
    ASSERT_EQ(host::mixinCalls().size(), 3u);
    EXPECT_EQ(host::mixinCalls().items()[2].operation, "applyMarker");
    EXPECT_EQ(host::mixinCalls().items()[2].argument, "Marker");
}

TEST_F(ColorOrder, APropertyWithoutAModeIsNeverAutomatic) {
    user->setSeriesIndex(1);
    EXPECT_NO_THROW(user->applyColor(&state, "EdgeColor"));  // no "EdgeColorMode"
    EXPECT_NO_THROW(user->applyColor(&state, nullptr));
    EXPECT_EQ(series->color, RGBAColor(0, 0, 0));
}

}  // namespace
}  // namespace testing_support
