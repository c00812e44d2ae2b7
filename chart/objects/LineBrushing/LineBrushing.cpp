// The line series' brushing overlay: its class table, its holders' reset and removal, its
// testing method, its lookups and its registration (its hooks are BrushOverlay's).
#include "chart/objects/LineBrushing/LineBrushing.h"

#include "host/gqutils/BaseObjectCOSInfo.h"

namespace graphics::chart::interaction {
namespace {

namespace fw = ::chart::framework;
using T = LineBrushing;

const fw::ClassDef<T> kLineBrushing =
    brushOverlayClass<T, "LineBrushing">().method<&T::getBrushPrimitivesForTesting>(
        "getBrushPrimitivesForTesting", fw::hidden, fw::placeholderDescription, fw::outputs{"any"});

// The client of the line series' class info: the Line's class is found by name in its package
// (which a lookup does not register), so that the overlay needs nothing of the Line's own code.
// Null where it cannot be found.
tlox::COSClient* lineClassClient() {
    if (!foundation::vrk::Detail::isRequiredContextActive()) return nullptr;
    tlox::COSPackage* package =
        tlox::COSPackage::getNamespace(tlox::internal::makeInterned("vextal.graphics.chart.primitive"));
    if (!package) return nullptr;
    const tlox::COSClassPtr line = package->findClass(tlox::internal::makeInterned("Line"), 0);
    tlox::COSClass* cls = tlox::COSClassPtrHelper::getObject(line);
    auto* info = cls ? dynamic_cast<gqutils::BaseObjectCOSInfo*>(cls->getClassInfo()) : nullptr;
    return info ? info->getClient() : nullptr;
}

}  // namespace

const fw::ClassDescription& LineBrushing::definition() {
    return kLineBrushing;
}

void LineBrushing::destroyBrushPrimitives() {
    tlox::COSClient* lineClient = lineClassClient();
    tlox::COSClient* client = lineClient ? lineClient : classClient();
    removeBrushPrimitives(brushStrips, stripHitListeners, client);
    removeBrushPrimitives(brushMarkers, markerHitListeners, client);
    stripHitListeners.clear();
    markerHitListeners.clear();
}

zqArray* LineBrushing::getBrushPrimitivesForTesting() {
    return brushPrimitivesCell(brushStrips.get(), brushMarkers.get());
}

graphics::primitive::world::SceneNode* asLineBrushing(const tlox::COSInterfacePtr& object) {
    return overlayNode(object, findLineBrushingClass());
}

tlox::COSClass* findLineBrushingClass() {
    return fw::getClassPtr<LineBrushing>();
}

fw::ClassInfo<LineBrushing>* getLineBrushingClassInfo() {
    return fw::getClassInfo<LineBrushing>();
}

void registerLineBrushingClass() {
    fw::registerClass<LineBrushing>();
}

}  // namespace graphics::chart::interaction
