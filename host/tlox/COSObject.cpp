// The host object of a class.
#include "host/tlox/COSObject.h"

#include <algorithm>

#include "host/zq/zqErrors.h"

namespace tlox {
namespace {

void collectParts(COSClass* cls, std::vector<COSClass*>& out) {
    if (std::find(out.begin(), out.end(), cls) != out.end()) return;
    out.push_back(cls);
    for (COSClass* super : cls->resolvedSuperclasses()) collectParts(super, out);
}

}  // namespace

COSObject::COSObject(COSClass* cls) : class_(cls) {}

COSInterfacePtr createObject(COSClass* cls) {
    cls->ensureDefined();
    auto* object = new COSObject(cls);
    COSInterfacePtr ref(object);
    object->allocateParts();
    return ref;
}

COSObject::~COSObject() {
    destroy();
}

void* COSObject::getLibraryObject(COSInterned className) const {
    for (const Part& p : parts_)
        if (p.className == className) return p.instance;
    return nullptr;
}

void COSObject::allocateParts() {
    std::vector<COSClass*> classes;
    collectParts(getClass(), classes);
    try {
        for (COSClass* cls : classes) {
            COSClassInfo* info = cls->getClassInfo();
            if (!info) continue;
            if (void* instance = info->allocateInstance(this))
                parts_.push_back({cls->getName(), info, instance});
        }
    } catch (...) {
        destroy();
        throw;
    }
}

void COSObject::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    beingDeleted_ = true;
    for (auto it = parts_.rbegin(); it != parts_.rend(); ++it)
        it->info->deallocateInstance(this, it->instance);
    parts_.clear();
    deleted_ = true;
}

void COSObject::addListener(COSInterned event, Listener listener) {
    listeners_.emplace_back(event, std::move(listener));
}

void COSObject::notify(COSInterned event, COSClient*, const COSInterfacePtr& data) {
    if (!getClass()->hasEvent(event)) zq::raise("VEXTAL:class", "UndefinedEvent");
    const auto listeners = listeners_;  // a listener may add listeners
    for (const auto& [name, listener] : listeners)
        if (name == event) listener(this, event, data);
}

}  // namespace tlox
