// The surface brushing overlay's update: which brushed vertices become quads (with their outline)
// and which markers, from the surface's children, canvas and coordinates; when it stops; and
// that every update removes the last highlight first.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "host/gqscene/Canvas.h"
#include "host/tlox/COSObject.h"
#include "tests/chart/objects/SurfaceBrushing/SurfaceBrushingUpdateFixture.h"
#include "tests/support/MessageIdAssertions.h"

namespace testing_support {
namespace {

namespace gd = graphics::datatype;
using Values = std::vector<double>;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

using Surface = graphics::chart::mixin::SurfaceBrushable;

// What the surface is left showing when the overlay looks for a child to draw over.
// faceWithoutIndices is set up like face and differs only after the render, when drawRow empties
// the Face's vertex indices.
enum class Anchor { face, faceWithoutIndices, alongEdge, markerHandle, none };

// Zero-based row and column. In the brush array the vertex sits at i + j * m, while the expected
// index lists count from 1: (2, 3) on the 3-by-4 grid is entry 11 and index 12.
struct Vertex {
    std::size_t i, j;
};

// One case of the table. Every expectation defaults to empty, so a row that names none of them
// states that the overlay draws nothing at all.
struct Row {
    const char* name;
    std::vector<Vertex> brushed = {};
    // Four indices for each fully brushed cell. With corners a, b, c, d = 1, 2, 5, 4 an indexed
    // Face gives 4 1 5 2, and a Face without indices gives 1 2 5 4.
    Values quads = {};          // the quad highlight's VertexIndices; empty: no quad highlight
    // Where each quad starts in the list above, counted from 1, with one closing entry past the
    // end: two quads of four indices give 1 5 9.
    Values quadStrips = {};     // its StripData
    // Five indices for each cell, because the loop returns to its first corner: 1 2 5 4 1.
    Values outline = {};        // the outline's VertexIndices
    // Starts at steps of five with a closing entry, so two cells give 1 6 11.
    Values outlineStrips = {};  // its StripData
    Values markers = {};        // the marker highlight's VertexIndices; empty: no marker highlight
    Anchor anchor = Anchor::face;
    bool canvasHidesFaces = false;
    std::size_t m = 3, n = 4;
    // Runs after the grid, brush and anchor are set but before the renderer fills the children, so
    // the children are drawn from the changed data.
    std::function<void(Surface&)> beforeRender = {};
    // Runs between the render and the overlay's update, so the overlay meets children and
    // coordinates that no longer fit each other.
    std::function<void(Surface&)> afterRender = {};
};

// Replaces one Z value, k being zero-based and column-major: k = 4 is vertex (1, 1), number 5 in
// the grid below. The matrix is rebuilt as 3-by-4, so only rows that keep the default m and n can
// use it.
void setZ(Surface& s, std::size_t k, double v) {
    Values z = arrayValues(s.ZDataCache);
    z[k] = v;
    s.ZDataCache = gd::NumericMatrix(doubleMatrix(3, 4, z).get());
}

// The 3-by-4 grid numbers vertex (i, j) 1 + i + 3j:
//   1 4 7 10
//   2 5 8 11
//   3 6 9 12
const Row kRows[] = {
    {.name = "nothing brushed", .brushed = {}},
    {.name = "one vertex", .brushed = {{1, 1}}, .markers = {5}},
    {.name = "one cell over an indexed Face: the quad turns to (d, a, c, b)",
     .brushed = {{0, 0}, {1, 0}, {0, 1}, {1, 1}},
     .quads = {4, 1, 5, 2},
     .quadStrips = {1, 5},
     .outline = {1, 2, 5, 4, 1},
     .outlineStrips = {1, 6}},
    {.name = "one cell over a Face without indices",
     .brushed = {{0, 0}, {1, 0}, {0, 1}, {1, 1}},
     .quads = {1, 2, 5, 4},
     .quadStrips = {},
     .outline = {1, 2, 5, 4, 1},
     .outlineStrips = {1, 6},
     .anchor = Anchor::faceWithoutIndices},
    {.name = "one cell on a canvas that hides faces",
     .brushed = {{0, 0}, {1, 0}, {0, 1}, {1, 1}},
     .markers = {1, 2, 4, 5},
     .canvasHidesFaces = true},
    {.name = "one cell over the AlongEdge",
     .brushed = {{0, 0}, {1, 0}, {0, 1}, {1, 1}},
     .markers = {1, 2, 4, 5},
     .anchor = Anchor::alongEdge},
    {.name = "one cell over the MarkerHandle",
     .brushed = {{0, 0}, {1, 0}, {0, 1}, {1, 1}},
     .markers = {1, 2, 4, 5},
     .anchor = Anchor::markerHandle},
    {.name = "no child to draw over",
     .brushed = {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {2, 3}},
     .anchor = Anchor::none},
    {.name = "three corners of a cell", .brushed = {{0, 0}, {1, 0}, {0, 1}}, .markers = {1, 2, 4}},
    {.name = "a 2-by-3 block and a lone vertex",
     .brushed = {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}, {2, 3}},
     .quads = {4, 1, 5, 2, 7, 4, 8, 5},
     .quadStrips = {1, 5, 9},
     .outline = {1, 2, 5, 4, 1, 4, 5, 8, 7, 4},
     .outlineStrips = {1, 6, 11},
     .markers = {12}},
    {.name = "a brushed vertex whose Z is NaN or infinite",
     .brushed = {{1, 1}, {2, 3}, {0, 3}},
     .markers = {10},
     .beforeRender = [](auto& s) { setZ(s, 4, kNaN), setZ(s, 11, kInf); }},
    // A finite brushed vertex that no drawn quad covers is a marker.
    {.name = "a cell with a non-finite corner gets no quad; its finite corner no quad covers is a marker",
     .brushed = {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}},
     .quads = {4, 1, 5, 2},
     .quadStrips = {1, 5},
     .outline = {1, 2, 5, 4, 1},
     .outlineStrips = {1, 6},
     .markers = {7},
     .beforeRender = [](auto& s) { setZ(s, 7, kNaN); }},
    {.name = "the one brushed cell has a non-finite corner: its finite corners are markers",
     .brushed = {{0, 0}, {1, 0}, {0, 1}, {1, 1}},
     .markers = {1, 4, 5},
     .beforeRender = [](auto& s) { setZ(s, 1, kInf); }},
    {.name = "a non-finite entry of a vector X hides its column",
     .brushed = {{0, 1}, {2, 1}, {0, 2}},
     .markers = {7},
     .beforeRender =
         [](auto& s) {
             // The second X belongs to vertices 4, 5 and 6. Brushed vertices 4 and 6 drop out and
             // only 7, in the third column, is left.
             s.XDataCache = gd::SurfaceXYData(doubleMatrix(1, 4, {1, kNaN, 3, 4}).get());
         }},
    {.name = "a non-finite entry of a vector Y hides its row",
     .brushed = {{0, 1}, {2, 1}, {2, 2}},
     .markers = {4},
     .beforeRender =
         [](auto& s) {
             // The third Y belongs to vertices 3, 6, 9 and 12. Brushed vertices 6 and 9 drop out
             // and only 4, in the first row, is left.
             s.YDataCache = gd::SurfaceXYData(doubleMatrix(1, 3, {1, 2, -kInf}).get());
         }},
    {.name = "a grid of one row has no cells",
     .brushed = {{0, 0}, {0, 1}, {0, 2}},
     .markers = {1, 2, 3},
     .m = 1,
     .n = 3},
    {.name = "a grid of one column has no cells",
     .brushed = {{0, 0}, {1, 0}, {2, 0}},
     .markers = {1, 2, 3},
     .m = 3,
     .n = 1},
    // Vertex data that are not the grid's m*n vertices would be indexed past their end.
    {.name = "anchor vertex data of another size draw nothing",
     .brushed = {{0, 0}, {2, 3}},
     .afterRender =
         [](auto& s) {
             // The swap waits until after the render because the renderer fills the Face. Six
             // values cannot hold the twelve vertices of the 3-by-4 grid.
             auto* face = nativeOf<graphics::primitive::world::Quadrilateral>(s.getFace());
             face->setVertexData(gd::PrimitiveVertexData(doubleMatrix(3, 2, Values(6, 0.0)).get()),
                                 gd::PrivateClient);
         }},
    // X of 3 and Y of 4 make a 4-by-3 grid of Z's twelve values: not the 3-by-4 grid of the brush.
    {.name = "a grid of another shape than Z draws nothing",
     .brushed = {{0, 0}, {2, 3}},
     .afterRender =
         [](auto& s) {
             // Three times four is still twelve, so comparing the number of vertices alone would
             // not tell this grid from the right one.
             s.XDataCache = gd::SurfaceXYData(doubleMatrix(1, 3, {1, 2, 3}).get());
             s.YDataCache = gd::SurfaceXYData(doubleMatrix(1, 4, {1, 2, 3, 4}).get());
         }},
    {.name = "X and Y that fit no grid draw nothing",
     .brushed = {{0, 0}, {2, 3}},
     .afterRender =
         [](auto& s) { s.YDataCache = gd::SurfaceXYData(doubleMatrix(1, 5, Values(5, 1.0)).get()); }},
};

