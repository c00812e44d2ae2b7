// The scene node that holds other nodes, graphics::primitive::world::Group (host class
// "vextal.graphics.primitive.world.Group"): its children in order, each with this group as its
// parent.
#pragma once

#include <vector>

#include "host/gqscene/SceneNode.h"

namespace gq {
inline constexpr const char* kGroupClass = "vextal.graphics.primitive.world.Group";
}  // namespace gq

namespace graphics::primitive::world {

class Group : public SceneNode {
  public:
    Group() = default;
    using SceneNode::SceneNode;
    // The children that outlive the group lose their parent.
    ~Group() override;

    const std::vector<tlox::COSInterfacePtr>& children() const { return children_; }
    // Adopts `child`: a scene node without a parent that is neither this group nor one of its
    // ancestors; anything else raises "VEXTAL:gq:InvalidChild".
    void addChild(const tlox::COSInterfacePtr& child);

    void* partFor(tlox::COSInterned className) override;

    // The host class "vextal.graphics.primitive.world.Group", registered on demand; null while
    // no package can be had.
    static tlox::COSClass* getClassInstance();

  private:
    std::vector<tlox::COSInterfacePtr> children_;
};

}  // namespace graphics::primitive::world

namespace gq {
// The group part of a host object, or null when it is not a live group.
graphics::primitive::world::Group* asGroup(const tlox::COSInterfacePtr& object);
}  // namespace gq
