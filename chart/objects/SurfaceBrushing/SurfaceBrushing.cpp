// The surface's brushing overlay: its class table, the removal of its highlights, its two
// methods, its lookups and its registration (its hooks are BrushOverlay's).
#include "chart/objects/SurfaceBrushing/SurfaceBrushing.h"

namespace graphics::chart::interaction {
namespace {

namespace fw = ::chart::framework;
using T = SurfaceBrushing;

// Publishes the overlay's two hidden methods in a class table that definition() hands to the
// framework, and clears what an update drew. The three holders and their listeners are the state
// shared with doUpdate, which empties them first and then refills those it needs.
const fw::ClassDef<T> kSurfaceBrushing =
    brushOverlayClass<T, "SurfaceBrushing">()
        .method<&T::rendererChanged>("rendererChanged", fw::hidden, fw::placeholderDescription)
        .method<&T::getBrushPrimitivesForTesting>("getBrushPrimitivesForTesting", fw::hidden,
                                                  fw::placeholderDescription, fw::outputs{"any"});

}  // namespace

const fw::ClassDescription& SurfaceBrushing::definition() {
    return kSurfaceBrushing;
}

// Every update starts here, the first one included, so the holders may still be empty; an update
// that failed partway leaves its recorded highlights for this call.
void SurfaceBrushing::destroyBrushPrimitives() {
    tlox::COSClient* client = classClient();
    removeBrushPrimitives(faceHighlight, std::span(&faceHitListener, 1), client);
    removeBrushPrimitives(markerHighlight, std::span(&markerHitListener, 1), client);
    removeBrushPrimitives(outlineHighlight, std::span(&outlineHitListener, 1), client);
}

zqArray* SurfaceBrushing::getBrushPrimitivesForTesting() {
    return brushPrimitivesCell(faceHighlight.get(), markerHighlight.get());
}

void SurfaceBrushing::rendererChanged() {
    setDirty(false);
}

// The class is looked up on each call, so it follows the context current then and may be null.
graphics::primitive::world::SceneNode* asSurfaceBrushing(const tlox::COSInterfacePtr& object) {
    return overlayNode(object, findSurfaceBrushingClass());
}

tlox::COSClass* findSurfaceBrushingClass() {
    return fw::getClassPtr<SurfaceBrushing>();
}

fw::ClassInfo<SurfaceBrushing>* getSurfaceBrushingClassInfo() {
    return fw::getClassInfo<SurfaceBrushing>();
}

void registerSurfaceBrushingClass() {
    fw::registerClass<SurfaceBrushing>();
}

}  // namespace graphics::chart::interaction