// Adds to the fixture the steps that turn a table row into a drawn surface and overlay. The tests
// read the result through face(), outline() and marker().
class SurfaceBrushingUpdate : public SurfaceBrushingUpdateFixture {
  protected:
    // Works by elimination: each later anchor is reached by switching off the ones before it,
    // first the face color, then the edge color. Nothing is switched back on, so it counts on a
    // newly made surface that still shows its faces and has no marker.
    void chooseAnchor(Anchor anchor) {
        Surface& s = lib();
        const gd::MeshColor none(gd::MeshColor::Style::none);
        if (anchor == Anchor::face || anchor == Anchor::faceWithoutIndices) return;
        s.setFaceColor(none, gd::PrivateClient);
        if (anchor == Anchor::alongEdge) return;
        s.setEdgeColor(none, gd::PrivateClient);
        if (anchor == Anchor::markerHandle) s.setMarker(gd::MarkerStyle::circle, gd::PrivateClient);
    }
    // Carries out a row in a fixed order: data, anchor and canvas, the first hook, the render, the
    // second hook, then the overlay's update. The surface should be fresh, since settings from an
    // earlier row would otherwise carry over.
    void drawRow(const Row& row) {
        giveGrid(row.m, row.n);
        Values bytes(row.m * row.n, 0.0);
        // Column-major position: with m = 3, vertex (2, 3) sets entry 2 + 3 * 3 = 11.
        for (const Vertex v : row.brushed) bytes[v.i + v.j * row.m] = 1;
        brush(row.m, row.n, bytes);
        chooseAnchor(row.anchor);
        if (row.canvasHidesFaces) {
            // The canvas is kept in a member, not a local, so the test still holds it after
            // drawRow returns and the highlights are examined.
            canvas = tlox::createObject(graphics::primitive::canvas::Canvas::getClassInstance());
            native<graphics::primitive::canvas::Canvas>(canvas)->setSupportsFaceOffset(false);
            gq::asGroup(canvas)->addChild(surface);
        }
        if (row.beforeRender) row.beforeRender(lib());
        render();
        // Has to follow the render, which gives the Face its indices; emptied any earlier, they
        // would be filled in again and the row would repeat the indexed case.
        if (row.anchor == Anchor::faceWithoutIndices)
            native<Quadrilateral>(lib().getFace())
                ->setVertexIndices(gd::PrimitiveIndexData(), gd::PrivateClient);
        if (row.afterRender) row.afterRender(lib());
        drawBrushing();
    }
    tlox::COSInterfacePtr canvas;
};

