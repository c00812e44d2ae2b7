// The SVG writer draws what the primitives hold: strips split at non-finite vertices in their
// colour, width, style and join; markers in their style, size and colours; quads in their binding
// (texture-mapped too), back to front with the face offset letting a highlight show over its
// face, the same whether given as quad strips or four indices each; highlights over everything;
// nothing below an invisible node.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "host/gqdatatypes/PrimitiveFilters.h"
#include "host/gqscene/LineStrip.h"
#include "host/gqscene/ListOfPointsHighlight.h"
#include "host/gqscene/Marker.h"
#include "host/gqscene/Quadrilateral.h"
#include "host/gqscene/SvgWriter.h"
#include "host/gqscene/Texture.h"
#include "host/gqscene/WorldClasses.h"
#include "host/tlox/ObjectManager.h"
#include "tests/support/HostFixture.h"

namespace testing_support {
namespace {

using namespace graphics::primitive::world;
using namespace graphics::datatype;
using tlox::internal::makeInterned;

template <class T>
T& part(const tlox::COSInterfacePtr& object) {
    return *static_cast<T*>(gq::partOfLiveObject(object, makeInterned(T::kClassName)));
}

matrix::unique_array points(std::vector<std::array<double, 3>> p) {
    matrix::unique_array a(zqCreateNumericMatrix(3, p.size(), zqSINGLE_CLASS, zqREAL));
    auto* f = static_cast<float*>(zqGetData(a.get()));
    for (std::size_t k = 0; k < p.size(); ++k)
        for (int c = 0; c < 3; ++c) f[3 * k + static_cast<std::size_t>(c)] = static_cast<float>(p[k][static_cast<std::size_t>(c)]);
    return a;
}

template <class T>
matrix::unique_array row(zqClassID cls, std::vector<T> values, std::size_t rows = 1) {
    matrix::unique_array a(zqCreateNumericMatrix(rows, values.size() / rows, cls, zqREAL));
    std::copy(values.begin(), values.end(), static_cast<T*>(zqGetData(a.get())));
    return a;
}

matrix::unique_array rgba(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    return row<std::uint8_t>(zqUINT8_CLASS, {r, g, b, a}, 4);
}

tlox::COSInterfacePtr child(const tlox::COSInterfacePtr& parent, const char* shortName, const char* description) {
    const tlox::COSInterfacePtr node = gq::createSceneNode(shortName);
    gq::asSceneNode(node)->setDescription(description, PrivateClient);
    gq::asGroup(parent)->addChild(node);
    return node;
}

// One unit quad at height z in the colour (r, g, b, 255).
tlox::COSInterfacePtr quadAt(const tlox::COSInterfacePtr& parent, const char* description, double z, std::uint8_t r,
                             std::uint8_t g, std::uint8_t b) {
    const tlox::COSInterfacePtr object = child(parent, "Quadrilateral", description);
    Quadrilateral& q = part<Quadrilateral>(object);
    q.setVertexData(PrimitiveVertexData(points({{0.2, 0.2, z}, {0.8, 0.2, z}, {0.2, 0.8, z}, {0.8, 0.8, z}}).get()),
                    PrivateClient);
    q.setVertexIndices(PrimitiveIndexData(row<double>(zqDOUBLE_CLASS, {1, 2, 4, 3}).get()), PrivateClient);
    q.setColorData(PrimitiveColorData(rgba(r, g, b, 255).get()), PrivateClient);
    q.setColorBinding(DataBinding::object, PrivateClient);
    return object;
}

std::size_t at(const std::string& svg, const std::string& text) {
    const std::size_t k = svg.find(text);
    EXPECT_NE(k, std::string::npos) << "no " << text << " in\n" << svg;
    return k;
}

std::size_t count(const std::string& svg, const std::string& text) {
    std::size_t n = 0;
    for (std::size_t k = svg.find(text); k != std::string::npos; k = svg.find(text, k + 1)) ++n;
    return n;
}

using SvgWriter = HostFixture;

TEST_F(SvgWriter, DrawsStripsMarkersAndHighlightsAsTheirPrimitivesSay) {
    const tlox::COSInterfacePtr root = gq::createSceneNode("Group");
    const tlox::COSInterfacePtr edge = child(root, "LineStrip", "Line Edge");
    LineStrip& strip = part<LineStrip>(edge);
    strip.setVertexData(
        PrimitiveVertexData(points({{0, 0, 0}, {0.5, 1, 0}, {NAN, 0, 0}, {0.5, 0.5, 0}, {1, 0.5, 0}}).get()),
        PrivateClient);
    filter_RGBAColorToGeometryPrimitive(edge, RGBAColor(1, 0, 0));
    strip.setLineWidth(3.0, PrivateClient);
    strip.setLineStyle(LineStyle::dashed, PrivateClient);
    strip.setLineJoin(LineJoin::chamfer, PrivateClient);

    const tlox::COSInterfacePtr markers = child(root, "Marker", "Line MarkerHandle");
    Marker& m = part<Marker>(markers);
    m.setVertexData(PrimitiveVertexData(points({{0.25, 0.5, 0}, {0.75, 0.5, 0}, {0.5, 0.5, 0}}).get()), PrivateClient);
    m.setVertexIndices(PrimitiveIndexData(row<std::uint32_t>(zqUINT32_CLASS, {3}).get()), PrivateClient);
    m.setStyle(MarkerStyle::square, PrivateClient);
    m.setSize(convertPositiveToPositiveVector(Positive(6.0)), PrivateClient);
    m.setEdgeColorData(PrimitiveColorData(rgba(0, 0, 255, 255).get()), PrivateClient);
    m.setEdgeColorBinding(DataBinding::object, PrivateClient);

    const tlox::COSInterfacePtr highlight = child(root, "Group", "");
    const tlox::COSInterfacePtr selection =
        tlox::createObject(graphics::interactor::ListOfPointsHighlight::getClassInstance());
    part<graphics::interactor::ListOfPointsHighlight>(selection).setVertexData(
        PrimitiveVertexData(points({{0, 0, 0}}).get()), PrivateClient);
    gq::asGroup(highlight)->addChild(selection);
    const tlox::COSInterfacePtr hidden = child(root, "LineStrip", "hidden");
    part<LineStrip>(hidden).setVertexData(PrimitiveVertexData(points({{0, 0, 0}, {1, 1, 0}}).get()), PrivateClient);
    filter_RGBAColorToGeometryPrimitive(hidden, RGBAColor(0, 1, 0));
    part<LineStrip>(hidden).setVisible(false, PrivateClient);

    const std::string svg = gq::svg::renderScene(root, {200, 100});
    // Two strips: the non-finite vertex breaks the line; points in pixels, y up.
    EXPECT_EQ(count(svg, "class=\"LineStrip\" data-description=\"Line Edge\""), 2u);
    at(svg, "points=\"0.00,100.00 100.00,0.00\" stroke=\"rgb(255,0,0)\" fill=\"none\" stroke-width=\"4.00\" "
            "stroke-linejoin=\"bevel\" stroke-dasharray=\"24.00 16.00\"");
    at(svg, "points=\"100.00,50.00 200.00,50.00\"");
    // One marker, at the indexed vertex: a square 8 px wide, edged blue, not filled.
    EXPECT_EQ(count(svg, "class=\"Marker\""), 1u);
    at(svg, "<polygon class=\"Marker\" data-description=\"Line MarkerHandle\" points=\"96.00,46.00 104.00,46.00 "
            "104.00,54.00 96.00,54.00\" fill=\"none\" stroke=\"rgb(0,0,255)\"");
    EXPECT_LT(at(svg, "class=\"Marker\""), at(svg, "class=\"ListOfPointsHighlight\""));  // highlights last
    EXPECT_EQ(svg.find("hidden"), std::string::npos);
}

TEST_F(SvgWriter, QuadsArePaintedBackToFrontAndAHighlightShowsOverItsFace) {
    const tlox::COSInterfacePtr root = gq::createSceneNode("Group");
    const tlox::COSInterfacePtr face = quadAt(root, "Face", 0.5, 128, 128, 128);
    const tlox::COSInterfacePtr edge = child(root, "LineStrip", "AlongEdge");
    part<LineStrip>(edge).setVertexData(PrimitiveVertexData(points({{0.2, 0.5, 0.5}, {0.8, 0.5, 0.5}}).get()),
                                        PrivateClient);
    filter_RGBAColorToGeometryPrimitive(edge, RGBAColor(0, 0, 0));
    const tlox::COSInterfacePtr overlay = child(root, "Group", "overlay");
    const tlox::COSInterfacePtr brushed = quadAt(overlay, "brushed", 0.5, 255, 0, 0);
    for (const tlox::COSInterfacePtr& q : {face, brushed}) {
        part<Quadrilateral>(q).setFaceOffsetFactor(1.5, PrivateClient);
        part<Quadrilateral>(q).setFaceOffsetBias(1e-4, PrivateClient);
    }
    const tlox::COSInterfacePtr low = quadAt(root, "low", 0.0, 0, 0, 255);  // drawn after, but farther

    const std::string svg = gq::svg::renderScene(root, {100, 100, -37.5, 30});
    const std::size_t lowAt = at(svg, "data-description=\"low\""), faceAt = at(svg, "data-description=\"Face\"");
    const std::size_t brushedAt = at(svg, "data-description=\"brushed\""), edgeAt = at(svg, "data-description=\"AlongEdge\"");
    EXPECT_LT(lowAt, faceAt);
    EXPECT_LT(faceAt, brushedAt);  // equal depth and offset: the scene's order
    EXPECT_LT(brushedAt, edgeAt);  // the offset moves both faces behind the edge
    at(svg, "fill=\"rgb(255,0,0)\" stroke=\"rgb(255,0,0)\" stroke-width=\"0.5\"");
}

TEST_F(SvgWriter, ColoursFollowTheBindingAndTextureMappedQuadsTheirTexels) {
    const tlox::COSInterfacePtr root = gq::createSceneNode("Group");
    // Two quads coloured one each, the second half transparent.
    const tlox::COSInterfacePtr two = child(root, "Quadrilateral", "two");
    Quadrilateral& q = part<Quadrilateral>(two);
    q.setVertexData(PrimitiveVertexData(points({{0, 0, 0}, {0.5, 0, 0}, {0.5, 1, 0}, {0, 1, 0}, {0.5, 0, 0},
                                                {1, 0, 0}, {1, 1, 0}, {0.5, 1, 0}})
                                            .get()),
                    PrivateClient);
    q.setColorType(ColorType::truecoloralpha, PrivateClient);
    q.setColorData(PrimitiveColorData(row<std::uint8_t>(zqUINT8_CLASS, {255, 0, 0, 255, 0, 0, 255, 128}, 4).get()),
                   PrivateClient);
    q.setColorBinding(DataBinding::discrete, PrivateClient);
    // A texture-mapped quad whose one texel's fourth byte does not count.
    const tlox::COSInterfacePtr mapped = quadAt(root, "mapped", 0, 0, 0, 0);
    Quadrilateral& t = part<Quadrilateral>(mapped);
    t.setColorType(ColorType::texturemapped, PrivateClient);
    t.setColorBinding(DataBinding::interpolated, PrivateClient);
    t.setColorData(PrimitiveColorData(row<float>(zqSINGLE_CLASS, {0, 0, 0, 0}).get()), PrivateClient);
    const tlox::COSInterfacePtr texture = tlox::createObject(Texture::getClassInstance());
    part<Texture>(texture).setCDataMode(kManual);
    part<Texture>(texture).setCData(TextureColorData(rgba(0, 128, 0, 0).get()), PrivateClient);
    part<Texture>(texture).setAlphaDataMapping(AlphaDataMapping::none, PrivateClient);
    const matrix::unique_array holder(omCreateTLOXScalar(texture));
    t.setTexture(holder.get(), PrivateClient);
    EXPECT_EQ(part<Texture>(texture).getCDataMode(), kManual);
    // A quad without colour binding draws nothing.
    quadAt(root, "unbound", 0, 9, 9, 9);
    part<Quadrilateral>(gq::asGroup(root)->children().back()).setColorBinding(DataBinding::none, PrivateClient);

    const std::string svg = gq::svg::renderScene(root, {100, 100});
    EXPECT_EQ(count(svg, "data-description=\"two\""), 2u);
    at(svg, "fill=\"rgb(255,0,0)\" stroke");
    at(svg, "fill=\"rgb(0,0,255)\" fill-opacity=\"0.502\" stroke=\"none\"");
    at(svg, "data-description=\"mapped\" points=\"20.00,80.00 80.00,80.00 80.00,20.00 20.00,20.00\" "
            "fill=\"rgb(0,128,0)\" stroke=\"rgb(0,128,0)\"");
    EXPECT_EQ(svg.find("unbound"), std::string::npos);
}

// The polygons of the quads an SVG document draws, each as its fill and its corners from the
// least (as text) on, so that a loop reads the same whichever corner it starts at; sorted.
std::vector<std::string> quadLoops(const std::string& svg) {
    std::vector<std::string> loops;
    for (std::size_t k = svg.find("class=\"Quadrilateral\""); k != std::string::npos;
         k = svg.find("class=\"Quadrilateral\"", k + 1)) {
        const std::size_t from = svg.find("points=\"", k) + 8, to = svg.find('"', from);
        std::vector<std::string> corners;
        for (std::size_t c = from; c < to;) {
            const std::size_t end = std::min(svg.find(' ', c), to);
            corners.push_back(svg.substr(c, end - c));
            c = end + 1;
        }
        std::rotate(corners.begin(), std::min_element(corners.begin(), corners.end()), corners.end());
        const std::size_t fill = svg.find("fill=", to);
        std::string loop = svg.substr(fill, svg.find(' ', fill) - fill);
        for (const std::string& corner : corners) loop.append(" ").append(corner);
        loops.push_back(loop);
    }
    std::sort(loops.begin(), loops.end());
    return loops;
}

// A 3-by-3 grid's four cells, one colour each, as quad strips (one per column of cells, its
// vertex pairs side by side), as four indices a cell (a, b, c, d round it) and as the surface
// highlight hands them over (d, a, c, b, one strip each): the same polygons in the same colours.
// A non-finite vertex takes its cell with it in each.
TEST_F(SvgWriter, TheSameQuadsAsQuadStripsOrFourIndicesEachDrawTheSamePolygons) {
    std::vector<std::array<double, 3>> grid;  // vertex (i, j) is number i + 3j
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            grid.push_back({0.1 + 0.4 * j, 0.1 + 0.4 * i + 0.05 * j, 0.1 * i + 0.2 * j});
    grid[8][2] = NAN;
    auto v = [](int i, int j) { return static_cast<double>(1 + i + 3 * j); };
    std::vector<double> strips, plain, handedOver;  // in the cells' order: down each column of cells
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 3; ++i) strips.insert(strips.end(), {v(i, j), v(i, j + 1)});
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i) {
            const double a = v(i, j), b = v(i, j + 1), c = v(i + 1, j + 1), d = v(i + 1, j);
            plain.insert(plain.end(), {a, b, c, d});
            handedOver.insert(handedOver.end(), {d, a, c, b});
        }
    auto draw = [&](const std::vector<double>& indices, std::vector<double> starts) {
        const tlox::COSInterfacePtr root = gq::createSceneNode("Group");
        Quadrilateral& q = part<Quadrilateral>(child(root, "Quadrilateral", "mesh"));
        q.setVertexData(PrimitiveVertexData(points(grid).get()), PrivateClient);
        q.setVertexIndices(PrimitiveIndexData(row<double>(zqDOUBLE_CLASS, indices).get()), PrivateClient);
        if (!starts.empty())
            q.setStripData(PrimitiveStripData(row<double>(zqDOUBLE_CLASS, starts).get()), PrivateClient);
        const std::vector<std::uint8_t> colours{200, 0, 0, 255, 0, 200, 0, 255, 0, 0, 200, 255, 9, 9, 9, 255};
        q.setColorData(PrimitiveColorData(row<std::uint8_t>(zqUINT8_CLASS, colours, 4).get()), PrivateClient);
        q.setColorBinding(DataBinding::discrete, PrivateClient);
        return gq::svg::renderScene(root, {100, 100, -37.5, 30});
    };
    const std::string asStrips = draw(strips, {1, 7, 13});
    const std::string asFours = draw(plain, {});
    EXPECT_EQ(asStrips, asFours);
    EXPECT_EQ(count(asFours, "class=\"Quadrilateral\""), 3u);
    EXPECT_EQ(quadLoops(draw(handedOver, {1, 5, 9, 13, 17})), quadLoops(asFours));
}

