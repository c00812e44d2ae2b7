// The nearest ancestor of a scene object that is of a given class.
#include "host/gqutils/Ancestor.h"

#include "host/gqscene/SceneNode.h"

namespace gqutils {

tlox::COSInterfacePtr getAncestor(const tlox::COSInterfacePtr& object, tlox::COSClass* cls, bool includeSelf) {
    using graphics::primitive::world::SceneNode;
    const SceneNode* node = gq::asSceneNode(object);
    if (!cls || !node) return {};
    tlox::COSInterfacePtr candidate = includeSelf ? object : node->getParent();
    while (const SceneNode* at = gq::asSceneNode(candidate)) {
        if (tlox::COSClass* c = candidate->getClass(); c && c->isA(cls->getName())) return candidate;
        candidate = at->getParent();
    }
    return {};
}

}  // namespace gqutils
