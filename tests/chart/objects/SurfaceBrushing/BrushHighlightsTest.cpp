// The surface brushing overlay's highlight primitives: their settings in order, colours by the
// Face's binding (with the one-texel texture), normals, face offsets, "Hit" listeners, the
// anchor's choice, the testing method, a whole update pass, and a surface that goes with its
// overlay and highlights.
#include <gtest/gtest.h>

#include <string>

#include "chart/objects/SurfaceBrushing/BrushHighlights.h"
#include "host/gqscene/Figure.h"
#include "host/gqscene/HitEvent.h"
#include "host/gqscene/Texture.h"
#include "host/gqscene/UpdateTraversal.h"
#include "host/gqutils/PropertyByName.h"
#include "host/interp/Interpreter.h"
#include "host/tlox/COSObject.h"
#include "host/tlox/COSWeakInterfacePtr.h"
#include "tests/chart/objects/SurfaceBrushing/SurfaceBrushingUpdateFixture.h"

namespace testing_support {
namespace {

namespace gd = graphics::datatype;
namespace interaction = graphics::chart::interaction;
using Values = std::vector<double>;
using Names = std::vector<std::string>;

// Brush style 2 of a two-row style map: (0, 0.5, 1) -> (0, 127, 255).
const Values kStyle2 = {0, 127, 255};

// Adds a figure with a known style map to the surface fixture. Tests call drawBlock() for the
// surface and then drawBrushing() for the overlay; what they change on the Face in between is what
// the highlights pick up.
class BrushHighlights : public SurfaceBrushingUpdateFixture {
  protected:
    // A 3-by-4 surface under a figure whose second brush style is (0, 0.5, 1), with a 2-by-3 block
    // (two cells) and a lone vertex brushed with that style, its children drawn.
    void drawBlock() {
        figure = tlox::createObject(ui::Figure::getClassInstance());
        // The values are in column order, so the rows are (1, 0, 0) for style 1 and (0, 0.5, 1)
        // for style 2.
        native<ui::Figure>(figure)->setBrushStyleMap(doubleMatrix(2, 3, {1, 0, 0, 0.5, 0, 1}).get());
        gq::asGroup(figure)->addChild(surface);
        giveGrid(3, 4);
        // In column order the columns are (2, 2, 0) three times and then (0, 0, 2): rows 1 and 2
        // over columns 1 to 3 enclose two cells, and vertex (3, 4) touches no brushed neighbour.
        brush(3, 4, {2, 2, 0, 2, 2, 0, 2, 2, 0, 0, 0, 2});
        // The surface's children are drawn before the overlay because the overlay takes its
        // vertices and bindings from them.
        render();
    }
    Quadrilateral& surfaceFace() { return *native<Quadrilateral>(lib().getFace()); }
    // The names of the properties set on `object` by name, in order.
    static Names setsOn(const tlox::COSInterfacePtr& object) {
        // The record is shared by all objects, so it is filtered by address. A test clears it
        // first to see the sets of one step.
        Names names;
        for (const host::PropertySetByName& set : host::propertySetsByName().items())
            if (set.object == object.get()) names.push_back(set.property);
        return names;
    }

