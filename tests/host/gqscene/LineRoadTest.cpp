// The host road of a line's update pass: a level-of-detail task started on the pool, its results
// reaching a strip and a marker set through array-data providers, and the SVG writer, which asks
// the providers for their arrays and so waits for the task. The suite runs under ThreadSanitizer
// too (its name says Concurrency).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "host/gqdatatypes/PrimitiveFilters.h"
#include "host/gqscene/LineStrip.h"
#include "host/gqscene/Marker.h"
#include "host/gqscene/SvgWriter.h"
#include "host/gqscene/WorldClasses.h"
#include "host/guiobj/AsyncDataProvider.h"
#include "tests/host/gqscene/LineLODSupport.h"
#include "tests/support/HostFixture.h"

namespace testing_support {
namespace {

namespace asynctask = gui_objects::asynctask;
using namespace graphics::datatype;
using namespace graphics::primitive::world;
using gui_objects::asyncdataprovider::create_from_running_task;
using tlox::internal::makeInterned;

template <class T>
T& part(const tlox::COSInterfacePtr& object) {
    return *static_cast<T*>(gq::partOfLiveObject(object, makeInterned(T::kClassName)));
}

std::size_t count(const std::string& svg, const std::string& text) {
    std::size_t n = 0;
    for (std::size_t k = svg.find(text); k != std::string::npos; k = svg.find(text, k + 1)) ++n;
    return n;
}

class LineRoadConcurrency : public HostFixture {
  protected:
    void SetUp() override {
        HostFixture::SetUp();
        asynctask::resetForTest();
    }
    void TearDown() override {
        asynctask::resetForTest();
        HostFixture::TearDown();
    }
    tlox::COSInterfacePtr childOf(const tlox::COSInterfacePtr& parent, const char* shortName) {
        const tlox::COSInterfacePtr node = gq::createSceneNode(shortName);
        gq::asGroup(parent)->addChild(node);
        return node;
    }
};

TEST_F(LineRoadConcurrency, TheRendererWaitsForTheTaskAndDrawsTheStripsAndMarkersItGave) {
    // Ten points on x = 1..10 (no X) with a NaN gap at the fifth, mapped onto (0, 1]; every point
    // kept (no limit), markers at three manual indices, one of them on the gap.
    lod_test::LineArgs args;
    args.y = lod_test::rowOf({0.1, 0.2, 0.3, 0.4, lod_test::kNaN, 0.6, 0.7, 0.8, 0.9, 1.0});
    args.indices = lod_test::rowOf({1, 5, 10});
    args.state.transform(0, 0) = 0.1;
    args.limit = INFINITY;
    args.scale = 560;

    const tlox::COSInterfacePtr root = gq::createSceneNode("Group");
    const tlox::COSInterfacePtr edge = childOf(root, "LineStrip");
    const tlox::COSInterfacePtr markers = childOf(root, "Marker");
    filter_RGBAColorToGeometryPrimitive(edge, RGBAColor(1, 0, 0));
    Marker& m = part<Marker>(markers);
    m.setEdgeColorData(convertColorToRGBAData(RGBAutoNoneColor(0, 0, 1)), PrivateClient);
    m.setEdgeColorBinding(DataBinding::object, PrivateClient);

    {
        const auto future = asynctask::run(args.task());
        PrimitiveVertexData vertices, markerVertices;
        PrimitiveStripData strips;
        vertices.setDataProvider(create_from_running_task(future, gq::LineVertexDataGetter{}));
        strips.setDataProvider(create_from_running_task(future, gq::LineStripDataGetter{}));
        markerVertices.setDataProvider(create_from_running_task(future, gq::MarkerVertexDataGetter{}));
        LineStrip& strip = part<LineStrip>(edge);
        strip.setVertexData(vertices, PrivateClient);
        strip.setStripData(strips, PrivateClient);
        m.setVertexData(markerVertices, PrivateClient);
    }  // the starter lets go of its arrays while the task may still run

    const std::string svg = gq::svg::renderScene(root);
    EXPECT_EQ(count(svg, "<polyline class=\"LineStrip\""), 2u) << svg;  // split at the gap
    EXPECT_EQ(count(svg, "stroke=\"rgb(255,0,0)\""), 2u) << svg;
    EXPECT_EQ(count(svg, "<circle class=\"Marker\""), 2u) << svg;  // the index on the gap is skipped
    EXPECT_EQ(count(svg, "stroke=\"rgb(0,0,255)\""), 2u) << svg;
    EXPECT_EQ(lod_test::startsOf(part<LineStrip>(edge).getStripData().getPtr()),
              (std::vector<std::uint32_t>{1, 5, 10}));
}

}  // namespace
}  // namespace testing_support
