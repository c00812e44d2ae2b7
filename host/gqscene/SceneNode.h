// The base of every object of the graphics core's world scene,
// graphics::primitive::world::SceneNode: the link to its host object, its parent, visibility,
// pickability and the data extents it contributes itself; the lifecycle hooks, the update pass
// and the change notices that the host drives, each recorded for drivers; the settings every
// node has as properties of its host class (host/gqscene/WorldClasses.cpp), its description and
// handle visibility among them; and the class part it answers for. The library object of a scene
// class is one C++ object that derives along the chain SceneNode -> Group -> Data -> ..., and
// answers for every class part it embeds.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/gqdatatypes/GraphicsDatatypes.h"
#include "host/gqdatatypes/GraphicsEnumerations.h"
#include "host/gqutils/DirtyFlags.h"
#include "host/gqutils/GQHandle.h"
#include "host/tlox/COSPropInfo.h"
#include "host/util/Recorder.h"
#include "host/zq/matrix.h"

namespace tlox {
class COSClient;
}  // namespace tlox

// The states an update pass hands to the nodes it visits.
namespace gq {
struct PrepState;
class SceneClient;
struct UpdateState;

// {xmin, xmax, ymin, ymax, zmin, zmax}
using Extents = std::array<double, 6>;

inline constexpr const char* kSceneNodeClass = "vextal.graphics.primitive.world.SceneNode";
}  // namespace gq

namespace graphics::primitive::world {

class Group;

class SceneNode : public gqutils::GQHandle {
  public:
    // A library object of a class over a scene class is bound to its host object after it is
    // made; the host's own scene classes bind theirs at once.
    SceneNode() = default;
    explicit SceneNode(tlox::COSInterface* object) { setCOSReference(tlox::COSInterfacePtr(object)); }
    SceneNode(const SceneNode&) = delete;
    SceneNode& operator=(const SceneNode&) = delete;
    // A node that goes while it has a parent leaves the parent's children.
    ~SceneNode() override;

    // --- lifecycle hooks: the host's own steps, recorded (host::sceneHookCalls) ---
    virtual void Setup(tlox::COSInterfacePtr object);
    virtual void SetupFailed(tlox::COSInterfacePtr object);
    virtual void CreationComplete(tlox::COSInterfacePtr object);
    virtual void ApplyingDefaults(tlox::COSInterfacePtr object);
    virtual void DefaultsApplied(tlox::COSInterfacePtr object, bool value);
    // The host's reset of the node's object (the host language's reset); the host's own nodes
    // keep nothing to reset beyond their properties, so their step does nothing.
    virtual void doReset(tlox::COSInterfacePtr /*object*/) {}

    // True when `name` is a property that holds a child of the node: the names drivers declare.
    virtual bool isChildProperty(const char* name) const;
    void declareChildProperty(std::string name) { childProperties_.push_back(std::move(name)); }
    // True when `object` is one of the node's own child primitives; the host's nodes have none.
    virtual bool isThisYours(tlox::COSInterfacePtr /*object*/) const { return false; }
    // The client the node's own writes go through; the host's nodes have none of their own.
    virtual tlox::COSClient* getPrivateClient() const { return nullptr; }

    // --- the update pass ---
    // Asked of every node; a node that must redraw marks itself dirty here.
    virtual void testDirty(const gq::PrepState& state);
    // The dependency flags a dirty node consumed before its update; the host's nodes consume none.
    virtual std::uint32_t dependenciesConsumed(gq::UpdateState* state);
    // Refills what a dirty node draws; the host's nodes draw only what is set on them.
    virtual void doUpdate(gq::SceneClient& client, gq::UpdateState& state);

    // --- change notices: each marks the node dirty and is recorded (host::sceneNotices) ---
    void setDirty(bool flag);
    // After a stored property of the node's object changed, in the form its property chose.
    virtual void doPostSet(tlox::COSInterfacePtr object, tlox::COSPropInfo* info, gqutils::DirtyFlags flags);
    virtual void doPostSet(tlox::COSInterfacePtr object, tlox::COSPropInfo* info, bool first, bool second);
    // New nodes are dirty; the update pass clears the mark before it updates a dirty node.
    bool isDirty() const { return dirty_; }
    void clearDirty() { dirty_ = false; }

    // --- the tree ---
    Group* parent() const { return parent_; }
    // The parent's host object; empty for a node without a parent.
    tlox::COSInterfacePtr getParent() const;
    // Leaves the current parent, then, for a non-empty `parent`, joins the children of that
    // group last ("VEXTAL:gq:InvalidChild" when it is no group, or the node itself or one of its
    // descendants). The client is the writer's and changes nothing here.
    void setParent(const tlox::COSInterfacePtr& parent, graphics::datatype::ClientEnum client);

    bool visible = true;
    bool pickable = false;
    std::optional<gq::Extents> ownExtents;  // none: the node draws nothing of its own

