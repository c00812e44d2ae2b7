// The shared surface renderer reads a surface only through its proxy: it makes and drops the
// children through get-or-create as their settings need them, fills the Face with the grid's
// vertices in vertex order, the quads of its whole cells, colours in their binding and the
// normals the lighting asks for (each kind read once, kept as its own copy), splits the edges
// at non-finite vertices, puts markers at the finite vertices and hands their face colour back;
// the legend icon is a Group of a quad and an outline; a driver's renderer can stand in for both.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "host/gqscene/LineStrip.h"
#include "host/gqscene/ListOfPointsHighlight.h"
#include "host/gqscene/Marker.h"
#include "host/gqscene/Quadrilateral.h"
#include "host/gqscene/SurfaceColors.h"
#include "host/gqscene/SurfaceNormals.h"
#include "host/gqscene/SurfaceRenderer.h"
#include "host/gqscene/SvgWriter.h"
#include "host/gqscene/WorldClasses.h"
#include "host/gqutils/Selectable.h"
#include "host/guiobj/InvalidArrayException.h"
#include "host/tlox/ObjectManager.h"
#include "host/tlox/ScriptClass.h"
#include "tests/support/HostFixture.h"
#include "tests/support/TestSurfaceProxy.h"

namespace testing_support {
namespace {

using namespace graphics::datatype;
namespace world = graphics::primitive::world;
using gq::surface_impl::SurfaceUpdateProxy;

// Values are given in column-major order. The copy has no bounds check, so `v` must not hold more
// than m * n values; an empty list with a 0-by-0 size is fine.
matrix::unique_array matrixOf(std::size_t m, std::size_t n, std::vector<double> v) {
    matrix::unique_array a(zqCreateDoubleMatrix(m, n, zqREAL));
    std::copy(v.begin(), v.end(), zqGetPr(a.get()));
    return a;
}

// Reads an array of any numeric class as doubles, so byte colours and integer indices can be
// compared with plain lists. A null array reads as an empty one.
std::vector<double> valuesOf(const zqArray* a) {
    std::vector<double> v;
    // The null test stands first in the condition, so the element count is not asked of a null
    // array.
    for (std::size_t k = 0; a && k < zqGetNumberOfElements(a); ++k) v.push_back(elementAsDouble(a, k));
    return v;
}

// Fixture around a TestSurface, the proxy through which the renderer sees its data and settings.
// Tests change its fields, call update() and then inspect the children it holds.
class SurfaceRenderer : public HostFixture {
  protected:
    // The 3-by-4 grid z = i + 10 j over X = 1..4 (columns) and Y = 1..3 (rows).
    void SetUp() override {
        HostFixture::SetUp();
        freshSurface();
    }
    // Replaces the whole surface, so settings, children and call logs of an earlier case go with
    // it. Z is listed column by column: 0, 1, 2 is the first column, and the value at row i and
    // column j is i + 10 j.
    void freshSurface() {
        surface = std::make_unique<TestSurface>();
        surface->x = matrixOf(1, 4, {1, 2, 3, 4});
        surface->y = matrixOf(3, 1, {1, 2, 3});
        surface->z = matrixOf(3, 4, {0, 1, 2, 10, 11, 12, 20, 21, 22, 30, 31, 32});
    }
    void TearDown() override {
        // The surface holds scene nodes, so it is let go before the base fixture takes the host
        // down.
        surface.reset();
        HostFixture::TearDown();
    }
    std::unique_ptr<TestSurface> surface;
};

// Each case updates the same surface twice. The second update has to drop children the first one
// made, which a single update of a new surface would not show.
TEST_F(SurfaceRenderer, ChildrenComeAndGoAsTheirSettingsNeedThem) {
    struct Case {
        const char* what;
        void (*set)(TestSurface&);
        std::vector<std::string> present;
    };
    // The edge children depend on the edge colour, the line style and the mesh style together.
    // Data that forms no grid removes everything, including the Face that the first update made.
    const Case cases[] = {
        {"defaults", [](TestSurface&) {}, {"Face", "AlongEdge", "AcrossEdge"}},
        {"no face colour", [](TestSurface& s) { s.faceColor = MeshColor(MeshColor::Style::none); }, {"AlongEdge", "AcrossEdge"}},
        {"rows only", [](TestSurface& s) { s.meshStyle = MeshStyle::row; }, {"Face", "AlongEdge"}},
        {"columns only", [](TestSurface& s) { s.meshStyle = MeshStyle::column; }, {"Face", "AcrossEdge"}},
        {"no edge colour", [](TestSurface& s) { s.edgeColor = MeshColor(MeshColor::Style::none); }, {"Face"}},
        {"no line", [](TestSurface& s) { s.lineStyle = LineStyle::none; }, {"Face"}},
        {"markers", [](TestSurface& s) { s.marker = MarkerStyle::circle; }, {"Face", "AlongEdge", "AcrossEdge", "MarkerHandle"}},
        {"no data", [](TestSurface& s) { s.z.reset(); }, {}},
        {"empty data", [](TestSurface& s) { s.z = matrixOf(0, 0, {}); }, {}},
        {"X fits no grid", [](TestSurface& s) { s.x = matrixOf(1, 3, {1, 2, 3}); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshSurface();
        surface->marker = MarkerStyle::circle;  // an extra child that each case first drops or keeps
        surface->update();
        // Set back before the case's own change, so that the "markers" case can turn the marker on
        // again.
        surface->marker = MarkerStyle::none;
        c.set(*surface);
        // Drops the requests of the first update; the five counted below belong to the second.
        surface->getOrCreates.clear();
        surface->update();
        EXPECT_EQ(surface->present(), c.present);
        EXPECT_EQ(gq::asGroup(surface->group)->children().size(), c.present.size());  // nothing left behind
        // Every child is asked for once, in slot order.
        ASSERT_EQ(surface->getOrCreates.size(), 5u);
        // The requests are compared by name with the table of child slots, so a child that is not
        // wanted must be asked for too.
        for (std::size_t k = 0; k < 5; ++k) EXPECT_EQ(surface->getOrCreates[k].first, kChildren[k]);
    }
}

TEST_F(SurfaceRenderer, DataOfOtherClassesAndShapesDrawWhatTheyCan) {
    struct Case {
        const char* what;
        void (*set)(TestSurface&);
        // `quads` counts vertex indices, four for each quad: the 3-by-4 grid has 2 * 3 = 6 cells
        // and so 24.
        std::size_t vertices, quads;
    };
    const Case cases[] = {
        {"single Z", [](TestSurface& s) { s.z.reset(zqCreateNumericMatrix(3, 4, zqSINGLE_CLASS, zqREAL)); }, 12, 24},
        {"int32 Z", [](TestSurface& s) { s.z.reset(zqCreateNumericMatrix(3, 4, zqINT32_CLASS, zqREAL)); }, 12, 24},
        {"complex Z: its real part, unlit (no normals)", [](TestSurface& s) {
             s.z.reset(zqCreateDoubleMatrix(3, 4, zqCOMPLEX));
             // Undoes the lighting that the loop switches on before it calls this function.
             s.faceLighting = s.edgeLighting = Lighting::none;
         }, 12, 24},
        {"one row: no cells", [](TestSurface& s) {
             // Y is dropped along with the change of Z, because its three values would not fit a
             // single row. That leaves 4 vertices and no cell.
             s.z = matrixOf(1, 4, {1, 2, 3, 4});
             s.y.reset();
         }, 4, 0},
        {"CData and AlphaData of another size", [](TestSurface& s) {
             // Two values can't match 12 vertices, but the mismatch must not cost the surface its
             // geometry or its colour count.
             s.c = matrixOf(1, 2, {1, 2});
             s.alpha = matrixOf(1, 2, {1, 2});
             s.faceAlpha = MeshAlpha(MeshAlpha::Style::flat);
         }, 12, 24},
        {"NaN CData", [](TestSurface& s) { s.c = matrixOf(3, 4, std::vector<double>(12, NAN)); }, 12, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshSurface();
        // Lighting is on by default here, so the normals are computed for the single and int32
        // data as well. It is set before the case's change, which may switch it off.
        surface->faceLighting = Lighting::gouraud;
        surface->edgeLighting = Lighting::gouraud;
        c.set(*surface);
        surface->update();
        const auto& face = surface->child<world::Quadrilateral>("Face");
        EXPECT_EQ(zqGetN(face.getVertexData().getPtr()), c.vertices);
        EXPECT_EQ(zqGetNumberOfElements(face.getVertexIndices().getPtr()), c.quads);
        // The colour count follows the quads: 6 for the full grid and 0 for the single row.
        EXPECT_EQ(zqGetN(face.getColorData().getPtr()), c.quads / 4);  // flat: one colour per quad
    }
    // Colour values that are all NaN leave every quad transparent.
    const std::vector<double> colours = valuesOf(surface->child<world::Quadrilateral>("Face").getColorData().getPtr());
    // Colours are four values each, so index 3 is the alpha of the first quad. The surface is
    // still the one from the final loop pass, which is why the NaN case has to stay last in the
    // table.
    EXPECT_EQ(colours[3], 0);
}

TEST_F(SurfaceRenderer, ASelectedSurfaceGetsItsHighlightWhileTheViewShowsIt) {
    const tlox::COSClass* selectableClass = graphics::mixin::Selectable::getClassInstance();
    // A script class that has Selectable as its superclass gives the surface an object that can be
    // selected.
    host::defineScriptClass({"test.surf", "Chart", {selectableClass->getName().str()}, {}, {}});
    surface->object = tlox::createObject(tlox::findClassByName(tlox::internal::makeInterned("test.surf.Chart")));
    // The Selectable part is fetched from the object by class name; the two flags set on it below
    // are what asks for a highlight.
    auto* selectable = static_cast<graphics::mixin::Selectable*>(surface->object->getLibraryObject(selectableClass->getName()));
    selectable->setSelected(true);
    selectable->setSelectionHighlight(true);
    surface->update();
    const auto& highlight = surface->child<graphics::interactor::ListOfPointsHighlight>("SelectionHandle");
    EXPECT_EQ(zqGetN(highlight.getVertexData().getPtr()), 12u);  // a small grid: every vertex
    // The same selected surface, now updated for an export: the highlight made a moment ago has to
    // disappear while the other children stay.
    gq::UpdateState exporting;
    exporting.exporting = true;
    surface->update(exporting);
    EXPECT_EQ(surface->present(), (std::vector<std::string>{"Face", "AlongEdge", "AcrossEdge"}));
}

TEST_F(SurfaceRenderer, TheFaceHoldsTheGridInVertexOrderAndTheQuadsOfItsWholeCells) {
    struct Case {
        const char* what;
        matrix::unique_array x, y;
    };
    // Not const, because the loop moves each case's arrays into the surface.
    std::vector<Case> cases;
    cases.push_back({"vectors", matrixOf(1, 4, {1, 2, 3, 4}), matrixOf(3, 1, {1, 2, 3})});
    cases.push_back({"matrices", matrixOf(3, 4, {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4}), matrixOf(3, 4, {1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3})});
    // An empty X and a null Y both fall back to the column and row numbers. These equal the values
    // of the other two cases, so one set of expectations serves all three.
    cases.push_back({"empty: 1..n and 1..m", matrixOf(0, 0, {}), nullptr});
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        surface->x = std::move(c.x);
        surface->y = std::move(c.y);
        surface->update();
        const auto& face = surface->child<world::Quadrilateral>("Face");
        const zqArray* v = face.getVertexData().getPtr();
        // Vertices are stored as columns of x, y, z, so vertex k occupies elements 3k to 3k + 2.
        ASSERT_EQ(zqGetM(v), 3u);
        ASSERT_EQ(zqGetN(v), 12u);
        const std::vector<double> p = valuesOf(v);
        for (std::size_t j = 0; j < 4; ++j)
            for (std::size_t i = 0; i < 3; ++i) {
                // For i = 1 and j = 2 this is k = 7, the eighth vertex, with x = 3, y = 2 and z =
                // 21.
                const std::size_t k = i + j * 3;
                EXPECT_EQ(p[3 * k], j + 1.0);
                EXPECT_EQ(p[3 * k + 1], i + 1.0);
                EXPECT_EQ(p[3 * k + 2], i + 10.0 * j);
            }
        // Indices are one-based, and cells run down a column before going on to the next. The
        // first cell of the second column starts at vertex 4: 4, 5, 8, 7.
        EXPECT_EQ(valuesOf(face.getVertexIndices().getPtr()),
                  (std::vector<double>{1, 2, 5, 4, 2, 3, 6, 5, 4, 5, 8, 7, 5, 6, 9, 8, 7, 8, 11, 10, 8, 9, 12, 11}));
        EXPECT_EQ(face.getPickableParts(), PickableParts::all);
    }
    // A hidden vertex (NaN in Z, Inf in X) takes its cells with it.
    zqGetPr(surface->z.get())[4] = NAN;  // vertex 5, a corner of the first four cells
    surface->update();
    // Vertex 5 belongs to the cells that start at 1, 2, 4 and 5, so the two cells of the last
    // column remain.
    EXPECT_EQ(valuesOf(surface->child<world::Quadrilateral>("Face").getVertexIndices().getPtr()),
              (std::vector<double>{7, 8, 11, 10, 8, 9, 12, 11}));
    // Puts back the grid's own value, 1 + 10 * 1, so that the infinite X below is the sole cause
    // of missing cells.
    zqGetPr(surface->z.get())[4] = 11;
    // One infinite X hides its whole column, vertices 10 to 12, and with it the two cells that
    // start at 7 and 8.
    surface->x = matrixOf(1, 4, {1, 2, 3, INFINITY});
    surface->update();
    EXPECT_EQ(valuesOf(surface->child<world::Quadrilateral>("Face").getVertexIndices().getPtr()),
              (std::vector<double>{1, 2, 5, 4, 2, 3, 6, 5, 4, 5, 8, 7, 5, 6, 9, 8}));
    // Four indices a quad: strip data left on the Face, which would make its quads quad strips,
    // are cleared.
    auto face = [this]() -> world::Quadrilateral& { return surface->child<world::Quadrilateral>("Face"); };
    // The Face has 16 indices at this point, so the starts 1 and 17 describe one strip over all of
    // them.
    face().setStripData(PrimitiveStripData(matrixOf(1, 2, {1, 17}).get()), PublicClient);
    surface->update();
    EXPECT_EQ(valuesOf(face().getStripData().getPtr()), std::vector<double>{});
}

TEST_F(SurfaceRenderer, WorldVerticesAreTheDataThroughTheStateTransform) {
    gq::UpdateState state;
    // The last column of the matrix holds the shift. Entries not set here keep the state's
    // defaults, which leave y as it is.
    state.transform(0, 0) = 0.5;
    state.transform(0, 3) = 0.25;  // x' = x/2 + 1/4
    state.transform(2, 2) = 0.1;
    surface->update(state);
    const std::vector<double> p = valuesOf(surface->child<world::Quadrilateral>("Face").getVertexData().getPtr());
    // Vertex 11 is the last one, (4, 3, 32): x becomes 4 / 2 + 1 / 4 = 2.25, y stays 3 and z
    // becomes 3.2.
    EXPECT_DOUBLE_EQ(p[3 * 11], 2.25);
    EXPECT_DOUBLE_EQ(p[3 * 11 + 1], 3);
    EXPECT_DOUBLE_EQ(p[3 * 11 + 2], 3.2);
}

TEST_F(SurfaceRenderer, FaceColoursBindAsFaceColorAndCDataSay) {
    struct Case {
        const char* what;
        MeshColor colour;
        MeshAlpha alpha;
        DataBinding binding;
        std::size_t columns;
        ColorType type;
    };
    // The binding decides the number of colour columns: one for the whole object, six for the
    // quads, twelve for the vertices. An explicit colour changes its type to the alpha kind once
    // it is translucent.
    const Case cases[] = {
        {"explicit", MeshColor(1.0, 0.0, 0.0), MeshAlpha(1.0), DataBinding::object, 1, ColorType::truecolor},
        {"explicit, translucent", MeshColor(1.0, 0.0, 0.0), MeshAlpha(0.5), DataBinding::object, 1, ColorType::truecoloralpha},
        {"flat: one per quad", MeshColor(MeshColor::Style::flat), MeshAlpha(1.0), DataBinding::discrete, 6, ColorType::truecolor},
        {"interp: one per vertex", MeshColor(MeshColor::Style::interp), MeshAlpha(1.0), DataBinding::interpolated, 12,
         ColorType::truecolor},
        {"texturemap: one per vertex", MeshColor(MeshColor::Style::texturemap), MeshAlpha(1.0), DataBinding::interpolated,
         12, ColorType::truecolor},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        surface->faceColor = c.colour;
        surface->faceAlpha = c.alpha;
        surface->update();
        const auto& face = surface->child<world::Quadrilateral>("Face");
        EXPECT_EQ(face.getColorBinding(), c.binding);
        EXPECT_EQ(face.getColorType(), c.type);
        const zqArray* colours = face.getColorData().getPtr();
        // Colours are bytes with red, green, blue and alpha as the four rows, also when the colour
        // type has no alpha.
        EXPECT_EQ(zqGetClassID(colours), zqUINT8_CLASS);
        EXPECT_EQ(zqGetM(colours), 4u);
        EXPECT_EQ(zqGetN(colours), c.columns);
    }
    // Colour values run through the colormap from their lowest to their highest: the first
    // and last vertices take its ends; the same values as true colours give themselves.
    surface->faceColor = MeshColor(MeshColor::Style::interp);
    surface->update();
    const std::vector<double> mapped = valuesOf(surface->child<world::Quadrilateral>("Face").getColorData().getPtr());
    const auto low = gq::surface_impl::colormapAt(0), high = gq::surface_impl::colormapAt(1);
    EXPECT_EQ(mapped[0], low[0]);
    // Element 4 * 11 + 2 is the blue value of the last vertex, where Z is highest.
    EXPECT_EQ(mapped[4 * 11 + 2], high[2]);
    // True colours come as three planes of 12 values, 36 in all. Filling the first plane alone
    // gives pure red.
    std::vector<double> rgb(36, 0.0);
    for (std::size_t k = 0; k < 12; ++k) rgb[k] = 1.0;  // red everywhere
    const zqIndex dims[] = {3, 4, 3};
    surface->c.reset(zqCreateNumericArray(3, dims, zqDOUBLE_CLASS, zqREAL));
    std::copy(rgb.begin(), rgb.end(), zqGetPr(surface->c.get()));
    surface->update();
    const std::vector<double> red = valuesOf(surface->child<world::Quadrilateral>("Face").getColorData().getPtr());
    // The component 1.0 becomes the byte 255, and the fourth value is the full alpha.
    EXPECT_EQ((std::vector<double>(red.begin(), red.begin() + 4)), (std::vector<double>{255, 0, 0, 255}));
    // AlphaData scaled: the lowest transparent, the highest opaque.
    surface->faceAlpha = MeshAlpha(MeshAlpha::Style::interp);
    // The values run from 0 to 2, so the first vertex maps to alpha 0 and the last to 255.
    surface->alpha = matrixOf(3, 4, {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2});
    surface->update();
    const auto& face = surface->child<world::Quadrilateral>("Face");
    EXPECT_EQ(face.getColorType(), ColorType::truecoloralpha);
    const std::vector<double> alphas = valuesOf(face.getColorData().getPtr());
    EXPECT_EQ(alphas[3], 0);
    EXPECT_EQ(alphas[4 * 11 + 3], 255);
    EXPECT_NE(surface->cache.colorData.getPtr(), nullptr);  // the renderer keeps its colours
}

// A flat face takes each quad's colour from the quad's first corner, a = (i, j): over true
// colours whose red is the vertex number, quad (i, j) is red i + 3 j. A NaN vertex drops its
// quads, and the colours of the others stay with their own first corners.
TEST_F(SurfaceRenderer, FlatQuadsTakeTheColourOfTheirFirstCorner) {
    // The array is three planes of 3 by 4; the loop below fills the first 12 elements, which are
    // the red plane.
    const zqIndex dims[] = {3, 4, 3};
    surface->c.reset(zqCreateNumericArray(3, dims, zqDOUBLE_CLASS, zqREAL));
    // Dividing by 255 makes the red byte equal to the zero-based vertex number, so a quad's colour
    // names the vertex it came from.
    for (std::size_t k = 0; k < 12; ++k) zqGetPr(surface->c.get())[k] = static_cast<double>(k) / 255.0;
    surface->faceColor = MeshColor(MeshColor::Style::flat);
    // Updates the surface on every call and returns the red byte of each quad, so a change to the
    // data shows in the next call.
    const auto reds = [&] {
        surface->update();
        const auto& face = surface->child<world::Quadrilateral>("Face");
        EXPECT_EQ(face.getColorBinding(), DataBinding::discrete);
        const std::vector<double> colours = valuesOf(face.getColorData().getPtr());
        std::vector<double> out;
        for (std::size_t q = 0; 4 * q < colours.size(); ++q) out.push_back(colours[4 * q]);
        return out;
    };
    // The zero-based first corners of the six cells. Vertices 2, 5, 8 and 11 lie in the last row
    // and start no cell.
    EXPECT_EQ(reds(), (std::vector<double>{0, 1, 3, 4, 6, 7}));
    zqGetPr(surface->z.get())[4] = std::nan("");  // vertex (1, 1): every quad around it goes
    // The two quads left start at vertices 6 and 7. Colours cut off by position instead of matched
    // to their corners would read 0 and 1.
    EXPECT_EQ(reds(), (std::vector<double>{6, 7}));
}

TEST_F(SurfaceRenderer, LightingBindsTheProxysNormalsReadingEachKindOnce) {
    struct Case {
        const char* what;
        Lighting face, edge;
        DataBinding faceBinding;
        // `faceNormals` is the number of normals on the Face; the other two say how often one
        // update may ask the surface for each kind.
        std::size_t faceNormals, faceReads, vertexReads;
    };
    // Smooth faces and lit edges use the same vertex normals, so that pair still costs one read.
    // Flat faces with lit edges need one read of each kind.
    const Case cases[] = {
        {"unlit", Lighting::none, Lighting::none, DataBinding::none, 0, 0, 0},
        {"flat faces", Lighting::flat, Lighting::none, DataBinding::discrete, 6, 1, 0},
        {"gouraud faces", Lighting::gouraud, Lighting::none, DataBinding::interpolated, 12, 0, 1},
        {"gouraud faces and lit edges", Lighting::gouraud, Lighting::flat, DataBinding::interpolated, 12, 0, 1},
        {"flat faces and lit edges", Lighting::flat, Lighting::gouraud, DataBinding::discrete, 6, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        surface->faceLighting = c.face;
        surface->edgeLighting = c.edge;
        // The log grows over updates, so it is emptied to make the counts those of a single
        // update.
        surface->calls.clear();
        surface->update();
        EXPECT_EQ(surface->asked("getFaceNormalsArray"), c.faceReads);
        EXPECT_EQ(surface->asked("getVertexNormalsArray"), c.vertexReads);
        const auto& face = surface->child<world::Quadrilateral>("Face");
        EXPECT_EQ(face.getNormalBinding(), c.faceBinding);
        EXPECT_EQ(zqGetN(face.getNormalData().getPtr()), c.faceNormals);
        // Lit edges take vertex normals even when their lighting is flat; the binding depends on
        // whether they are lit at all.
        EXPECT_EQ(surface->child<world::LineStrip>("AlongEdge").getNormalBinding(),
                  c.edge == Lighting::none ? DataBinding::none : DataBinding::interpolated);
    }
    // The face normals of the plane z = i + 10 j (over x = j+1, y = i+1) all point one way, and
    // stay the Face's own after the surface replaces what it answered.
    surface->faceLighting = Lighting::flat;
    surface->update();
    const auto& face = surface->child<world::Quadrilateral>("Face");
    // A copy of the values, taken before the surface replaces its array. If the Face shared that
    // array, the comparison below would read freed memory.
    const std::vector<double> before = valuesOf(face.getNormalData().getPtr());
    surface->getFaceNormalsArray();  // frees the array the renderer read
    EXPECT_EQ(valuesOf(face.getNormalData().getPtr()), before);
    // In terms of x and y the plane is z = 10 (x - 1) + (y - 1), so a normal is (-10, -1, 1) with
    // length sqrt(102). The absolute value accepts a normal on either side.
    const double len = std::sqrt(1 + 100 + 1);
    for (std::size_t q = 0; q < 6; ++q) EXPECT_NEAR(std::abs(before[3 * q + 2]), 1 / len, 1e-12);
}

// A line is cut at a hidden vertex, and a piece of one vertex is dropped because it has no
// segment. Strip data holds the one-based start of each piece plus one position past the end.
TEST_F(SurfaceRenderer, EdgesRunAlongRowsAndAcrossColumnsSplitAtHiddenVertices) {
    zqGetPr(surface->z.get())[4] = NAN;  // vertex (1, 1), number 5
    surface->update();
    const auto& along = surface->child<world::LineStrip>("AlongEdge");
    // Row 1 is 2, 5, 8, 11. Without 5, vertex 2 stands alone and goes, while 8 and 11 remain. The
    // pieces have lengths 4, 2 and 4, hence the starts 1, 5, 7 and the end 11.
    EXPECT_EQ(valuesOf(along.getVertexIndices().getPtr()), (std::vector<double>{1, 4, 7, 10, 8, 11, 3, 6, 9, 12}));
    EXPECT_EQ(valuesOf(along.getStripData().getPtr()), (std::vector<double>{1, 5, 7, 11}));
    const auto& across = surface->child<world::LineStrip>("AcrossEdge");
    // The second column is 4, 5, 6, and losing the middle leaves two single vertices, so the whole
    // column vanishes. Three pieces of three start at 1, 4 and 7.
    EXPECT_EQ(valuesOf(across.getVertexIndices().getPtr()), (std::vector<double>{1, 2, 3, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(valuesOf(across.getStripData().getPtr()), (std::vector<double>{1, 4, 7, 10}));
    EXPECT_EQ(across.getColorBinding(), DataBinding::object);
    EXPECT_EQ(valuesOf(across.getColorData().getPtr()), (std::vector<double>{0, 0, 0, 255}));
    surface->edgeColor = MeshColor(MeshColor::Style::interp);
    surface->lineWidth = Positive(2.0);
    surface->update();
    // `across` was fetched before this update and is still read here, so the update has to change
    // the existing child and not put a new one in its place.
    EXPECT_EQ(across.getColorBinding(), DataBinding::interpolated);
    // There is a colour for each of the 12 vertices, the hidden one included, because the indices
    // refer to the full vertex list.
    EXPECT_EQ(zqGetN(across.getColorData().getPtr()), 12u);
    EXPECT_EQ(across.getLineWidth().getValue(), 2.0);
}

TEST_F(SurfaceRenderer, MarkersSitAtFiniteVerticesAndTheirFaceColourGoesBackToTheSurface) {
    zqGetPr(surface->z.get())[4] = NAN;
    surface->marker = MarkerStyle::square;
    struct Case {
        const char* what;
        MarkerColor face;
        DataBinding binding;
        MarkerColor cached;
    };
    // `cached` is what the renderer hands back to the surface. The automatic style comes back as
    // the actual reference colour, while none, an explicit colour and flat come back as they were
    // set.
    const Case cases[] = {
        {"auto: the reference colour", MarkerColor(MarkerColor::Style::autoColor), DataBinding::object, MarkerColor(0.25, 0.5, 0.75)},
        {"none", MarkerColor(MarkerColor::Style::none), DataBinding::none, MarkerColor(MarkerColor::Style::none)},
        {"a colour", MarkerColor(1.0, 0.0, 0.0), DataBinding::object, MarkerColor(1.0, 0.0, 0.0)},
        {"flat: the vertex colours", MarkerColor(MarkerColor::Style::flat), DataBinding::interpolated,
         MarkerColor(MarkerColor::Style::flat)},
    };
    gq::UpdateState state;
    // Three different components, so that a swapped channel would show in the colour handed back.
    state.referenceColor = {0.25, 0.5, 0.75, 1};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        surface->markerFaceColor = c.face;
        surface->update(state);
        const auto& marker = surface->child<world::Marker>("MarkerHandle");
        // Vertex 5 is the hidden one. It is left out of the index list, and the other vertices
        // keep their numbers.
        EXPECT_EQ(valuesOf(marker.getVertexIndices().getPtr()), (std::vector<double>{1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12}));
        EXPECT_EQ(marker.getStyle(), MarkerStyle::square);
        EXPECT_EQ(marker.faceColorBinding, c.binding);
        EXPECT_EQ(surface->cachedMarkerFaceColor, c.cached);
        EXPECT_EQ(marker.edgeColorBinding, DataBinding::object);  // auto: the black edges
        EXPECT_EQ(valuesOf(marker.edgeColorData.getPtr()), (std::vector<double>{0, 0, 0, 255}));
    }
}

TEST_F(SurfaceRenderer, TheLegendIsAGroupOfAQuadAndItsOutline) {
    struct Case {
        const char* what;
        MeshColor face, edge;
        std::vector<std::string> children;
    };
    const Case cases[] = {
        {"both", MeshColor(0.0, 1.0, 0.0), MeshColor(0.0, 0.0, 1.0), {"Quadrilateral", "LineStrip"}},
        {"no face", MeshColor(MeshColor::Style::none), MeshColor(0.0, 0.0, 1.0), {"LineStrip"}},
        {"no edge", MeshColor(MeshColor::Style::interp), MeshColor(MeshColor::Style::none), {"Quadrilateral"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        surface->faceColor = c.face;
        surface->edgeColor = c.edge;
        // The caller owns the array that is returned, so it goes straight into an owning pointer.
        const matrix::unique_array icon(gq::surface_impl::getLegendGraphic(*surface));
        ASSERT_EQ(zqGetNumberOfElements(icon.get()), 1u);
        const tlox::COSInterfacePtr group = omGetArrayElement(icon.get(), 0);
        // A fatal check, because the children are read through this pointer below.
        ASSERT_NE(gq::asGroup(group), nullptr);
        std::vector<std::string> classes;
        // Child classes are listed in order, so the quad has to come before its outline. A child
        // of another class shows up as a question mark.
        for (const auto& child : gq::asGroup(group)->children())
            classes.push_back(part<world::Quadrilateral>(child) ? "Quadrilateral" : part<world::LineStrip>(child) ? "LineStrip" : "?");
        EXPECT_EQ(classes, c.children);
        // Bytes are checked just for an explicit face colour. In that case the quad exists and is
        // the first child, so index 0 is valid; green becomes 0, 255, 0, 255.
        if (c.face.isColor()) {
            EXPECT_EQ(valuesOf(part<world::Quadrilateral>(gq::asGroup(group)->children()[0])->getColorData().getPtr()),
                      (std::vector<double>{0, 255, 0, 255}));
        }
    }
    EXPECT_TRUE(surface->present().empty());  // the icon makes no child of the surface
}

TEST_F(SurfaceRenderer, ADriversRendererStandsInAndAsksEveryOperation) {
    std::vector<std::string> seen;
    {
        const gq::surface_impl::ScopedRenderer recording(
            [&](SurfaceUpdateProxy& p, gq::SceneClient&, gq::UpdateState&) {
                // The comma expressions make the calls one after another and drop the results;
                // what matters is that the surface logs them.
                p.getObjectReference(), p.getFace(), p.getAlongEdge(), p.getAcrossEdge(), p.getMarkerHandle();
                p.getVisible(), p.getFaceColor(), p.getFaceAlpha(), p.getCDataMapping(), p.getAlphaDataMapping();
                p.getEdgeColor(), p.getEdgeAlpha(), p.getLineStyle(), p.getLineWidth(), p.getMeshStyle();
                p.getMarkerEdgeColor(), p.getMarkerFaceColor(), p.getMarker(), p.getMarkerSize();
                p.getFaceLighting(), p.getEdgeLighting(), p.getBackFaceLighting();
                p.getXDataArray(), p.getYDataArray(), p.getZDataArray(), p.getCDataArray(), p.getAlphaDataArray();
                p.getFaceNormalsArray(), p.getVertexNormalsArray(), p.getPickableParts();
                p.isVertexNormalsModeAuto(), p.isFaceNormalsModeAuto(), p.getColorDataCache();
                // Asking with false says that the child is not needed, so none of these requests
                // may leave a child behind.
                p.getOrCreateAcrossEdge(false), p.getOrCreateAlongEdge(false), p.getOrCreateFace(false);
                p.getOrCreateMarkerHandle(false), p.getOrCreateSelectionHandle(false);
                p.setCachedMarkerFaceColor(MarkerColor(MarkerColor::Style::flat));
                seen.push_back("update");
            },
            [&](SurfaceUpdateProxy&) {
                seen.push_back("legend");
                // The array is returned without an owner; the call further down puts it into one.
                return zqCreateDoubleMatrix(0, 0, zqREAL);
            });
        surface->update();
        matrix::unique_array icon(gq::surface_impl::getLegendGraphic(*surface));
        EXPECT_EQ(zqGetClassID(icon.get()), zqDOUBLE_CLASS);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"update", "legend"}));
    // The lambda above makes 33 plain queries and one setter call, which gives 34. The five
    // get-or-create requests are kept in a log of their own, so a query added to the lambda
    // changes this number.
    EXPECT_EQ(surface->calls.size(), 34u);
    EXPECT_EQ(surface->getOrCreates.size(), 5u);
    EXPECT_TRUE(surface->present().empty());
    surface->update();  // the host's renderer again
    EXPECT_EQ(surface->present(), (std::vector<std::string>{"Face", "AlongEdge", "AcrossEdge"}));
}

TEST_F(SurfaceRenderer, TheSvgWriterDrawsTheFaceQuadsAndTheEdges) {
    gq::UpdateState state;  // the grid into the unit box
    // X runs from 1 to 4 and lands on 0.125 to 0.875, Y from 1 to 3 on 1/6 to 5/6, and Z from 0 to
    // 32 on 0 to 1.
    state.transform(0, 0) = 0.25, state.transform(0, 3) = -0.125;
    state.transform(1, 1) = 1.0 / 3, state.transform(1, 3) = -1.0 / 6;
    state.transform(2, 2) = 1.0 / 32;
    surface->update(state);
    const std::string svg = gq::svg::renderScene(surface->group);
    std::size_t quads = 0, strips = 0;
    // Each search starts one character past the previous hit, so a match is counted once and the
    // loop ends when none is left.
    for (std::size_t k = svg.find("class=\"Quadrilateral\""); k != std::string::npos; k = svg.find("class=\"Quadrilateral\"", k + 1)) ++quads;
    for (std::size_t k = svg.find("class=\"LineStrip\""); k != std::string::npos; k = svg.find("class=\"LineStrip\"", k + 1)) ++strips;
    EXPECT_EQ(quads, 6u);
    // The quads are fixed at one for each of the six cells, but how many elements the edges are
    // written as is left open.
    EXPECT_GT(strips, 0u);
}

}  // namespace
}  // namespace testing_support