    tlox::COSInterfacePtr figure;
};

TEST_F(BrushHighlights, EachHighlightIsSetUpInOrderThenGivenItsData) {
    drawBlock();
    // Cleared after the surface has drawn, so the lists below hold what drawing the overlay sets.
    host::propertySetsByName().clear();
    drawBrushing();
    // The lists are compared in order: a new or moved set in the overlay's code has to be repeated
    // here. The parent comes first, and the vertex data follow the fixed settings.
    EXPECT_EQ(setsOn(face()), (Names{"Parent_I", "HitTest", "ColorType", "ColorBinding", "FaceOffsetFactor",
                                     "FaceOffsetBias", "VertexData", "StripData", "VertexIndices",
                                     "ColorData", "NormalBinding", "NormalData"}));
    EXPECT_EQ(setsOn(outline()),
              (Names{"Parent_I", "LineWidth", "PickableParts", "Visible", "ColorType", "ColorData",
                     "ColorBinding", "HitTest", "VertexData", "VertexIndices", "StripData"}));
    EXPECT_EQ(setsOn(marker()), (Names{"Parent_I", "EdgeColorType", "HitTest", "EdgeColorBinding",
                                       "EdgeColorData", "Style", "Size", "VertexData", "VertexIndices"}));

    const Quadrilateral& quad = *native<Quadrilateral>(face());
    EXPECT_TRUE(quad.getHitTest());
    EXPECT_EQ(quad.getColorType(), gd::ColorType::truecolor);
    EXPECT_EQ(quad.getColorBinding(), surfaceFace().getColorBinding());

    const LineStrip& strip = *native<LineStrip>(outline());
    EXPECT_EQ(static_cast<double>(strip.getLineWidth()), 2.0);
    EXPECT_EQ(strip.getPickableParts(), gd::PickableParts::all);
    // The outline is invisible and its colour is fully transparent, yet it is still given its data
    // and stays open to hits.
    EXPECT_FALSE(strip.getVisible());
    EXPECT_TRUE(strip.getHitTest());
    EXPECT_EQ(strip.getColorType(), gd::ColorType::truecoloralpha);
    EXPECT_EQ(strip.getColorBinding(), gd::DataBinding::object);
    EXPECT_EQ(arrayValues(strip.getColorData()), (Values{0, 0, 0, 0}));

    const Marker& points = *native<Marker>(marker());
    EXPECT_TRUE(points.getHitTest());
    EXPECT_EQ(points.edgeColorType, gd::ColorType::truecolor);
    EXPECT_EQ(points.edgeColorBinding, gd::DataBinding::object);
    // Style 2 as bytes, with a fourth byte of 255 after red, green and blue even though the colour
    // type is truecolor.
    EXPECT_EQ(arrayValues(points.edgeColorData), (Values{0, 127, 255, 255}));
    // Checked separately because the comparison above is made on doubles and says nothing of the
    // array's class.
    EXPECT_EQ(zqGetClassID(points.edgeColorData.getPtr()), zqUINT8_CLASS);
    EXPECT_EQ(points.getStyle(), gd::MarkerStyle::cross);
    EXPECT_EQ(arrayValues(points.getSize()), Values{10});
}

TEST_F(BrushHighlights, ColoursAndNormalsFollowTheFacesBindings) {
    using B = gd::DataBinding;
    // The block has two quads and the grid 3 * 4 = 12 vertices. That gives one colour and normal
    // for object, two for discrete and twelve for interpolated.
    const struct {
        B colorBinding, normalBinding;
        Values colors;        // the face highlight's ColorData
        std::size_t normals;  // columns of its zero normals
    } rows[] = {
        {B::none, B::none, {}, 0},
        {B::object, B::object, {0, 127, 255, 255}, 1},
        {B::discrete, B::discrete, {0, 127, 255, 255, 0, 127, 255, 255}, 2},  // one per quad
        {B::interpolated, B::interpolated, Values(12, 0.0), 12},  // texture coordinate 0 per vertex
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.colorBinding));
        // A new surface for each row, so that bindings and textures of the row before cannot carry
        // over.
        freshSurface();
        drawBlock();
        // The bindings are set on the Face once it has drawn and before the overlay draws, which
        // is when the overlay takes them over.
        surfaceFace().setColorBinding(row.colorBinding, gd::PrivateClient);
        surfaceFace().setNormalBinding(row.normalBinding, gd::PrivateClient);
        drawBrushing();
        const Quadrilateral& quad = *native<Quadrilateral>(face());
        EXPECT_EQ(quad.getColorBinding(), row.colorBinding);
        EXPECT_EQ(arrayValues(quad.getColorData()), row.colors);
        EXPECT_EQ(quad.getNormalBinding(), row.normalBinding);
        const zqArray* normals = quad.getNormalData().getPtr();
        // With binding none there must be no normal array at all, not an empty one. The texture
        // checks below are skipped for that row.
        if (row.normals == 0) {
            EXPECT_EQ(normals, nullptr);
            continue;
        }
        ASSERT_NE(normals, nullptr);
        EXPECT_EQ(zqGetClassID(normals), zqSINGLE_CLASS);
        EXPECT_EQ(zqGetM(normals), 3u);
        EXPECT_EQ(arrayValues(normals), Values(3 * row.normals, 0.0));
        const bool mapped = row.colorBinding == B::interpolated;
        EXPECT_EQ(quad.getColorType(), mapped ? gd::ColorType::texturemapped : gd::ColorType::truecolor);
        const tlox::COSInterfacePtr textureObject = quad.getTexture();
        // A texture belongs to the interpolated binding alone. The check is fatal because the
        // texture is dereferenced further down.
        ASSERT_EQ(static_cast<bool>(textureObject), mapped);
        if (!mapped) continue;
        EXPECT_EQ(zqGetClassID(quad.getColorData().getPtr()), zqSINGLE_CLASS);
        const auto& texture = *native<graphics::primitive::world::Texture>(textureObject);
        // The brush colour moves into a single texel, which the zero coordinates of the vertices
        // all point to. Its fourth byte is 0 here, where the plain colour data have 255.
        EXPECT_EQ(arrayValues(texture.getCData()), (Values{0, 127, 255, 0}));
        EXPECT_EQ(texture.getCDataMode(), gd::kManual);
        EXPECT_EQ(texture.getAlphaDataMapping(), gd::AlphaDataMapping::none);
    }
}

