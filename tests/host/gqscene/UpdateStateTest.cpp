// What an update pass hands a node: its scene client (view and viewport), the update state's
// defaults, the viewport scale of the line task and the axes' channel display names.
#include <gtest/gtest.h>

#include "host/gqscene/DataSpace.h"
#include "host/gqscene/HintConsumer.h"
#include "host/gqscene/LineViewportScale.h"
#include "host/gqscene/SceneClient.h"
#include "host/gqscene/UpdateState.h"

namespace {

TEST(UpdateState, ALinearDataSpaceStandsInForNone) {
    gq::UpdateState state;
    EXPECT_TRUE(state.getDataSpace().isLinear());
    graphics::axis::dataspace::DataSpace space(nullptr);
    space.setScale(0, graphics::axis::dataspace::DataSpace::Scale::Log);
    state.dataSpace = &space;
    // Comparing addresses shows that the state refers to the caller's own data space and not to a
    // copy with the same log scale.
    EXPECT_EQ(&state.getDataSpace(), &space);
}

TEST(UpdateState, TheClientSharesItsViewAndGivesTheViewportScale) {
    gq::SceneClient client;
    // One call writes the flag and a second call reads it, which works only if both return the
    // same view.
    client.getViewEnvironment()->setRemote(true);
    EXPECT_TRUE(client.getViewEnvironment()->isRemote());
    const gq::UpdateState state;
    client.viewportWidth = 2000;
    EXPECT_EQ(gq::getViewportScaleForLineLOD(client, state, 30.0, true), 2000);
    // None of these widths can serve as a scale, so each gives 0.0. NaN fails every ordinary
    // comparison, so a plain test for width <= 0 would let it through.
    for (const double width :
         {0.0, -5.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        client.viewportWidth = width;
        EXPECT_EQ(gq::getViewportScaleForLineLOD(client, state, 1.0, false), 0.0) << width;
    }
}

TEST(UpdateState, HintConsumerHandsOutNewStructures) {
    graphics::axis::HintConsumer hints;
    hints.setChannelDisplayNames("time", "speed", "");
    const matrix::unique_array a(hints.getChannelDisplayNamesStruct());
    const matrix::unique_array b(hints.getChannelDisplayNamesStruct());
    // Each result goes into its own unique_array, so two calls returning one structure would free
    // it twice.
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(zqGetUtf8String(zqGetField(a.get(), 0, "X")), "time");
    EXPECT_EQ(zqGetUtf8String(zqGetField(b.get(), 0, "Y")), "speed");
    EXPECT_TRUE(zqIsEmpty(zqGetField(a.get(), 0, "Z")));
}

}  // namespace
