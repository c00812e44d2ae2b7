// The base of every object of the world scene.
#include "host/gqscene/SceneNode.h"

#include <algorithm>

#include "host/gqscene/Group.h"
#include "host/gqscene/PropertyForClient.h"
#include "host/tlox/ClassTable.h"
#include "host/tlox/ObjectManager.h"
#include "host/zq/zqErrors.h"

namespace graphics::primitive::world {
namespace {

// Gives scene nodes their shared behaviour: a place in the tree, typed settings, a dirty mark and
// records of what the host did to them. The typed setters leave the fields alone and send a value
// word through setForClient to the host; propertyWasSet then turns a stored property into a
// doPostSet notice. Notices set the dirty mark, which stays until clearDirty. Tree changes are
// delegated to the Group, so parent_ is read here but not assigned. Hooks and notices land in two
// recorders shared by all nodes.
void recordHook(const tlox::COSInterfacePtr& object, const char* hook, bool value = false) {
    host::sceneHookCalls().record({object.get(), hook, value});
}

}  // namespace

void SceneNode::Setup(tlox::COSInterfacePtr object) {
    recordHook(object, "Setup");
}
void SceneNode::SetupFailed(tlox::COSInterfacePtr object) {
    recordHook(object, "SetupFailed");
}
void SceneNode::CreationComplete(tlox::COSInterfacePtr object) {
    recordHook(object, "CreationComplete");
}
void SceneNode::ApplyingDefaults(tlox::COSInterfacePtr object) {
    recordHook(object, "ApplyingDefaults");
}
void SceneNode::DefaultsApplied(tlox::COSInterfacePtr object, bool value) {
    recordHook(object, "DefaultsApplied", value);
}

SceneNode::~SceneNode() {
    // The parent is told by raw pointer, because a node being destroyed can no longer be handed
    // over as a live reference.
    if (parent_) parent_->forgetChild(this);
}

tlox::COSInterfacePtr SceneNode::getParent() const {
    return parent_ ? parent_->getCOSReference() : tlox::COSInterfacePtr();
}

void SceneNode::setParent(const tlox::COSInterfacePtr& parent, graphics::datatype::ClientEnum) {
    Group* group = nullptr;
    // A non-empty reference that is no group raises before anything moves, so the node keeps its
    // parent. An empty reference skips the test and means "no parent".
    if (parent && !(group = gq::asGroup(parent))) zq::raise("VEXTAL:gq", "InvalidChild");
    const tlox::COSInterfacePtr self = getCOSReference();
    if (!group) {
        // Asking for the current parent again matches neither branch, so the node keeps its
        // position among the children.
        if (parent_) parent_->removeChild(self);
    } else if (group != parent_) {
        // The group checks the node before it leaves its parent: a refused node stays where it is.
        const auto& last = group->children();
        // The current last child is passed as the neighbour to insert next to; a group without
        // children has none, so an empty reference goes instead.
        group->insertChild(self, last.empty() ? tlox::COSInterfacePtr() : last.back());
    }
}

bool SceneNode::isChildProperty(const char* name) const {
    if (!name) return false;
    for (const std::string& declared : childProperties_)
        if (declared == name) return true;
    return false;
}

void SceneNode::testDirty(const gq::PrepState&) {}
std::uint32_t SceneNode::dependenciesConsumed(gq::UpdateState*) {
    return 0;
}
void SceneNode::doUpdate(gq::SceneClient&, gq::UpdateState&) {}

void SceneNode::setDirty(bool flag) {
    // The mark is set whatever `flag` says: setDirty(false) also leaves the node dirty, and the
    // flag is only recorded.
    dirty_ = true;
    host::sceneNotices().record({cosObject(), host::SceneNotice::Form::setDirty, {}, 0, flag, false});
}

void SceneNode::doPostSet(tlox::COSInterfacePtr, tlox::COSPropInfo* info, gqutils::DirtyFlags flags) {
    dirty_ = true;
    // A null `info` is allowed and is recorded as an empty property name.
    host::sceneNotices().record({cosObject(), host::SceneNotice::Form::dirtyFlags,
                                 info ? info->getName().str() : std::string(),
                                 static_cast<std::uint32_t>(flags), false, false});
}

void SceneNode::doPostSet(tlox::COSInterfacePtr, tlox::COSPropInfo* info, bool first, bool second) {
    dirty_ = true;
    host::sceneNotices().record({cosObject(), host::SceneNotice::Form::twoFlags,
                                 info ? info->getName().str() : std::string(), 0, first, second});
}

void SceneNode::setVisible(bool on, graphics::datatype::ClientEnum client) {
    setForClient("Visible", tlox::valueWord(on), client);
}
void SceneNode::setDescription(const char* text, graphics::datatype::ClientEnum client) {
    // Null text becomes an empty description, so no null pointer reaches the value word.
    setForClient("Description", tlox::valueWord(text ? text : ""), client);
}
void SceneNode::setHandleVisibility(graphics::datatype::HandleVisibility v, graphics::datatype::ClientEnum client) {
    setForClient("HandleVisibility", tlox::valueWord(v), client);
}
void SceneNode::setPickableParts(graphics::datatype::PickableParts parts, graphics::datatype::ClientEnum client) {
    setForClient("PickableParts", tlox::valueWord(parts), client);
}
void SceneNode::setHitTest(bool on, graphics::datatype::ClientEnum client) {
    setForClient("HitTest", tlox::valueWord(on), client);
}
void SceneNode::setClipping(bool on, graphics::datatype::ClientEnum client) {
    setForClient("Clipping", tlox::valueWord(on), client);
}

void SceneNode::setForClient(const char* name, tlox::COSValue word, graphics::datatype::ClientEnum client) const {
    gq::setPropertyForClient(getCOSReference(), name, word, client);
}

tlox::COSValue SceneNode::getParentValue() const {
    const tlox::COSInterfacePtr parent = getParent();
    return tlox::valueWord(parent ? omCreateTLOXScalar(parent) : zqCreateDoubleMatrix(0, 0, zqREAL));
}

void SceneNode::setParentValue(tlox::COSValue value) {
    const zqArray* a = value.as<const zqArray>();
    // Only an object array with exactly one element names a parent; null, a double or a
    // two-element array gives an empty reference, which detaches the node below.
    const tlox::COSInterfacePtr named =
        a && omIsTLOX(a) && zqGetNumberOfElements(a) == 1 ? omGetArrayElement(a, 0) : tlox::COSInterfacePtr();
    Group* group = gq::asGroup(named);
    // An element that is an object but no group is an error, unlike a value that names no object
    // at all.
    if (named && !group) zq::raise("VEXTAL:gq", "InvalidParent");
    // Writing back the present parent, or "none" to a node without one, ends here and leaves the
    // tree untouched.
    if (group == parent_) return;
    setParent(group ? named : tlox::COSInterfacePtr(), graphics::datatype::PublicClient);
}

void SceneNode::addDependencyConsumed(const zqArray* names) {
    if (!names || !zqIsCell(names)) return;
    for (zqIndex k = 0; k < zqGetNumberOfElements(names); ++k) {
        const zqArray* name = zqGetCell(names, k);
        // Empty cells and cells that hold no text are skipped, and the remaining names are still
        // added.
        if (!name || !zqIsChar(name)) continue;
        std::string text = zqGetUtf8String(name);
        if (std::find(dependencies_.begin(), dependencies_.end(), text) == dependencies_.end())
            dependencies_.push_back(std::move(text));
    }
}

void SceneNode::setInteractionHint(const zqArray* name, bool on) {
    if (!name || !zqIsChar(name)) return;
    const std::string text = zqGetUtf8String(name);
    // A known hint is overwritten in place, so each name appears once and getInteractionHint can
    // stop at its first match. A name that was not set reads as false.
    for (auto& [hint, value] : interactionHints_)
        if (hint == text) {
            value = on;
            return;
        }
    interactionHints_.emplace_back(text, on);
}

bool SceneNode::getInteractionHint(const std::string& name) const {
    for (const auto& [hint, value] : interactionHints_)
        if (hint == name) return value;
    return false;
}

void SceneNode::propertyWasSet(tlox::COSInterface* object, tlox::COSPropInfo* info) {
    // The virtual two-flag form is called, so a subclass that overrides it sees each stored
    // property; the recorded flags are then first = false, second = true.
    doPostSet(tlox::COSInterfacePtr(object), info, false, true);
}

void* SceneNode::partFor(tlox::COSInterned className) {
    static const tlox::COSInterned own = tlox::internal::makeInterned(gq::kSceneNodeClass);
    static const tlox::COSInterned handle = tlox::internal::makeInterned(gqutils::kGQHandleClass);
    // The address returned must be that of the exact type the class name stands for, because
    // callers cast the void pointer straight back to it. Hence the handle case below converts to
    // GQHandle before it drops the type.
    if (className == own) return static_cast<void*>(this);
    return className == handle ? static_cast<void*>(static_cast<gqutils::GQHandle*>(this)) : nullptr;
}

}  // namespace graphics::primitive::world

namespace gq {

void* partOfLiveObject(const tlox::COSInterfacePtr& object, tlox::COSInterned className) {
    // Deleted objects are turned away before their library object is asked for, so an empty and a
    // deleted reference both answer null.
    if (!object || object->isDeleted()) return nullptr;
    return object->getLibraryObject(className);
}

graphics::primitive::world::SceneNode* asSceneNode(const tlox::COSInterfacePtr& object) {
    static const tlox::COSInterned name = tlox::internal::makeInterned(kSceneNodeClass);
    return static_cast<graphics::primitive::world::SceneNode*>(partOfLiveObject(object, name));
}

}  // namespace gq

namespace host {

Recorder<SceneHookCall>& sceneHookCalls() {
    static Recorder<SceneHookCall> r;
    return r;
}

Recorder<SceneNotice>& sceneNotices() {
    static Recorder<SceneNotice> r;
    return r;
}

std::vector<SceneNotice> sceneNoticesOf(const tlox::COSInterface* object) {
    std::vector<SceneNotice> out;
    // Notices are matched by object address and copied out, so later records do not change the
    // result.
    for (const SceneNotice& n : sceneNotices().items())
        if (n.object == object) out.push_back(n);
    return out;
}

}  // namespace host