TEST_F(SvgWriter, NumbersOutsideTheirRangeDrawNothingAndReadNothingPastTheData) {
    const tlox::COSInterfacePtr root = gq::createSceneNode("Group");
    const tlox::COSInterfacePtr strip = child(root, "LineStrip", "strip");
    LineStrip& s = part<LineStrip>(strip);
    s.vertexData = PrimitiveVertexData(points({{0, 0, 0}, {1, 1, 0}}).get());
    s.vertexIndices = PrimitiveIndexData(row<double>(zqDOUBLE_CLASS, {1, 1e300, 2, 3, 0, 2, 1}).get());
    s.colorData = PrimitiveColorData(row<std::uint8_t>(zqUINT8_CLASS, {1, 2}, 2).get());  // two rows: no colour
    s.colorBinding = DataBinding::object;
    const tlox::COSInterfacePtr marker = child(root, "Marker", "marker");
    Marker& m = part<Marker>(marker);
    m.vertexData = PrimitiveVertexData(points({{0.5, 0.5, 0}}).get());
    m.style = static_cast<MarkerStyle>(99);
    m.edgeColorData = PrimitiveColorData(rgba(0, 0, 0, 255).get());
    m.edgeColorBinding = DataBinding::object;
    EXPECT_EQ(gq::svg::renderScene(root).find("class="), std::string::npos);

    s.colorData = PrimitiveColorData(rgba(0, 0, 0, 255).get());
    const std::string svg = gq::svg::renderScene(root, {10, 10});
    EXPECT_EQ(count(svg, "class=\"LineStrip\""), 1u);  // only the run 2, 1 names vertices that exist
    at(svg, "points=\"10.00,0.00 0.00,10.00\"");
}

}  // namespace
}  // namespace testing_support
