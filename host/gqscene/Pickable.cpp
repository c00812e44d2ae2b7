// The host mixin Pickable.
#include "host/gqscene/Pickable.h"

#include "host/gqscene/SceneNode.h"

namespace graphics::mixin {

// Keeps the picking flag on the scene node behind the host reference, not in the mixin. Without
// such a node a set changes no flag but is still recorded, and the query answers false.
void Pickable::setPickable(bool on) {
    if (primitive::world::SceneNode* node = gq::asSceneNode(getCOSReference())) node->pickable = on;
    operationRan("setPickable", on ? "on" : "off");
}

bool Pickable::isPickable() const {
    const primitive::world::SceneNode* node = gq::asSceneNode(getCOSReference());
    return node && node->pickable;
}

Pickable* Pickable::of(const tlox::COSInterfacePtr& object) {
    tlox::COSClass* cls = getClassInstance();
    return cls ? static_cast<Pickable*>(gq::partOfLiveObject(object, cls->getName())) : nullptr;
}

}  // namespace graphics::mixin
