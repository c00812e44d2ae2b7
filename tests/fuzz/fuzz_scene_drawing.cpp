// Fuzzes what the host draws and the surface grid it draws from: strips, markers, quads (with a
// texture) and a highlight holding arrays of every class and shape (NaN, infinities, indices out
// of range, colour data of any size, enumerations out of their range), seen from any direction;
// and the quads and non-finite marks of grids whose masks may have any size. Nothing may read
// outside an array or a mask: the quads' numbers stay within the grid, and a mask of the wrong
// size is left as it was.
#include <cstdint>

#include "host/foundation/vrk/Detail.h"
#include "host/gqscene/LineStrip.h"
#include "host/gqscene/ListOfPointsHighlight.h"
#include "host/gqscene/Marker.h"
#include "host/gqscene/Quadrilateral.h"
#include "host/gqscene/SurfaceGrid.h"
#include "host/gqscene/SvgWriter.h"
#include "host/gqscene/Texture.h"
#include "host/gqscene/WorldClasses.h"
#include "host/tlox/ObjectManager.h"
#include "tests/fuzz/FuzzedArrays.h"
#include "tests/fuzz/HostRecords.h"

namespace {

using namespace graphics::primitive::world;
using namespace graphics::datatype;

void check(bool condition) {
    if (!condition) __builtin_trap();
}

template <class T>
T& part(const tlox::COSInterfacePtr& object) {
    return *static_cast<T*>(gq::partOfLiveObject(object, tlox::internal::makeInterned(T::kClassName)));
}

template <class E>
E anyValue(fuzzing::ByteStream& in) {
    return static_cast<E>(in.byte() % 20);  // past the last value too
}

template <class V>
V arrayValue(fuzzing::ByteStream& in) {
    const matrix::unique_array a = fuzzing::nextArray(in, 10);
    return V(a.get());
}

void fillGeometry(Geometry& g, fuzzing::ByteStream& in) {
    g.vertexData = arrayValue<PrimitiveVertexData>(in);
    g.stripData = arrayValue<PrimitiveStripData>(in);
    g.vertexIndices = arrayValue<PrimitiveIndexData>(in);
    g.colorData = arrayValue<PrimitiveColorData>(in);
    g.colorType = anyValue<ColorType>(in);
    g.colorBinding = anyValue<DataBinding>(in);
}

void drawScene(fuzzing::ByteStream& in) {
    const tlox::COSInterfacePtr root = gq::createSceneNode("Group");
    const tlox::COSInterfacePtr strip = gq::createSceneNode("LineStrip");
    const tlox::COSInterfacePtr quad = gq::createSceneNode("Quadrilateral");
    const tlox::COSInterfacePtr marker = gq::createSceneNode("Marker");
    const tlox::COSInterfacePtr texture = gq::createSceneNode("Texture");
    const tlox::COSInterfacePtr highlight =
        tlox::createObject(graphics::interactor::ListOfPointsHighlight::getClassInstance());
    for (const auto& child : {strip, quad, marker, highlight}) gq::asGroup(root)->addChild(child);

    LineStrip& s = part<LineStrip>(strip);
    fillGeometry(s, in);
    s.lineStyle = anyValue<LineStyle>(in);
    s.lineJoin = anyValue<LineJoin>(in);
    s.lineWidth = Positive(in.number());
    Quadrilateral& q = part<Quadrilateral>(quad);
    fillGeometry(q, in);
    q.faceOffsetFactor = in.number();
    q.faceOffsetBias = in.number();
    if (in.byte() % 2) q.texture.reset(omCreateTLOXScalar(in.byte() % 2 ? texture : strip));
    Texture& t = part<Texture>(texture);
    t.cdata = arrayValue<TextureColorData>(in);
    t.alphaDataMapping = anyValue<AlphaDataMapping>(in);
    Marker& m = part<Marker>(marker);
    m.vertexData = arrayValue<PrimitiveVertexData>(in);
    m.vertexIndices = arrayValue<PrimitiveIndexData>(in);
    m.style = anyValue<MarkerStyle>(in);
    m.size = arrayValue<PositiveVectorData>(in);
    m.sizeBinding = anyValue<DataBinding>(in);
    m.edgeColorData = arrayValue<PrimitiveColorData>(in);
    m.edgeColorBinding = anyValue<DataBinding>(in);
    m.faceColorData = arrayValue<PrimitiveColorData>(in);
    m.faceColorType = anyValue<ColorType>(in);
    m.faceColorBinding = anyValue<DataBinding>(in);
    part<graphics::interactor::ListOfPointsHighlight>(highlight).vertexData = arrayValue<PrimitiveVertexData>(in);

    gq::svg::View view;
    view.width = in.byte();
    view.height = in.byte();
    if (in.byte() % 2) {
        view.azimuth = in.number();
        view.elevation = in.number();
    }
    const std::string svg = gq::svg::renderScene(root, view);
    check(svg.rfind("</svg>\n") == svg.size() - 7);
}

void gridQuadsAndMarks(fuzzing::ByteStream& in) {
    const std::size_t m = in.byte() % 12, n = in.byte() % 12;
    const std::size_t bits = in.byte() % 3 ? m * n : in.byte() % 150;
    gq::VertexMask mask(bits);
    for (std::size_t k = 0; k < bits && !in.empty(); k += 1 + in.byte() % 8) mask.set(k);
    gq::surface_utils::NanHandler handler;
    handler.setVertexMask(mask, m, n);
    const std::vector<std::uint32_t> quads = gq::surface_utils::createQuadVertexIndices(m, n, handler);
    check(quads.size() % 4 == 0);
    check(quads.size() <= 4 * (m ? m - 1 : 0) * (n ? n - 1 : 0));
    for (std::uint32_t k : quads) check(k >= 1 && k <= m * n && !mask.test(k - 1));

    const matrix::unique_array values = fuzzing::nextArray(in, 12);
    gq::VertexMask marks = mask;
    const bool marked = gq::FindNonFinites(marks, values.get());
    check(marks.size() == mask.size());
    check((mask & ~marks).none());  // marks only add
    if (!marked) check(marks == mask);
    if (marked) check(values && zqGetNumberOfElements(values.get()) == mask.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static host::Context context;
    context.makeCurrent();
    const fuzzing::ForgetHostRecords forget;
    fuzzing::ByteStream in(data, size);
    if (in.byte() % 2)
        drawScene(in);
    else
        gridQuadsAndMarks(in);
    return 0;
}
