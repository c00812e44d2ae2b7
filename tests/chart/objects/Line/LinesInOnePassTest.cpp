// Lines drawn by one update pass of their figure: a Line whose update fails (X and Y of different
// lengths) is reported as a warning about it, and the other Lines of the figure still draw.
#include <gtest/gtest.h>

#include "host/gqscene/Figure.h"
#include "host/gqscene/UpdateTraversal.h"
#include "host/zq/Recorders.h"
#include "tests/chart/objects/Line/LineUpdateFixture.h"

namespace testing_support {
namespace {

class LinesInOnePass : public LineUpdateFixture {
  protected:
    void TearDown() override {
        if (figure) figure->deleteObject(COSGetPublicClient());
        LineUpdateFixture::TearDown();
    }
    // `line` made good (three points) or bad (three X values, two Y values).
    void giveData(const tlox::COSInterfacePtr& which, bool good) {
        const tlox::COSInterfacePtr keep = line;
        line = which;
        setData("XData", {1, 2, 3});
        setData("YData", good ? std::vector<double>{4, 5, 6} : std::vector<double>{4, 5});
        line = keep;
    }
    std::size_t edgeVertices(const tlox::COSInterfacePtr& which) const {
        const auto* edge = partOf<world::LineStrip>(prim::asLineObject(which)->getEdge());
        const zqArray* vertices = edge ? edge->getVertexData().getPtr() : nullptr;
        return vertices ? zqGetN(vertices) : 0;
    }

    tlox::COSInterfacePtr figure;
};

TEST_F(LinesInOnePass, ABadLineIsOneWarningAndTheGoodLineDrawsInEitherOrder) {
    for (const bool badFirst : {true, false}) {
        SCOPED_TRACE(badFirst ? "the bad Line first" : "the good Line first");
        if (figure) figure->deleteObject(COSGetPublicClient());
        figure = tlox::createObject(ui::Figure::getClassInstance());
        const tlox::COSInterfacePtr bad = construct(), good = construct();
        giveData(bad, false);
        giveData(good, true);
        for (const tlox::COSInterfacePtr& l : badFirst ? std::vector{bad, good} : std::vector{good, bad})
            gq::asSceneNode(l)->setParent(figure, graphics::datatype::PublicClient);
        host::warnings().clear();

        gq::updateScene(figure, client, state);
        EXPECT_EQ(edgeVertices(good), 3u);
        EXPECT_EQ(edgeVertices(bad), 0u);
        const std::vector<host::Warning> warned = host::warnings().items();
        ASSERT_EQ(warned.size(), 1u);
        EXPECT_EQ(warned[0].identifier(), "VEXTAL:gq:InvalidArrayShape");
        EXPECT_EQ(warned[0].text, "The arrays of 'XData, YData' have shapes that do not fit together.");
        EXPECT_EQ(warned[0].object, bad.get());
    }
}

}  // namespace
}  // namespace testing_support
