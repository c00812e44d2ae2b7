// Scene nodes of the graphics core: the host classes "vextal.graphics.primitive.world.SceneNode"
// and "...Group" (a SceneNode), with parents, children, visibility, pickability and the data
// extents a node contributes itself.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "host/tlox/COSObject.h"

namespace gq {

// {xmin, xmax, ymin, ymax, zmin, zmax}
using Extents = std::array<double, 6>;

class SceneNode {
  public:
    explicit SceneNode(tlox::COSInterface* object) : object_(object) {}
    SceneNode(const SceneNode&) = delete;
    SceneNode& operator=(const SceneNode&) = delete;

    tlox::COSInterface* object() const { return object_; }
    SceneNode* parent() const { return parent_; }
    const std::vector<tlox::COSInterfacePtr>& children() const { return children_; }
    bool visible = true;
    bool pickable = false;
    std::optional<Extents> ownExtents;  // none: the node draws nothing of its own

    // Marks the node for the next update pass; the flags of the calls are kept for drivers.
    void setDirty(bool flag) { setDirtyCalls.push_back(flag); }
    std::vector<bool> setDirtyCalls;
    // The post-set step of a property set on the node's object: the dirty-flag bytes, recorded
    // for drivers (byte k of `flags` is the k-th flag).
    void doPostSet(tlox::COSInterface* object, const tlox::COSPropInfo* info, std::uint32_t flags) {
        (void)object;
        (void)info;
        postSetFlags.push_back(flags);
    }
    std::vector<std::uint32_t> postSetFlags;

    // Adopts `child`: a scene node without a parent that is neither this node nor one of its
    // ancestors; anything else raises "VEXTAL:gq:InvalidChild".
    void addChild(const tlox::COSInterfacePtr& child);

  private:
    tlox::COSInterface* object_;
    SceneNode* parent_ = nullptr;
    std::vector<tlox::COSInterfacePtr> children_;
};

inline constexpr const char* kSceneNodeClass = "vextal.graphics.primitive.world.SceneNode";
inline constexpr const char* kGroupClass = "vextal.graphics.primitive.world.Group";

// Registers the package "vextal.graphics.primitive.world" with "SceneNode" and "Group" in the
// current context (or the process) unless it is there already.
void registerSceneClasses();
// A new node of class "SceneNode" or "Group" (short names), registering the classes on demand.
tlox::COSInterfacePtr createSceneNode(const char* shortName);
// The node part of a host object, or null when it is not a live scene node.
SceneNode* asSceneNode(const tlox::COSInterfacePtr& object);

}  // namespace gq
