// The host's own mixin classes: registration on first need and the record of their operations.
#include "host/gqutils/HostMixin.h"

#include <mutex>

#include "host/tlox/COSPackage.h"
#include "host/util/TestReset.h"

namespace gqutils {
namespace {

const char* describe(const char*) {
    return "Graphics mixins";
}

}  // namespace

tlox::COSClass* hostMixinClass(const HostMixinClass& c, tlox::COSClassInfo* (*makeInfo)(const HostMixinClass&)) {
    using tlox::internal::makeInterned;
    if (!graphics::mixin::getNamespace()) return nullptr;  // the Mixin class comes first
    static std::mutex registering;  // a find and its add, once per class and context
    std::lock_guard lock(registering);
    const tlox::COSInterned packageName = makeInterned(c.package);
    tlox::COSPackage* package = tlox::COSPackage::getNamespace(packageName);
    if (!package) package = tlox::COSPackage::registerNamespace(packageName, describe, describe);
    if (const tlox::COSInterfacePtr found = package->findClass(makeInterned(c.shortName), 0))
        return tlox::COSClassPtrHelper::getObject(found);
    return tlox::COSClassPtrHelper::getObject(package->addClassInfo(makeInfo(c)));
}

}  // namespace gqutils

namespace host {
namespace {

MixinCallAction& action() {
    static MixinCallAction a;
    return a;
}

const TestReset kReset{[] { action() = {}; }};

}  // namespace

Recorder<MixinCall>& mixinCalls() {
    static Recorder<MixinCall> r;
    return r;
}
void setMixinCallAction(MixinCallAction a) {
    action() = std::move(a);
}
MixinCallAction mixinCallAction() {
    return action();
}
}  // namespace host
