// The pass-through triple of the test-only plot: its value lives in the Edge child's properties
// of the same names while the Edge is live; otherwise gets answer the null word or the defaults
// and sets keep nothing.
#include <gtest/gtest.h>

#include "chart/framework/TypedAccessors.h"
#include "host/gqutils/HonorModes.h"
#include "tests/chart/framework/TestPlotFixture.h"
#include "tests/support/MessageIdAssertions.h"

namespace testing_support {
namespace {

using tlox::COSValue;

using PassThrough = TestPlotFixture;

TEST_F(PassThrough, WithoutALiveChildGetsAnswerTheDefaultsAndSetsKeepNothing) {
    EXPECT_TRUE(info("Offset")->getValue(plot.get()).isEmpty());
    EXPECT_EQ(info("Offset_I")->getValue(plot.get()).asDouble(), 1.5);
    EXPECT_EQ(*info("OffsetMode")->getValue(plot.get()).as<std::uint8_t>(), 0);
    EXPECT_EQ(info("Offset")->getDefaultValue().asDouble(), 1.5);  // the companion's
    set("Offset", COSValue::fromDouble(2.0));
    set("Offset_I", COSValue::fromDouble(2.0), classClient());
    EXPECT_EQ(info("Offset_I")->getValue(plot.get()).asDouble(), 1.5);
    EXPECT_TRUE(notices().empty());

    // A child that is being loaded is not live.
    const tlox::COSInterfacePtr edge = chart::framework::getOrCreateChild<TestPlot, "Edge">(lib(), true);
    host::sceneNotices().clear();
    static_cast<tlox::COSObject*>(edge.get())->setBeingLoaded(true);
    set("Offset_I", COSValue::fromDouble(2.0), classClient());
    static_cast<tlox::COSObject*>(edge.get())->setBeingLoaded(false);
    EXPECT_TRUE(storedValue(edge, "Offset_I").isEmpty());
    EXPECT_TRUE(notices().empty());
}

TEST_F(PassThrough, APublicSetReachesTheChildsValueThenItsMode) {
    const tlox::COSInterfacePtr edge = chart::framework::getOrCreateChild<TestPlot, "Edge">(lib(), true);
    gqutils::GQHandle::setFanoutsHonorModes(plot, true);
    host::sceneNotices().clear();
    host::webPropertySetChecks().clear();
    set("Offset", COSValue::fromDouble(2.0));
    EXPECT_EQ(storedValue(edge, "Offset_I").asDouble(), 2.0);
    EXPECT_EQ(*storedValue(edge, "OffsetMode").as<std::uint8_t>(), 1);
    EXPECT_EQ(notices(), (std::vector<std::string>{"Offset_I:FT", "OffsetMode:FT"}));
    EXPECT_TRUE(host::webPropertySetChecks().items().empty());       // no web check on this road
    EXPECT_FALSE(gqutils::GQHandle::shouldFanoutsHonorModes(edge));  // lent for the set only

    // Gets answer the child's properties of the same names.
    edge->setProperty(COSGetPublicClient(),
                      edge->getClass()->findPropInfo(tlox::internal::makeInterned("Offset")).get(),
                      COSValue::fromDouble(4.0));
    EXPECT_EQ(info("Offset")->getValue(plot.get()).asDouble(), 4.0);
    EXPECT_EQ(info("Offset_I")->getValue(plot.get()).asDouble(), 2.0);
    const double offset = chart::framework::readDouble<TestPlot, "Offset">(lib());
    EXPECT_EQ(offset, 4.0);
}

TEST_F(PassThrough, AChildWithoutThePropertyRaisesInvalidProperty) {
    EXPECT_EQ(info("Glow_I")->getValue(plot.get()).asDouble(), 0.0);  // no child: the default
    chart::framework::getOrCreateChild<TestPlot, "Edge">(lib(), true);
    EXPECT_MSGID(info("Glow_I")->getValue(plot.get()), "VEXTAL:class:InvalidProperty");
    EXPECT_MSGID(set("Glow_I", COSValue::fromDouble(1.0), classClient()), "VEXTAL:class:InvalidProperty");
}

}  // namespace
}  // namespace testing_support
