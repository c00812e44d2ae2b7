// The Line's update with its level-of-detail task on the task service's threads: the task owns
// what it reads while the Line changes or goes, and the whole road from setting YData to an Edge
// drawn from the task's results. The suites run under ThreadSanitizer too (their names say
// Concurrency).
#include <gtest/gtest.h>

#include <string>

#include "host/gqscene/SvgWriter.h"
#include "host/gqscene/UpdateTraversal.h"
#include "tests/chart/objects/Line/LineUpdateFixture.h"
#include "tests/host/gqscene/LineLODSupport.h"

namespace testing_support {
namespace {

namespace gd = graphics::datatype;

class LineUpdateConcurrency : public LineUpdateFixture {
  protected:
    void SetUp() override {
        LineUpdateFixture::SetUp();
        gui_objects::asynctask::setSynchronous(false);
    }
};

TEST_F(LineUpdateConcurrency, TheTaskOwnsWhatItReadsWhileTheLineChangesOrGoes) {
    setData("XData", {1, 2, 3, 4});
    setData("YData", {4, 3, 2, 1});
    lib().setMarker(gd::MarkerStyle::circle, gd::PrivateClient);
    const matrix::unique_array indices = rowOf({2, 3});
    lib().MarkerIndices = gd::IndexVector(indices.get());
    lib().MarkerIndicesMode = 1;
    update();
    // The values share the providers, without waiting for the task.
    const gd::PrimitiveVertexData vertices = edge()->getVertexData();
    const gd::PrimitiveVertexData markerVertices = markers()->getVertexData();

    // Meanwhile the Line refills its data and its indices, then goes.
    setData("XData", {9, 9});
    setData("YData", {9, 9});
    lib().MarkerIndices = gd::IndexVector();
    line->deleteObject(classClient());
    line.reset();

    const std::vector<lod_test::Point> expected{{1, 4, 0}, {2, 3, 0}, {3, 2, 0}, {4, 1, 0}};
    EXPECT_EQ(lod_test::pointsOf(vertices.getPtr()), expected);
    EXPECT_EQ(lod_test::pointsOf(markerVertices.getPtr()),
              (std::vector<lod_test::Point>{expected[1], expected[2]}));
}

TEST_F(LineUpdateConcurrency, SettingYDataRedrawsTheEdgeFromTheTaskInTheNextTraversal) {
    setData("YData", {1, 2});
    // The first passes make the Edge and fill the automatic X; then the Line is up to date.
    gq::updateScene(line, client, state);
    gq::updateScene(line, client, state);
    ASSERT_FALSE(lib().isDirty());

    setData("YData", {3, 1, 4, 1, 5});
    EXPECT_TRUE(lib().isDirty());
    gq::updateScene(line, client, state);
    ASSERT_TRUE(edge());
    // Reading the strip waits for the task; x is 1..n.
    EXPECT_EQ(lod_test::startsOf(edge()->getStripData().getPtr()), (std::vector<std::uint32_t>{1, 6}));
    const std::vector<lod_test::Point> points = lod_test::pointsOf(edge()->getVertexData().getPtr());
    EXPECT_EQ(lod_test::coordinate(points, 0), (std::vector<float>{1, 2, 3, 4, 5}));
    EXPECT_EQ(lod_test::coordinate(points, 1), (std::vector<float>{3, 1, 4, 1, 5}));
    const std::string svg = gq::svg::renderScene(line);
    EXPECT_NE(svg.find("<polyline class=\"LineStrip\""), std::string::npos) << svg;
}

}  // namespace
}  // namespace testing_support
