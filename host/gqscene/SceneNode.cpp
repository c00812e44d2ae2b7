// The base of every object of the world scene.
#include "host/gqscene/SceneNode.h"

#include "host/gqscene/Group.h"
#include "host/zq/zqErrors.h"

namespace graphics::primitive::world {
namespace {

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
    if (parent_) parent_->forgetChild(this);
}

tlox::COSInterfacePtr SceneNode::getParent() const {
    return parent_ ? parent_->getCOSReference() : tlox::COSInterfacePtr();
}

void SceneNode::setParent(const tlox::COSInterfacePtr& parent, graphics::datatype::ClientEnum) {
    Group* group = nullptr;
    if (parent && !(group = gq::asGroup(parent))) zq::raise("VEXTAL:gq", "InvalidChild");
    const tlox::COSInterfacePtr self = getCOSReference();
    if (!group) {
        if (parent_) parent_->removeChild(self);
    } else if (group != parent_) {
        // The group checks the node before it leaves its parent: a refused node stays where it is.
        const auto& last = group->children();
        group->insertChild(self, last.empty() ? tlox::COSInterfacePtr() : last.back());
    }
}

void SceneNode::setDescription(std::string text, graphics::datatype::ClientEnum) {
    description_ = std::move(text);
}

void SceneNode::setHandleVisibility(graphics::datatype::HandleVisibility visibility,
                                    graphics::datatype::ClientEnum) {
    handleVisibility_ = visibility;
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
    dirty_ = true;
    host::sceneNotices().record({cosObject(), host::SceneNotice::Form::setDirty, {}, 0, flag, false});
}

void SceneNode::doPostSet(tlox::COSInterfacePtr, tlox::COSPropInfo* info, gqutils::DirtyFlags flags) {
    dirty_ = true;
    host::sceneNotices().record({cosObject(), host::SceneNotice::Form::dirtyFlags,
                                 info ? info->getName().str() : std::string(),
                                 static_cast<std::uint32_t>(flags), false, false});
}

void SceneNode::doPostSet(tlox::COSInterfacePtr, tlox::COSPropInfo* info, bool first, bool second) {
    dirty_ = true;
    host::sceneNotices().record({cosObject(), host::SceneNotice::Form::twoFlags,
                                 info ? info->getName().str() : std::string(), 0, first, second});
}

void* SceneNode::partFor(tlox::COSInterned className) {
    static const tlox::COSInterned own = tlox::internal::makeInterned(gq::kSceneNodeClass);
    return className == own ? static_cast<void*>(this) : nullptr;
}

}  // namespace graphics::primitive::world

namespace gq {

void* partOfLiveObject(const tlox::COSInterfacePtr& object, tlox::COSInterned className) {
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
    for (const SceneNotice& n : sceneNotices().items())
        if (n.object == object) out.push_back(n);
    return out;
}

}  // namespace host
