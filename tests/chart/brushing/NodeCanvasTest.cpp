// The canvas test: true only below a canvas whose renderer does not honour face offsets; false
// for a node without a canvas above it and for no node.
#include <gtest/gtest.h>

#include "chart/brushing/NodeCanvas.h"
#include "host/gqscene/Canvas.h"
#include "host/gqscene/Group.h"
#include "host/gqscene/WorldClasses.h"
#include "host/tlox/COSObject.h"
#include "tests/support/HostFixture.h"

namespace {

using graphics::primitive::canvas::Canvas;

using NodeCanvas = testing_support::HostFixture;

TEST_F(NodeCanvas, AsksTheCanvasAboveTheNode) {
    const tlox::COSInterfacePtr canvas = tlox::createObject(Canvas::getClassInstance());
    const tlox::COSInterfacePtr surface = gq::createSceneNode("Group");
    const tlox::COSInterfacePtr loose = gq::createSceneNode("Group");
    gq::asGroup(canvas)->addChild(surface);
    auto* part = static_cast<Canvas*>(canvas->getLibraryObject(tlox::internal::makeInterned(Canvas::kClassName)));

    EXPECT_FALSE(chart::checkNodeCanvas(surface));  // a new canvas draws faces
    part->setSupportsFaceOffset(false);
    EXPECT_TRUE(chart::checkNodeCanvas(surface));
    EXPECT_TRUE(chart::checkNodeCanvas(canvas));  // a canvas is its own
    EXPECT_FALSE(chart::checkNodeCanvas(loose));
    EXPECT_FALSE(chart::checkNodeCanvas({}));
}

}  // namespace
