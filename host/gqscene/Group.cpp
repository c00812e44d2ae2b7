// The scene node that holds other nodes.
#include "host/gqscene/Group.h"

#include <algorithm>

#include "host/zq/zqErrors.h"

namespace graphics::primitive::world {

// Keeps a tree of scene nodes in which the child list and each child's parent link must change
// together. A node enters through adoptable, which refuses anything that would close a loop, and
// is taken from its former group before it joins the new one. Groups hear of a departure through
// childLeft, called last, when list and links are settled. On destruction only links that still
// point to this group are cleared, and childLeft is not called.
Group::~Group() {
    for (const tlox::COSInterfacePtr& child : children_)
        if (SceneNode* node = gq::asSceneNode(child); node && node->parent_ == this) node->parent_ = nullptr;
}

// The walk starts at this group itself, so adding a group to itself is refused by the same test as
// adding an ancestor.
SceneNode& Group::adoptable(const tlox::COSInterfacePtr& child) const {
    SceneNode* node = gq::asSceneNode(child);
    if (!node) zq::raise("VEXTAL:gq", "InvalidChild");
    // A node may not become a child of itself or of its own descendant: the tree stays a tree.
    for (const SceneNode* up = this; up; up = up->parent_)
        if (up == node) zq::raise("VEXTAL:gq", "InvalidChild");
    return *node;
}

void Group::addChild(const tlox::COSInterfacePtr& child) {
    SceneNode& node = adoptable(child);
    // Unlike insertChild, this does not move a node: one that already has a parent, even this
    // group, is refused, which also keeps duplicates out.
    if (node.parent_) zq::raise("VEXTAL:gq", "InvalidChild");
    node.parent_ = this;
    children_.push_back(child);
}

void Group::insertChild(const tlox::COSInterfacePtr& child, const tlox::COSInterfacePtr& sibling) {
    SceneNode& node = adoptable(child);
    Group* previous = node.parent_;
    // Must come before the sibling is looked up: when the child is already in this group, erasing
    // it shifts the list. With A, B, C, placing A after B first leaves B, C and then gives B, A,
    // C.
    if (previous) previous->forgetChild(&node);  // `child` keeps the object alive
    auto at = sibling ? std::find(children_.begin(), children_.end(), sibling) : children_.end();
    at = at == children_.end() ? children_.begin() : at + 1;
    node.parent_ = this;
    children_.insert(at, child);
    // A move within the same group is a reordering, not a departure, so it is not announced.
    if (previous && previous != this) previous->childLeft(child);
}

void Group::removeChild(const tlox::COSInterfacePtr& child) {
    const auto at = child ? std::find(children_.begin(), children_.end(), child) : children_.end();
    if (at == children_.end()) return;
    const tlox::COSInterfacePtr leaving = *at;  // the list may hold the last reference
    if (SceneNode* node = gq::asSceneNode(leaving)) node->parent_ = nullptr;
    children_.erase(at);
    childLeft(leaving);
}

void Group::replaceNode(const tlox::COSInterfacePtr& child, const tlox::COSInterfacePtr& replacement) {
    // Recorded before the checks, so a refused replacement shows up as well.
    host::childListCalls().record({"replace", cosObject(), replacement.get(), child.get(), std::string()});
    const auto at = child ? std::find(children_.begin(), children_.end(), child) : children_.end();
    if (at == children_.end() || child == replacement) zq::raise("VEXTAL:gq", "InvalidChild");
    SceneNode& node = adoptable(replacement);
    // Stays null when the replacement is already a child here; it is then only moved, and no
    // departure is announced for it.
    Group* previous = node.parent_ != this ? node.parent_ : nullptr;
    if (previous) previous->forgetChild(&node);
    const auto moving = std::find(children_.begin(), children_.end(), replacement);
    if (moving != children_.end()) children_.erase(moving);  // a replacement already among the children moves
    // Looked up again because the erase may have shifted the list. Replacing C by A in A, B, C
    // first leaves B, C and ends as B, A.
    const auto place = std::find(children_.begin(), children_.end(), child);
    const tlox::COSInterfacePtr leaving = *place;
    if (SceneNode* old = gq::asSceneNode(leaving)) old->parent_ = nullptr;
    node.parent_ = this;
    *place = replacement;
    if (previous) previous->childLeft(replacement);
    childLeft(leaving);
}

// Does not call childLeft; the callers do that once the move is complete. They must also hold a
// reference to the object, as the list may have had the last one.
void Group::forgetChild(const SceneNode* node) {
    const auto at = std::find_if(children_.begin(), children_.end(), [node](const tlox::COSInterfacePtr& c) {
        return c.get() == node->cosObject();
    });
    if (at == children_.end()) return;
    const_cast<SceneNode*>(node)->parent_ = nullptr;
    children_.erase(at);
}

void* Group::partFor(tlox::COSInterned className) {
    static const tlox::COSInterned own = tlox::internal::makeInterned(gq::kGroupClass);
    // The pointer is cast as a Group before it becomes void, which is what asGroup relies on when
    // it casts back.
    return className == own ? static_cast<void*>(this) : SceneNode::partFor(className);
}

}  // namespace graphics::primitive::world

namespace gq {

graphics::primitive::world::Group* asGroup(const tlox::COSInterfacePtr& object) {
    static const tlox::COSInterned name = tlox::internal::makeInterned(kGroupClass);
    return static_cast<graphics::primitive::world::Group*>(partOfLiveObject(object, name));
}

}  // namespace gq

namespace host {
Recorder<ChildListCall>& childListCalls() {
    static Recorder<ChildListCall> r;
    return r;
}
}  // namespace host
