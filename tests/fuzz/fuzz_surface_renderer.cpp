// Fuzzes the shared surface renderer over a test surface whose data are arrays of every class
// and shape (X, Y and Z that fit a grid or not, colour and alpha data of any size, NaN and
// infinities) and whose settings take any value in their range: nothing may read outside an
// array, the children present are the ones the settings need, the Face's quads stay within its
// vertices, and the legend icon is one object.
#include <cstdint>

#include "host/foundation/vrk/Detail.h"
#include "host/gqscene/Quadrilateral.h"
#include "tests/fuzz/FuzzedArrays.h"
#include "tests/fuzz/HostRecords.h"
#include "tests/support/TestSurfaceProxy.h"

namespace {

using namespace graphics::datatype;

void check(bool condition) {
    if (!condition) __builtin_trap();
}

template <class E>
E anyOf(fuzzing::ByteStream& in, int count) {
    return static_cast<E>(in.byte() % count);
}

MeshColor meshColour(fuzzing::ByteStream& in) {
    const int style = in.byte() % 5;
    return style == 4 ? MeshColor(0.5, 0.25, 1.0) : MeshColor(static_cast<MeshColor::Style>(style));
}

void drawSurface(fuzzing::ByteStream& in) {
    testing_support::TestSurface s;
    s.x = fuzzing::nextArray(in, 8);
    s.y = fuzzing::nextArray(in, 8);
    s.z = fuzzing::nextArray(in, 8);
    if (in.byte() % 2) s.c = fuzzing::nextArray(in, 8);
    if (in.byte() % 2) s.alpha = fuzzing::nextArray(in, 8);
    s.faceColor = meshColour(in);
    s.edgeColor = meshColour(in);
    s.faceAlpha = in.byte() % 2 ? MeshAlpha(0.5) : MeshAlpha(anyOf<MeshAlpha::Style>(in, 4));
    s.cdataMapping = anyOf<CDataMapping>(in, 2);
    s.alphaMapping = anyOf<AlphaDataMapping>(in, 3);
    s.lineStyle = anyOf<LineStyle>(in, 5);
    s.meshStyle = anyOf<MeshStyle>(in, 3);
    s.marker = anyOf<MarkerStyle>(in, 16);
    s.markerFaceColor = MarkerColor(anyOf<MarkerColor::Style>(in, 4));
    s.markerEdgeColor = MarkerColor(anyOf<MarkerColor::Style>(in, 4));
    // The surface's normals are those of its data; data of another class give none to light by.
    s.faceLighting = s.z && zqIsNumeric(s.z.get()) && !zqIsComplex(s.z.get()) ? anyOf<Lighting>(in, 3) : Lighting::none;
    s.edgeLighting = s.faceLighting;
    try {
        s.update();
    } catch (const gui_objects::InvalidArrayException&) {
        return;  // the test surface's normals of X or Y of another class (the host's own error)
    }
    if (s.getFace()) {
        check(!s.faceColor.isNone());
        const auto& quad = s.child<graphics::primitive::world::Quadrilateral>("Face");
        const std::size_t vertices = zqGetN(quad.getVertexData().getPtr());
        const zqArray* quads = quad.getVertexIndices().getPtr();
        const auto* q = static_cast<const std::uint32_t*>(zqGetData(quads));
        for (std::size_t k = 0; k < zqGetNumberOfElements(quads); ++k) check(q[k] >= 1 && q[k] <= vertices);
    }
    if (s.getMarkerHandle()) check(s.marker != MarkerStyle::none);
    const matrix::unique_array icon(gq::surface_impl::getLegendGraphic(s));
    check(zqGetNumberOfElements(icon.get()) == 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static host::Context context;
    context.makeCurrent();
    const fuzzing::ForgetHostRecords forget;
    fuzzing::ByteStream in(data, size);
    drawSurface(in);
    return 0;
}
