// The test-only chart class over DataProperties.
#include "tests/chart/mixins/DataProperties/TestDataChart.h"

#include "chart/framework/ClassDef.h"
#include "chart/mixins/DataProperties/ChannelPropertyInfos.h"
#include "chart/mixins/DataProperties/DataProperties.h"

namespace testing_support {
namespace {

namespace fw = chart::framework;
using graphics::mixin::channelProperties;

// The channel groups are chained in X, Y, Z order, each pairing a channel name with its data
// property name, as "X" with "XData". The finished definition is a constant at namespace scope, so
// definition() hands it out without building anything on a call.
const fw::ClassDef<TestDataChart> kTestDataChart =
    fw::ClassDef<TestDataChart>("TestDataChart", &graphics::mixin::getNamespace)
        .superclass(&fw::classNameOf<graphics::mixin::DataProperties>)
        .answers(fw::traits{true, true})
        .logger("testing_support::TestDataChart::gqclassgen")
        .source("tests/chart/mixins/DataProperties/TestDataChart")
        .constructor<gqutils::PublicConstructorAccess>()
        .propertyGroup(channelProperties("X", "XData", false, true))
        .propertyGroup(channelProperties("Y", "YData", false, true))
        .propertyGroup(channelProperties("Z", "ZData", false, true));

}  // namespace

const chart::framework::ClassDescription& TestDataChart::definition() {
    return kTestDataChart;
}

void registerTestDataChartClass() {
    // DataProperties goes in first because the definition above names it as the superclass of the
    // class registered next.
    graphics::mixin::registerDataPropertiesClass();
    fw::registerClass<TestDataChart>();
}

}  // namespace testing_support