    // --- settings of every node, properties of its host class ---
    // Each typed setter writes the property through the host, as the client value selects:
    // 0 the class's own client ("<P>_I" where the property has one), else the public client.
    bool getVisible() const { return visible; }
    void setVisible(bool on, graphics::datatype::ClientEnum client);
    const std::string& getDescription() const { return description; }
    void setDescription(const char* text, graphics::datatype::ClientEnum client);
    graphics::datatype::HandleVisibility getHandleVisibility() const { return handleVisibility; }
    void setHandleVisibility(graphics::datatype::HandleVisibility v, graphics::datatype::ClientEnum client);
    graphics::datatype::PickableParts getPickableParts() const { return pickableParts; }
    void setPickableParts(graphics::datatype::PickableParts parts, graphics::datatype::ClientEnum client);
    bool getHitTest() const { return hitTest; }
    void setHitTest(bool on, graphics::datatype::ClientEnum client);
    bool getClipping() const { return clipping; }
    void setClipping(bool on, graphics::datatype::ClientEnum client);

    std::string description;
    graphics::datatype::HandleVisibility handleVisibility = graphics::datatype::HandleVisibility::on;
    graphics::datatype::PickableParts pickableParts = graphics::datatype::PickableParts::visible;
    bool hitTest = true;
    bool clipping = true;
    std::uint8_t clippingMode = graphics::datatype::kAuto;

    // The "Parent" property: a 1-by-1 object array of the parent (a new array the caller
    // releases), or an empty 0-by-0 double without one. A set takes a one-element object array
    // of a group (any other value: no parent) and adopts the node there.
    tlox::COSValue getParentValue() const;
    void setParentValue(tlox::COSValue value);
    // The node's tag ("Tag"): any array its user gives it; none at first.
    matrix::unique_array tag;

    // What the node's update consumes of the traversal's state, by name
    // ("gqtransform_under_dataspace", "colorspace", ...): each text of the cell array `names` is
    // added once.
    void addDependencyConsumed(const zqArray* names);
    const std::vector<std::string>& getDependenciesConsumed() const { return dependencies_; }
    // The interactions the node takes part in ("DataCursor", "Rotate3d"): `name` a text array.
    void setInteractionHint(const zqArray* name, bool on);
    bool getInteractionHint(const std::string& name) const;

    // A stored property of the node's host class was set: the node is dirty.
    void propertyWasSet(tlox::COSInterface* object, tlox::COSPropInfo* info);

    // The host class "vextal.graphics.primitive.world.SceneNode", registered on demand; null
    // while no package can be had.
    static tlox::COSClass* getClassInstance();

    // The library object that stands for the class part `className` (an interned full name) of
    // the node's host object, when this object embeds that part: each level of the chain
    // answers for its own class and asks the level below. Null for any other class.
    virtual void* partFor(tlox::COSInterned className);

  protected:
    // What every typed setter of the chain does: sets the node's property `name` through the host
    // as `client` selects (gq::setPropertyForClient).
    void setForClient(const char* name, tlox::COSValue word, graphics::datatype::ClientEnum client) const;

  private:
    friend class Group;  // a group sets and clears its children's parent
    Group* parent_ = nullptr;
    bool dirty_ = true;
    std::vector<std::string> childProperties_;
    std::vector<std::string> dependencies_;
    std::vector<std::pair<std::string, bool>> interactionHints_;
};

}  // namespace graphics::primitive::world

namespace gq {
// The part answer of one level of the scene chain: the level itself for its own class (the
// interned `Level::kClassName`), else what the level below, `Below`, answers.
template <class Level, class Below>
void* levelPart(Level* self, tlox::COSInterned className) {
    static const tlox::COSInterned own = tlox::internal::makeInterned(Level::kClassName);
    return className == own ? static_cast<void*>(self) : self->Below::partFor(className);
}

// The library object of the class part `className` of a live host object, or null.
void* partOfLiveObject(const tlox::COSInterfacePtr& object, tlox::COSInterned className);
// The scene-node part of a host object, or null when it is not a live scene node.
graphics::primitive::world::SceneNode* asSceneNode(const tlox::COSInterfacePtr& object);
}  // namespace gq

namespace host {

// One lifecycle hook that reached a scene node's own step.
struct SceneHookCall {
    const tlox::COSInterface* object;  // the object passed to the hook
    std::string hook;                  // "Setup", "SetupFailed", "CreationComplete", ...
    bool value;                        // DefaultsApplied's flag; false otherwise
};

// One change notice of a scene node.
struct SceneNotice {
    enum class Form { setDirty, dirtyFlags, twoFlags };
    const tlox::COSInterface* object;  // the node's host object
    Form form;
    std::string property;     // the doPostSet forms: the property info's name ("" for none)
    std::uint32_t flags = 0;  // dirtyFlags: the word
    bool first = false;       // setDirty: its flag; twoFlags: the first flag
    bool second = false;      // twoFlags: the second flag
};

Recorder<SceneHookCall>& sceneHookCalls();
Recorder<SceneNotice>& sceneNotices();
// The notices of one node's host object, in call order.
std::vector<SceneNotice> sceneNoticesOf(const tlox::COSInterface* object);

}  // namespace host
