// The scene node that holds other nodes.
#include "host/gqscene/Group.h"

#include "host/zq/zqErrors.h"

namespace graphics::primitive::world {

Group::~Group() {
    for (const tlox::COSInterfacePtr& child : children_)
        if (SceneNode* node = gq::asSceneNode(child); node && node->parent_ == this) node->parent_ = nullptr;
}

void Group::addChild(const tlox::COSInterfacePtr& child) {
    SceneNode* node = gq::asSceneNode(child);
    if (!node || node->parent_) zq::raise("VEXTAL:gq", "InvalidChild");
    // A node may not become a child of itself or of its own descendant: the tree stays a tree.
    for (const SceneNode* up = this; up; up = up->parent_)
        if (up == node) zq::raise("VEXTAL:gq", "InvalidChild");
    node->parent_ = this;
    children_.push_back(child);
}

void* Group::partFor(tlox::COSInterned className) {
    static const tlox::COSInterned own = tlox::internal::makeInterned(gq::kGroupClass);
    return className == own ? static_cast<void*>(this) : SceneNode::partFor(className);
}

}  // namespace graphics::primitive::world

namespace gq {

graphics::primitive::world::Group* asGroup(const tlox::COSInterfacePtr& object) {
    static const tlox::COSInterned name = tlox::internal::makeInterned(kGroupClass);
    return static_cast<graphics::primitive::world::Group*>(partOfLiveObject(object, name));
}

}  // namespace gq
