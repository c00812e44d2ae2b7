// The host's mixin base.
#include "host/gqutils/Mixin.h"

#include "host/foundation/vrk/Detail.h"
#include "host/tlox/COSPackage.h"
#include "host/tlox/SimpleClassInfo.h"
#include "host/util/TestReset.h"

namespace {

host::MixinHookAction& hookAction() {
    // Built on first use, so code that runs during the static initialisation of another file can
    // already install or read the action.
    static host::MixinHookAction action;
    return action;
}

const host::TestReset kReset{[] { hookAction() = {}; }};

}  // namespace

namespace graphics::mixin {

// The record is made before the action runs, so an action that looks at the recorder finds its own
// call there. The mixin's name comes from the virtual recordedClassName, which lets a derived
// mixin's hooks be told apart though they all pass through here.
void Mixin::hookRan(const char* hook, const tlox::COSInterfacePtr& object, bool value) {
    const host::MixinHookCall call{hook, value, recordedClassName()};
    host::mixinHookCalls().record(call);
    // A copy: the action may install another one.
    if (const host::MixinHookAction action = hookAction()) action(call, object);
}

namespace {

using tlox::internal::makeInterned;

const char* describe(const char*) {
    return "Graphics mixins";
}

}  // namespace

tlox::COSPackage* getNamespace() {
    const tlox::COSInterned name = makeInterned("vextal.graphics.mixin");
    if (tlox::COSPackage* existing = tlox::COSPackage::getNamespace(name)) return existing;
    // When class objects live in VRK contexts, nothing may be registered without an active
    // required context. The caller gets null and must pass it on, as getClassInstance does.
    if (omGetTloxUsingVRK() && !foundation::vrk::Detail::isRequiredContextActive()) return nullptr;
    // Registering the package and adding its class Mixin belong together: later calls return early
    // once the package is found and never add the class again.
    tlox::COSPackage* package = tlox::COSPackage::registerNamespace(name, describe, describe);
    package->addClassInfo(new tlox::SimpleClassInfo<void>("Mixin", "handle"));
    return package;
}

tlox::COSClass* Mixin::getClassInstance() {
    tlox::COSPackage* package = getNamespace();
    if (!package) return nullptr;
    // The lookup relies on getNamespace having added the class when it registered the package.
    return tlox::COSClassPtrHelper::getObject(package->findClass(makeInterned("Mixin"), 0));
}

void Mixin::Setup(tlox::COSInterfacePtr object) {
    hookRan("Setup", object, false);
}
void Mixin::SetupFailed(tlox::COSInterfacePtr object) {
    hookRan("SetupFailed", object, false);
}
void Mixin::CreationComplete(tlox::COSInterfacePtr object) {
    hookRan("CreationComplete", object, false);
}
void Mixin::ApplyingDefaults(tlox::COSInterfacePtr object) {
    hookRan("ApplyingDefaults", object, false);
}
void Mixin::DefaultsApplied(tlox::COSInterfacePtr object, bool value) {
    hookRan("DefaultsApplied", object, value);
}
// The flags themselves are not recorded; the notice only shows that this form ran.
void Mixin::doPostSet(gqutils::DirtyFlags) {
    host::postSetNotices().record({"", false, false});
}
void Mixin::doPostSet(tlox::COSInterfacePtr, tlox::COSPropInfo* info, bool first, bool second) {
    // A null info gives an empty name, so with both booleans false the notice looks the same as
    // one from the dirty-flags form.
    host::postSetNotices().record({info ? info->getName().str() : std::string(), first, second});
}

}  // namespace graphics::mixin

namespace host {

void setMixinHookAction(MixinHookAction action) {
    hookAction() = std::move(action);
}

Recorder<MixinHookCall>& mixinHookCalls() {
    static Recorder<MixinHookCall> r;
    return r;
}

Recorder<PostSetNotice>& postSetNotices() {
    static Recorder<PostSetNotice> r;
    return r;
}

}  // namespace host
