// The host's mixin base.
#include "host/gqutils/Mixin.h"

#include "host/foundation/vrk/Detail.h"
#include "host/tlox/COSPackage.h"
#include "host/tlox/SimpleClassInfo.h"

namespace graphics::mixin {
namespace {

using tlox::internal::makeInterned;

const char* describe(const char*) {
    return "Graphics mixins";
}

}  // namespace

tlox::COSPackage* getNamespace() {
    const tlox::COSInterned name = makeInterned("vextal.graphics.mixin");
    if (tlox::COSPackage* existing = tlox::COSPackage::getNamespace(name)) return existing;
    if (omGetTloxUsingVRK() && !foundation::vrk::Detail::isRequiredContextActive()) return nullptr;
    tlox::COSPackage* package = tlox::COSPackage::registerNamespace(name, describe, describe);
    package->addClassInfo(new tlox::SimpleClassInfo<void>("Mixin", "handle"));
    return package;
}

tlox::COSClass* Mixin::getClassInstance() {
    tlox::COSPackage* package = getNamespace();
    if (!package) return nullptr;
    return tlox::COSClassPtrHelper::getObject(package->findClass(makeInterned("Mixin"), 0));
}

void Mixin::Setup(tlox::COSInterfacePtr) {
    host::mixinHookCalls().record({"Setup", false});
}
void Mixin::SetupFailed(tlox::COSInterfacePtr) {
    host::mixinHookCalls().record({"SetupFailed", false});
}
void Mixin::CreationComplete(tlox::COSInterfacePtr) {
    host::mixinHookCalls().record({"CreationComplete", false});
}
void Mixin::ApplyingDefaults(tlox::COSInterfacePtr) {
    host::mixinHookCalls().record({"ApplyingDefaults", false});
}
void Mixin::DefaultsApplied(tlox::COSInterfacePtr, bool value) {
    host::mixinHookCalls().record({"DefaultsApplied", value});
}
void Mixin::applyDefaultProperties() {}
void Mixin::doPostSet(gqutils::DirtyFlags) {
    host::postSetNotices().record({"", false, false});
}
void Mixin::doPostSet(tlox::COSInterfacePtr, tlox::COSPropInfo* info, bool first, bool second) {
    host::postSetNotices().record({info ? info->getName().str() : std::string(), first, second});
}

}  // namespace graphics::mixin

namespace host {

Recorder<MixinHookCall>& mixinHookCalls() {
    static Recorder<MixinHookCall> r;
    return r;
}

Recorder<PostSetNotice>& postSetNotices() {
    static Recorder<PostSetNotice> r;
    return r;
}

}  // namespace host
