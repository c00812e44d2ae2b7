// Finding a generated class again, registering it, and casting host objects to it.
#include "chart/framework/ClassLookup.h"

#include <memory>

#include "chart/framework/SharedMessages.h"
#include "host/gqutils/GQHandle.h"

namespace chart::framework {

tlox::COSClass* fillClassPtr(ClassPtrSlot& slot, const ClassDescription& description) {
    {
        std::lock_guard lock(slot.guard);
        if (slot.ptr) return tlox::COSClassPtrHelper::getObject(slot.ptr);
    }
    // The package is asked outside the guard: finding a class may define it, and a definition
    // may look classes up again.
    tlox::COSClassPtr found;
    if (tlox::COSPackage* package = description.package())
        found = package->findClass(tlox::internal::makeInterned(description.shortName), 0);
    std::lock_guard lock(slot.guard);
    if (!slot.ptr) slot.ptr = found;
    return tlox::COSClassPtrHelper::getObject(slot.ptr);
}

GeneratedClassInfo* classInfoOf(tlox::COSClass* cls, const ClassDescription& description) {
    if (!cls) return nullptr;
    auto* info = dynamic_cast<GeneratedClassInfo*>(cls->getClassInfo());
    return info && &info->description() == &description ? info : nullptr;
}

void registerClassInfo(GeneratedClassInfo* info, tlox::COSClass* (*lookup)()) {
    std::unique_ptr<GeneratedClassInfo> owned(info);  // freed if the package cannot be had
    tlox::COSPackage* package = owned->description().package();
    gqutils::GQHandle::addClassToNamespace(package, owned.release());
    lookup();
}

tlox::COSClass& requireClass(tlox::COSClass* cls, const char* className) {
    if (!cls) throwRequireClass(component_VEXTAL::catalog_class::key_RequireClass(className));
    return *cls;
}

void* libraryObjectOf(tlox::COSInterface* object, tlox::COSClass* cls) {
    if (!cls || !object || object->isDeleted()) return nullptr;
    tlox::COSClass* own = object->getClass();
    if (!own || !own->isA(cls->getName())) return nullptr;
    return object->getLibraryObject(cls->getName());
}

}  // namespace chart::framework