TEST_F(SurfaceBrushingUpdate, DrawsFullyBrushedCellsAsQuadsAndTheOtherBrushedVerticesAsMarkers) {
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        // Colors, markers, caches and the parent canvas set by one row stay on its surface, so
        // each row gets its own.
        freshSurface();
        drawRow(row);
        const Quadrilateral* quad = native<Quadrilateral>(face());
        const LineStrip* strip = native<LineStrip>(outline());
        // These two are asserts because the block below tests only quad and then also dereferences
        // strip. A mismatch ends the test, and the remaining rows are not run.
        ASSERT_EQ(quad != nullptr, !row.quads.empty());
        ASSERT_EQ(strip != nullptr, !row.quads.empty());  // the outline comes with the quads only
        if (quad) {
            EXPECT_EQ(arrayValues(quad->getVertexIndices()), row.quads);
            EXPECT_EQ(arrayValues(quad->getStripData()), row.quadStrips);
            EXPECT_EQ(arrayValues(strip->getVertexIndices()), row.outline);
            EXPECT_EQ(arrayValues(strip->getStripData()), row.outlineStrips);
            // arrayValues turns every element into a double, so the comparisons above cannot see
            // the element type; it is checked separately.
            EXPECT_EQ(zqGetClassID(quad->getVertexIndices().getPtr()), zqUINT32_CLASS);
            EXPECT_EQ(zqGetClassID(strip->getStripData().getPtr()), zqUINT32_CLASS);
        }
        const Marker* points = native<Marker>(marker());
        ASSERT_EQ(points != nullptr, !row.markers.empty());
        if (points) {
            EXPECT_EQ(arrayValues(points->getVertexIndices()), row.markers);
            EXPECT_EQ(zqGetClassID(points->getVertexIndices().getPtr()), zqUINT32_CLASS);
        }
    }
}

