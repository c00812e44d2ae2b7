// The update of the surface brushing overlay: after every update of its surface it draws the
// surface's brushed vertices anew, over the vertex data the surface's renderer gave its Face
// (else its AlongEdge, else its MarkerHandle), which hold the grid's m*n vertices in vertex order.
#include <cstdint>

#include "chart/brushing/BrushBytes.h"
#include "chart/brushing/BrushColors.h"
#include "chart/brushing/BrushingMessages.h"
#include "chart/brushing/NodeCanvas.h"
#include "chart/brushing/SurfaceGridMask.h"
#include "chart/framework/ClassLookup.h"
#include "chart/mixins/SurfaceBrushable/SurfaceBrushable.h"
#include "chart/objects/SurfaceBrushing/BrushHighlights.h"
#include "chart/objects/SurfaceBrushing/BrushedVertices.h"
#include "chart/objects/SurfaceBrushing/QuadrilateralCast.h"
#include "chart/objects/SurfaceBrushing/SurfaceBrushing.h"
#include "host/gqscene/Geometry.h"
#include "host/gqscene/Marker.h"
#include "host/gqscene/SurfaceGrid.h"
#include "host/tlox/ObjectManager.h"

namespace graphics::chart::interaction {
namespace {

namespace gd = graphics::datatype;
namespace world = graphics::primitive::world;
using graphics::chart::mixin::SurfaceBrushable;

template <class Primitive>
Primitive* nativeOf(const tlox::COSInterfacePtr& object) {
    return static_cast<Primitive*>(
        ::chart::framework::libraryObjectOf(object.get(), Primitive::getClassInstance()));
}

std::uint32_t* uint32Data(const matrix::unique_array& a) {
    return static_cast<std::uint32_t*>(zqGetData(a.get()));
}

// 1, 1 + size, 1 + 2*size, ..., 1 + count*size: where each of `count` runs of `size` indices
// starts, then one past the last. The values grow, so the last one fitting 32 bits says all do.
matrix::unique_array runStarts(std::size_t count, std::size_t size) {
    const std::uint32_t last = ::chart::sizeTo32OrThrow(1 + static_cast<std::uint64_t>(count) * size);
    matrix::unique_array starts(zqCreateNumericMatrix(1, count + 1, zqUINT32_CLASS, zqREAL));
    std::uint32_t* out = uint32Data(starts);
    for (std::size_t t = 0; t < count; ++t) out[t] = static_cast<std::uint32_t>(1 + t * size);
    out[count] = last;
    return starts;
}

// The closed loop a, b, c, d, a round each quad (a, b, c, d).
matrix::unique_array outlineLoops(const std::uint32_t* quads, std::size_t count) {
    matrix::unique_array loops(zqCreateNumericMatrix(1, 5 * count, zqUINT32_CLASS, zqREAL));
    std::uint32_t* out = uint32Data(loops);
    for (std::size_t t = 0; t < count; ++t, quads += 4, out += 5) {
        out[0] = quads[0], out[1] = quads[1], out[2] = quads[2], out[3] = quads[3], out[4] = quads[0];
    }
    return loops;
}

// (a, b, c, d) becomes (d, a, c, b): the corner order of the quads of an indexed Face.
void orderAsIndexedFace(std::uint32_t* quads, std::size_t count) {
    for (std::size_t t = 0; t < count; ++t, quads += 4) {
        const std::uint32_t a = quads[0], b = quads[1], c = quads[2], d = quads[3];
        quads[0] = d, quads[1] = a, quads[2] = c, quads[3] = b;
    }
}

// The quads of the fully brushed cells whose corners `faces` leaves visible, on the face
// highlight and as loops on its outline; the highlight's colours and normals follow the Face's.
void drawBrushedCells(const tlox::COSInterfacePtr& face, const tlox::COSInterfacePtr& outline,
                      const SurfaceBrushable& surface, const BrushAnchor& anchor, const Rgba& color,
                      const gq::surface_utils::NanHandler& faces) {
    world::Geometry* quad = nativeOf<world::Geometry>(face);
    world::Geometry* loops = nativeOf<world::Geometry>(outline);
    if (!quad || !loops) return;
    const matrix::unique_array quads(
        gq::surface_utils::createQuadVertexIndexArray(faces.rows(), faces.cols(), faces));
    const std::size_t count = zqGetNumberOfElements(quads.get()) / 4;
    std::uint32_t* corners = uint32Data(quads);

    loops->setVertexIndices(gd::PrimitiveIndexData(outlineLoops(corners, count).get()), gd::PrivateClient);
    loops->setStripData(gd::PrimitiveStripData(runStarts(count, 5).get()), gd::PrivateClient);

    const world::Quadrilateral* surfaceFace = asQuadrilateral(surface.getFace());
    const bool indexed = surfaceFace && !gd::ArrayBase::isEmpty(surfaceFace->getVertexIndices().getPtr());
    if (indexed) {
        quad->setStripData(gd::PrimitiveStripData(runStarts(count, 4).get()), gd::PrivateClient);
        orderAsIndexedFace(corners, count);
    } else {
        quad->setStripData(gd::PrimitiveStripData(), gd::PrivateClient);
    }
    quad->setVertexIndices(gd::PrimitiveIndexData(quads.get()), gd::PrivateClient);
    setBrushColorData(face, color, *anchor.vertexData, anchor.faceColorBinding, count);
    setBrushNormals(face, surfaceFace ? surfaceFace->getNormalBinding() : gd::DataBinding::none,
                    *anchor.vertexData, count);
}

}  // namespace

void SurfaceBrushing::doUpdate(gq::SceneClient&, gq::UpdateState&) {
    destroyBrushPrimitives();
    const tlox::COSInterfacePtr parent = getParent();
    const SurfaceBrushable* surface = graphics::chart::mixin::lookupSurfaceBrushableInstance(parent);
    if (!surface || !surface->getVisible()) return;
    const zqArray* brushData = surface->getBrushData().getPtr();
    if (gd::ArrayBase::isEmpty(brushData)) return;
    const zqArray* z = surface->getZData().getPtr();
    if (!z || zqGetM(brushData) != zqGetM(z) || zqGetN(brushData) != zqGetN(z))
        ::chart::throwBrushSizeError();
    const std::size_t m = zqGetM(z), n = zqGetN(z);

    const matrix::unique_array bytes = ::chart::brushDataToUint8(brushData);
    const auto* brushed = static_cast<const std::uint8_t*>(zqGetData(bytes.get()));
    Rgba color{0, 0, 0, 255};
    {
        const ::chart::FigureBrushStyleMap styleMap = ::chart::getFigureBrushStyleMap(parent);
        ::chart::getBrushColor(brushed, m * n, styleMap.get(), color.data());
    }
    const bool facesNotShown = ::chart::checkNodeCanvas(parent);

    const BrushAnchor anchor = readBrushAnchor(parent);
    if (!anchor.vertexData) return;
    // The highlights index the anchor's vertices by vertex number: anything but the grid's m*n
    // vertices would have them read past (or beside) the data.
    const zqArray* vertices = anchor.vertexData->getPtr();
    if (!vertices || zqGetN(vertices) != m * n) return;
    const bool noFaces = facesNotShown || anchor.noFace;

    // The grid's masks cover Z's vertices only when X and Y give Z's own shape.
    const ::chart::SurfaceGridMask grid =
        ::chart::makeSurfaceGridMask(surface->getXDataCache().getPtr(), surface->getYDataCache().getPtr(),
                                     surface->getZDataCache().getPtr());
    const gq::VertexMask& hidden = grid.nanHandler.getVertexMask();
    if (grid.rows != m || grid.cols != n || hidden.size() != m * n) return;

    BrushedVertices drawn = classifyBrushedVertices(brushed, m, n, noFaces, hidden);
    const bool drawFaces = !noFaces && drawn.faceCount >= 4;
    if (!drawFaces && drawn.pointCount == 0) return;

    // Each highlight is recorded with its listener as it is made, so that whatever fails later
    // leaves it for the next update (or the overlay's end) to remove.
    const tlox::COSInterfacePtr self = getCOSReference();
    const matrix::unique_array overlayHolder(omCreateTLOXScalar(self));
    tlox::COSInterfacePtr face, outline, marker;
    if (drawFaces) {
        face = createFaceHighlight(self, overlayHolder.get(), anchor, color, faceHighlight, faceHitListener);
        outline = createOutlineHighlight(self, overlayHolder.get(), outlineHighlight, outlineHitListener);
    }
    if (drawn.pointCount > 0)
        marker = createMarkerHighlight(self, overlayHolder.get(), color, markerHighlight, markerHitListener);
    if (drawFaces) {
        for (const tlox::COSInterfacePtr* highlight : {&face, &outline})
            if (auto* geometry = nativeOf<world::Geometry>(*highlight))
                geometry->setVertexData(*anchor.vertexData, gd::PrivateClient);
    }
    if (auto* points = nativeOf<world::Marker>(marker)) {
        points->setVertexData(*anchor.vertexData, gd::PrivateClient);
        const matrix::unique_array indices(clearBitIndexArray(drawn.pointMask, drawn.pointCount));
        points->setVertexIndices(gd::PrimitiveIndexData(indices.get()), gd::PrivateClient);
    }
    if (drawFaces) {
        gq::surface_utils::NanHandler faces;
        faces.setVertexMask(std::move(drawn.faceMask), m, n);
        drawBrushedCells(face, outline, *surface, anchor, color, faces);
    }
}

}  // namespace graphics::chart::interaction
