// The scene node that holds other nodes, graphics::primitive::world::Group (host class
// "vextal.graphics.primitive.world.Group"): its children in order, each with this group as its
// parent, placed after a sibling, replaced in place and taken out again; a child that leaves is
// announced to the group it left.
#pragma once

#include <string>
#include <vector>

#include "host/gqscene/SceneNode.h"

namespace gq {
inline constexpr const char* kGroupClass = "vextal.graphics.primitive.world.Group";
}  // namespace gq

namespace graphics::primitive::world {

class Group : public SceneNode {
  public:
    static constexpr const char* kClassName = gq::kGroupClass;

    Group() = default;
    using SceneNode::SceneNode;
    // The children that outlive the group lose their parent.
    ~Group() override;

    const std::vector<tlox::COSInterfacePtr>& children() const { return children_; }
    // Adopts `child`: a scene node without a parent that is neither this group nor one of its
    // ancestors; anything else raises "VEXTAL:gq:InvalidChild".
    void addChild(const tlox::COSInterfacePtr& child);
    // Places `child` right after `sibling`, first when `sibling` is empty or none of the
    // children; a child of a group (this one included) leaves it first. A child that is no scene
    // node, or this group or one of its ancestors, raises "VEXTAL:gq:InvalidChild".
    void insertChild(const tlox::COSInterfacePtr& child, const tlox::COSInterfacePtr& sibling);
    // Takes `child` out of the children; nothing happens when it is empty or none of them.
    void removeChild(const tlox::COSInterfacePtr& child);
    // Puts `replacement` in the place of `child`, which leaves the group; `replacement` leaves
    // the group it belongs to first. "VEXTAL:gq:InvalidChild" when `child` is none of the
    // children or `replacement` cannot become one; nothing has changed then. Recorded
    // (host::childListCalls).
    void replaceNode(const tlox::COSInterfacePtr& child, const tlox::COSInterfacePtr& replacement);

    void* partFor(tlox::COSInterned className) override;

    // Told after `child` has left the children while it lives: taken out, moved under another
    // group, or replaced in place. Not told when a child is deleted or when the group goes. The
    // host's own groups keep nothing of their children beyond the list; a group that names a
    // child elsewhere lets go of it here.
    virtual void childLeft(const tlox::COSInterfacePtr& /*child*/) {}

    // The host class "vextal.graphics.primitive.world.Group", registered on demand; null while
    // no package can be had.
    static tlox::COSClass* getClassInstance();

  private:
    friend class SceneNode;  // a node that goes leaves its parent's children
    // The node that may become a child, checked as addChild checks (its parent aside).
    SceneNode& adoptable(const tlox::COSInterfacePtr& child) const;
    // The children without `node`; its parent link is cleared first.
    void forgetChild(const SceneNode* node);

    std::vector<tlox::COSInterfacePtr> children_;
};

}  // namespace graphics::primitive::world

namespace gq {
// The group part of a host object, or null when it is not a live group.
graphics::primitive::world::Group* asGroup(const tlox::COSInterfacePtr& object);
}  // namespace gq

namespace host {
// One change of a group's children asked of an object interface (or of the group for a replace).
struct ChildListCall {
    std::string operation;             // "add", "remove" or "replace"
    const tlox::COSInterface* parent;  // the object whose children change
    const tlox::COSInterface* child;   // the child added, removed, or put in place
    const tlox::COSInterface*
        sibling;         // add: the child it follows (null: first); replace: the child replaced
    std::string client;  // the client's name; "" for a replace
};
Recorder<ChildListCall>& childListCalls();
}  // namespace host