// All three take the anchor's own vertex data: shared, not copied.
TEST_F(SurfaceBrushingUpdate, TheHighlightsShareTheAnchorsVertexData) {
    // Row 9, the 2-by-3 block with a lone vertex, yields a quad highlight, an outline and a marker
    // together. It is picked by position, here and in the tests below, so a row inserted before it
    // shifts the choice.
    drawRow(kRows[9]);
    const auto* anchor = native<Quadrilateral>(lib().getFace());
    const double* vertices = zqGetPr(anchor->getVertexData().getPtr());
    // Equal addresses show that the data are shared; equal values would also be found in a copy.
    EXPECT_EQ(zqGetPr(native<Quadrilateral>(face())->getVertexData().getPtr()), vertices);
    EXPECT_EQ(zqGetPr(native<LineStrip>(outline())->getVertexData().getPtr()), vertices);
    EXPECT_EQ(zqGetPr(native<Marker>(marker())->getVertexData().getPtr()), vertices);
}

// Each stop (and the size error) comes after the last highlight is gone.
TEST_F(SurfaceBrushingUpdate, EveryUpdateRemovesTheLastHighlightFirstAndStopsWithoutBrushedData) {
    // A change made to a surface whose highlights are already drawn. A null error means the next
    // update must end quietly.
    struct Stop {
        const char* name;
        std::function<void(Surface&)> apply;
        const char* error = nullptr;
    };
    const Stop stops[] = {
        {"an invisible surface, whose brush data are not even compared",
         [this](Surface& s) {
             // The 4-by-4 brush data would raise the size error on a visible surface, as a later
             // entry shows. That no error is expected here proves that visibility is tested before
             // the sizes.
             s.setVisible(false, gd::PrivateClient);
             brush(4, 4, Values(16, 1.0));
         }},
        {"empty brush data", [this](Surface&) { brush(0, 0, {}); }},
        {"brush data one row larger than Z", [this](Surface&) { brush(4, 4, Values(16, 1.0)); },
         "VEXTAL:libqvchart:SurfaceBrushingImplBrushSize"},
        {"brush data one column larger than Z", [this](Surface&) { brush(3, 5, Values(15, 1.0)); },
         "VEXTAL:libqvchart:SurfaceBrushingImplBrushSize"},
        {"an overlay without a parent",
         [this](Surface&) { overlay().setParent(tlox::COSInterfacePtr(), gd::PrivateClient); }},
    };
    for (const Stop& stop : stops) {
        SCOPED_TRACE(stop.name);
        freshSurface();
        drawRow(kRows[9]);
        // Taken before the change, because the overlay lets go of its highlights during the update
        // and they could not be reached through it afterwards.
        const tlox::COSInterfacePtr last[] = {face(), outline(), marker()};
        // The test's own reference to the overlay, held while one of the stops takes its parent
        // away; overlay() is still used after that.
        const tlox::COSInterfacePtr keep = overlayObject();
        stop.apply(lib());
        // Cleared after the change is applied, so the count below covers only what the overlay's
        // update reports.
        host::legacyErrors().clear();
        EXPECT_MSGID(drawBrushing(), stop.error ? stop.error : "<none>");
        EXPECT_EQ(host::legacyErrors().size(), stop.error ? 1u : 0u);  // the legacy path, then thrown
        for (const tlox::COSInterfacePtr& gone : last) EXPECT_TRUE(gone->isDeleted());
        EXPECT_FALSE(overlay().faceHighlight || overlay().outlineHighlight || overlay().markerHighlight);
        EXPECT_FALSE(overlay().faceHitListener || overlay().outlineHitListener ||
                     overlay().markerHitListener);
    }
}

TEST_F(SurfaceBrushingUpdate, EachUpdateMakesNewHighlightsAndDropsTheOldWithTheirListeners) {
    drawRow(kRows[9]);
    // Holding the first three lets the test ask them whether they are deleted and compare them
    // with their successors.
    const tlox::COSInterfacePtr first[] = {face(), outline(), marker()};
    drawBrushing();
    const tlox::COSInterfacePtr second[] = {face(), outline(), marker()};
    for (int p = 0; p < 3; ++p) {
        EXPECT_TRUE(first[p]->isDeleted());
        EXPECT_FALSE(second[p]->isDeleted());
        EXPECT_NE(first[p], second[p]);
        EXPECT_EQ(gq::asSceneNode(second[p])->getParent(), overlayObject());
    }
    // Three, not six: the deleted highlights have also left the overlay's list of children.
    EXPECT_EQ(overlay().children().size(), 3u);
}

}  // namespace
}  // namespace testing_support
