// Fuzzes the surface brushing overlay's update over a surface whose X, Y, Z and BrushData are
// arrays of every class and shape (NaN, infinities, sizes that fit no grid or another one), drawn
// by the surface's renderer with faces, edges or markers, on a canvas that shows faces or not:
// nothing may read outside an array or a mask, every index a highlight holds stays within the
// anchor's vertices, the outline comes with the quads only, and the overlay and its highlights
// go with their last holder once the surface has gone.
#include <cstdint>
#include <vector>

#include "chart/mixins/SurfaceBrushable/SurfaceBrushable.h"
#include "chart/objects/SurfaceBrushing/SurfaceBrushing.h"
#include "host/foundation/Exception.h"
#include "host/foundation/vrk/Detail.h"
#include "host/gqscene/Canvas.h"
#include "host/gqscene/Geometry.h"
#include "host/gqscene/Marker.h"
#include "host/gqscene/SceneClient.h"
#include "host/gqscene/UpdateState.h"
#include "host/gqscene/WorldClasses.h"
#include "host/tlox/COSClient.h"
#include "host/tlox/COSObject.h"
#include "host/tlox/COSWeakInterfacePtr.h"
#include "host/tlox/ObjectManager.h"
#include "tests/fuzz/FuzzedArrays.h"
#include "tests/fuzz/HostRecords.h"

namespace {

namespace gd = graphics::datatype;
namespace world = graphics::primitive::world;
using graphics::chart::interaction::SurfaceBrushing;
using graphics::chart::mixin::SurfaceBrushable;

void check(bool condition) {
    if (!condition) __builtin_trap();
}

template <class Part>
Part* partOf(const tlox::COSInterfacePtr& object) {
    return static_cast<Part*>(gq::partOfLiveObject(object, tlox::internal::makeInterned(Part::kClassName)));
}

// Every index of `indices` is a vertex of `vertices` (1-based).
void checkWithin(const zqArray* indices, std::size_t vertices) {
    if (!indices) return;
    check(zqGetClassID(indices) == zqUINT32_CLASS);
    const auto* k = static_cast<const std::uint32_t*>(zqGetData(indices));
    for (std::size_t e = 0; e < zqGetNumberOfElements(indices); ++e) check(k[e] >= 1 && k[e] <= vertices);
}

std::size_t columnsOf(const gd::ArrayBase& v) {
    const zqArray* a = v.getPtr();
    return a ? zqGetN(a) : 0;
}

void brushSurface(fuzzing::ByteStream& in) {
    matrix::unique_array made(omConstructObjectWithClient(graphics::chart::mixin::getSurfaceBrushableClass(),
                                                          0, nullptr, COSGetPublicClient()));
    tlox::COSInterfacePtr surface = omGetArrayElement(made.get(), 0);
    made.reset();
    SurfaceBrushable& s = *graphics::chart::mixin::lookupSurfaceBrushableInstance(surface);
    std::vector<tlox::COSInterfacePtr> drawn = {s.getBrushHandles()};  // the overlay and its highlights
    SurfaceBrushing& overlay = *static_cast<SurfaceBrushing*>(chart::framework::libraryObjectOf(
        drawn[0].get(), graphics::chart::interaction::findSurfaceBrushingClass()));

    s.XDataCache = gd::SurfaceXYData(fuzzing::nextArray(in, 6).get());
    s.YDataCache = gd::SurfaceXYData(fuzzing::nextArray(in, 6).get());
    s.ZDataCache = gd::NumericMatrix(fuzzing::nextArray(in, 6).get());
    s.BrushData_I = gd::NumericMatrix(fuzzing::nextArray(in, 6).get());
    const std::uint8_t settings = in.byte();
    if (settings & 1) s.setFaceColor(gd::MeshColor(gd::MeshColor::Style::none), gd::PrivateClient);
    if (settings & 2) s.setFaceColor(gd::MeshColor(gd::MeshColor::Style::interp), gd::PrivateClient);
    if (settings & 4) s.setEdgeColor(gd::MeshColor(gd::MeshColor::Style::none), gd::PrivateClient);
    if (settings & 8) s.setMarker(gd::MarkerStyle::circle, gd::PrivateClient);
    tlox::COSInterfacePtr canvas;
    if (settings & 16) {
        canvas = tlox::createObject(graphics::primitive::canvas::Canvas::getClassInstance());
        partOf<graphics::primitive::canvas::Canvas>(canvas)->setSupportsFaceOffset(settings & 32);
        gq::asGroup(canvas)->addChild(surface);
    }

    gq::SceneClient client;
    gq::UpdateState state;
    try {
        s.doUpdate(client, state);
        // The Face's vertices replaced by any others: the highlights must not index past them.
        if (auto* face = partOf<world::Geometry>(s.getFace()); face && (settings & 64))
            face->setVertexData(gd::PrimitiveVertexData(fuzzing::nextArray(in, 6).get()), gd::PrivateClient);
        overlay.doUpdate(client, state);
    } catch (const foundation::core::except::IMsgIDException&) {
        // bad data answered with the system's identifiers; an error without one ends the run
    }

    for (const matrix::unique_array* holder :
         {&overlay.faceHighlight, &overlay.outlineHighlight, &overlay.markerHighlight})
        if (*holder) drawn.push_back(omGetArrayElement(holder->get(), 0));
    check(!overlay.faceHighlight == !overlay.outlineHighlight);
    if (const auto* quad = partOf<world::Geometry>(drawn.size() > 1 ? drawn[1] : tlox::COSInterfacePtr());
        quad && overlay.faceHighlight) {
        const auto* outline = partOf<world::Geometry>(omGetArrayElement(overlay.outlineHighlight.get(), 0));
        check(quad->getVertexIndices().getPtr() && outline);
        checkWithin(quad->getVertexIndices().getPtr(), columnsOf(quad->getVertexData()));
        checkWithin(outline->getVertexIndices().getPtr(), columnsOf(outline->getVertexData()));
    }
    if (overlay.markerHighlight) {
        const auto* marker = partOf<world::Marker>(omGetArrayElement(overlay.markerHighlight.get(), 0));
        check(marker && marker->getVertexIndices().getPtr());
        checkWithin(marker->getVertexIndices().getPtr(), columnsOf(marker->getVertexData()));
    }

    // The surface goes and lets go of its overlay: held here, the overlay lives on without a
    // parent, its highlights with it; once it is let go, all of them are freed.
    if (canvas) gq::asGroup(canvas)->removeChild(surface);
    surface->deleteObject(nullptr);
    surface.reset();
    check(!drawn[0]->isDeleted() && !drawn[0]->getParent());
    const std::vector<tlox::COSWeakInterfacePtr> watched(drawn.begin(), drawn.end());
    drawn.clear();
    for (const tlox::COSWeakInterfacePtr& object : watched) check(object.expired());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static host::Context context;
    context.makeCurrent();
    static const bool registered = [] {
        gq::registerSceneClasses();
        graphics::chart::mixin::registerSurfaceBrushableClass();
        graphics::chart::interaction::registerSurfaceBrushingClass();
        return true;
    }();
    (void)registered;
    const fuzzing::ForgetHostRecords forget;
    fuzzing::ByteStream in(data, size);
    brushSurface(in);
    return 0;
}