TEST_F(BrushHighlights, TheFaceHighlightTakesTheFacesOffsetsAndAnAlongEdgeAnchorHasNone) {
    drawBlock();
    surfaceFace().setFaceOffsetFactor(2.0, gd::PrivateClient);
    surfaceFace().setFaceOffsetBias(0.001, gd::PrivateClient);
    drawBrushing();
    EXPECT_EQ(native<Quadrilateral>(face())->getFaceOffsetFactor(), 2.0);
    EXPECT_EQ(native<Quadrilateral>(face())->getFaceOffsetBias(), 0.001);
    const interaction::BrushAnchor onFace = interaction::readBrushAnchor(surface);
    EXPECT_FALSE(onFace.noFace);
    // The addresses are compared: the anchor points at the Face's own vertex data and holds no
    // copy, so it should not be used after that child has gone.
    EXPECT_EQ(onFace.vertexData, &surfaceFace().getVertexData());
    EXPECT_EQ(onFace.faceOffsetFactor, 2.0);
    EXPECT_EQ(onFace.faceColorBinding, surfaceFace().getColorBinding());

    // Without a face colour the surface draws an along-edge line on the next render, and the
    // anchor moves to it.
    lib().setFaceColor(gd::MeshColor(gd::MeshColor::Style::none), gd::PrivateClient);
    render();
    const interaction::BrushAnchor onEdge = interaction::readBrushAnchor(surface);
    ASSERT_TRUE(lib().getAlongEdge());
    EXPECT_EQ(onEdge.vertexData, &native<LineStrip>(lib().getAlongEdge())->getVertexData());
    EXPECT_TRUE(onEdge.noFace);
    // The offsets are zero for an edge anchor even though the Face was given a factor of 2 and a
    // bias of 0.001 above.
    EXPECT_EQ(onEdge.faceOffsetBias, 0.0);
    EXPECT_EQ(onEdge.faceOffsetFactor, 0.0);
    // An empty child, and an object that is no surface, give none.
    EXPECT_EQ(interaction::getChildVertexData(surface, "SelectionHandle").vertexData, nullptr);
    // The result is a null vertex pointer and not an error, so callers test it before they use the
    // anchor.
    EXPECT_EQ(interaction::readBrushAnchor(figure).vertexData, nullptr);
}

TEST_F(BrushHighlights, AHitOnAnyHighlightRunsTheContextMenuForTheOverlay) {
    std::vector<tlox::COSInterfacePtr> targets;
    host::defineHostFunction("vextal.graphics.chart.primitive.brushingUtils.addBrushContextMenuCallback",
                             [&](int, zqArray*[], int, zqArray* const prhs[]) {
                                 targets.push_back(omGetArrayElement(prhs[0], 0));
                             });
    drawBlock();
    drawBrushing();
    // The picks are fired straight at the primitives, so the invisible outline answers as well.
    // Three hits give three menu calls, each with the overlay as target.
    for (const tlox::COSInterfacePtr& p : {face(), outline(), marker()}) gq::firePick(p, {0, 0, 0});
    EXPECT_EQ(targets, (std::vector<tlox::COSInterfacePtr>(3, overlayObject())));
}

