// Finding a generated class again: the per-context class caches, the lookups getClassPtr,
// getClassInfo and getClassInstance, registration into the class's package, and the object
// cast ("is this host object an object of the class?").
#pragma once

#include <atomic>
#include <mutex>

#include "chart/framework/GeneratedClassInfo.h"
#include "chart/framework/PerContextCell.h"

namespace chart::framework {

// The class-pointer cell: a counted reference, always in the per-context store. Threads of one
// context may fill it at once; the guard keeps the reference whole.
struct ClassPtrSlot {
    std::mutex guard;
    tlox::COSClassPtr ptr;
};
// The class-instance cell: a plain pointer, used while class objects live per context. Racing
// first uses store the same class.
struct ClassInstSlot {
    std::atomic<tlox::COSClass*> cls{nullptr};
};
// One cell type per class: the type is the store's key.
template <class T>
struct ClassPtrVRKCache : ClassPtrSlot {};
template <class T>
struct ClassInstVRKCache : ClassInstSlot {};

// Fills an empty slot from the package (when there is one) by the class's short name.
tlox::COSClass* fillClassPtr(ClassPtrSlot& slot, const ClassDescription& description);
// The class info of a class, when it is the one `description` gives.
GeneratedClassInfo* classInfoOf(tlox::COSClass* cls, const ClassDescription& description);
// Registration: the class info into the package, then one lookup.
void registerClassInfo(GeneratedClassInfo* info, tlox::COSClass* (*lookup)());
// Is `object` a live object of `cls` (or of a class derived from it)? Then its library object.
void* libraryObjectOf(tlox::COSInterface* object, tlox::COSClass* cls);
// The class `cls` for a caller that cannot go on without it: "VEXTAL:class:RequireClass" naming
// `className` when there is none.
tlox::COSClass& requireClass(tlox::COSClass* cls, const char* className);

// Null while no required context is active; never raises.
template <class T>
tlox::COSClass* getClassPtr() {
    if (!foundation::vrk::Detail::isRequiredContextActive()) return nullptr;
    return fillClassPtr(PerContextCell<ClassPtrVRKCache<T>>::get(), T::definition());
}

template <class T>
ClassInfo<T>* getClassInfo() {
    return static_cast<ClassInfo<T>*>(classInfoOf(getClassPtr<T>(), T::definition()));
}

// Process-wide when class objects do not live per context: set once, on first use (a null
// answer stays null for the life of the process).
template <class T>
tlox::COSClass* getClassInstance() {
    if (!omGetTloxUsingVRK()) {
        static tlox::COSClass* const process = getClassPtr<T>();
        return process;
    }
    if (!foundation::vrk::Detail::isRequiredContextActive()) return nullptr;
    ClassInstSlot& slot = PerContextCell<ClassInstVRKCache<T>>::get();
    tlox::COSClass* cls = slot.cls.load(std::memory_order_acquire);
    if (!cls) {
        cls = getClassPtr<T>();
        slot.cls.store(cls, std::memory_order_release);
    }
    return cls;
}

template <class T>
void registerClass() {
    registerClassInfo(new ClassInfo<T>(), &getClassPtr<T>);
}

// The library object of class T that the host object holds, or null.
template <class T>
T* castTo(tlox::COSInterface* object) {
    return static_cast<T*>(libraryObjectOf(object, getClassInstance<T>()));
}
template <class T>
void* castThunk(tlox::COSInterface* object) {
    return static_cast<void*>(castTo<T>(object));
}

}  // namespace chart::framework
