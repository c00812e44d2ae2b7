// The overlay cast and the routines on the primitive holders of the brushing overlays.
#include "chart/objects/BrushOverlay/BrushOverlay.h"

#include "host/tlox/ObjectManager.h"

namespace graphics::chart::interaction {

// Checks what an overlay handle points to, removes the highlight primitives a holder names, and
// packs two holders into one cell. The cast rules out null and deleted objects before it asks for
// the class, and matches by class name.
graphics::primitive::world::SceneNode* overlayNode(const tlox::COSInterfacePtr& object, tlox::COSClass* overlayClass) {
    if (!overlayClass || !object || object->isDeleted()) return nullptr;
    tlox::COSClass* cls = object->getClass();
    return cls && cls->isA(overlayClass->getName()) ? gq::asSceneNode(object) : nullptr;
}

void removeBrushPrimitives(matrix::unique_array& holder, std::span<HitListener> listeners,
                           tlox::COSClient* client) {
    for (HitListener& listener : listeners) {
        // Listeners go first, so none is still attached when its primitive is deleted below.
        if (listener) listener->detach();
        listener.reset();
    }
    if (const zqArray* held = holder.get(); held && omIsTLOX(held))
        for (zqIndex i = 0, n = zqGetNumberOfElements(held); i < n; ++i)
            if (const tlox::COSInterfacePtr primitive = omGetArrayElement(held, i);
                primitive && !primitive->isDeleted())
                primitive->deleteObject(client);
    // Freed only after the loop, because held points into this array.
    holder.reset();
}

zqArray* brushPrimitivesCell(const zqArray* first, const zqArray* second) {
    matrix::unique_array cell(zqCreateCellMatrix(2, 1));
    // Copying leaves each holder with its owner, while the caller receives the cell.
    if (first) zqSetCell(cell.get(), 0, zqCreateSharedDataCopy(first));
    if (second) zqSetCell(cell.get(), 1, zqCreateSharedDataCopy(second));
    return cell.release();
}

}  // namespace graphics::chart::interaction