TEST_F(BrushHighlights, TheTestingMethodShowsTheQuadAndTheMarkerButNeverTheOutline) {
    // Element 0 of the returned cell is for the quad and element 1 for the marker. An empty cell
    // element becomes an empty pointer, so the two places stay apart.
    auto shown = [&] {
        const matrix::unique_array cell(lib().getBrushPrimitivesForTesting());
        std::vector<tlox::COSInterfacePtr> out;
        for (zqIndex e = 0; e < 2; ++e) {
            const zqArray* element = zqGetCell(cell.get(), e);
            out.push_back(element ? omGetArrayElement(element, 0) : tlox::COSInterfacePtr());
        }
        return out;
    };
    // Before anything is drawn the cell still has its two elements, both empty.
    EXPECT_EQ(shown(), (std::vector<tlox::COSInterfacePtr>{{}, {}}));
    drawBlock();
    drawBrushing();
    EXPECT_EQ(shown(), (std::vector<tlox::COSInterfacePtr>{face(), marker()}));
    // The fifth value in column order is vertex (2, 2). One vertex closes no cell, so the quad's
    // place becomes empty and the marker remains.
    brush(3, 4, {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0});
    drawBrushing();
    EXPECT_EQ(shown(), (std::vector<tlox::COSInterfacePtr>{{}, marker()}));
}

// The update pass draws the surface, then its dirty overlay over what the surface drew.
TEST_F(BrushHighlights, SettingBrushDataAndUpdatingTheSurfaceDrawsTheOverlay) {
    drawBlock();
    // Both flags are cleared first, so that the overlay's dirty flag checked below can come only
    // from the new brush data.
    lib().clearDirty();
    overlay().clearDirty();
    brush(3, 4, {1, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 1});
    EXPECT_TRUE(overlay().isDirty());
    lib().setDirty(false);
    gq::SceneClient client;
    gq::UpdateState state;
    {
        // The pass has its own block, so it is destroyed before the results are read.
        gq::UpdateTraversal pass(client, state);
        pass.update(figure);
    }
    ASSERT_TRUE(face());
    // Indices count from 1 down the columns of the 3-by-4 grid: rows 1 and 2 of columns 1 and 2
    // are 1, 2, 4 and 5, which make one quad, and vertex (3, 4) is 12.
    EXPECT_EQ(arrayValues(native<Quadrilateral>(face())->getVertexIndices()), (Values{4, 1, 5, 2}));
    EXPECT_EQ(arrayValues(native<Marker>(marker())->getVertexIndices()), Values{12});
    EXPECT_EQ(arrayValues(native<Marker>(marker())->edgeColorData), (Values{255, 0, 0, 255}));  // style 1
}

// The highlights' listeners name the overlay without holding it: the overlay and its highlights
// go with their surface, deleted or let go.
TEST_F(BrushHighlights, ASurfaceGoesWithItsOverlayAndHighlights) {
    for (const bool deleted : {true, false}) {
        SCOPED_TRACE(deleted ? "deleted" : "let go");
        // The round before let its surface go, so the second one needs a new surface.
        freshSurface();
        drawBlock();
        drawBrushing();
        std::vector<tlox::COSWeakInterfacePtr> watched;
        // The strong pointers of this list live for the loop alone; afterwards the test keeps just
        // weak ones and cannot hold the highlights alive.
        for (const tlox::COSInterfacePtr& object : {overlayObject(), face(), outline(), marker()})
            watched.emplace_back(object);
        // The figure holds its children, so the surface is taken out in both rounds; otherwise
        // letting go of `surface` below would not release it.
        gq::asGroup(figure)->removeChild(surface);
        if (deleted) surface->deleteObject(nullptr);
        surface.reset();
        for (std::size_t k = 0; k < watched.size(); ++k) EXPECT_TRUE(watched[k].expired()) << "object " << k;
    }
}

}  // namespace
}  // namespace testing_support
