// Where the host keeps what belongs with class objects (packages, types, registries): one value
// per context when class objects live per context, else one for the process.
#pragma once

#include <memory>
#include <typeinfo>

#include "host/foundation/vrk/Detail.h"

namespace host {

// The current context's T (or the process's), made on first use when `create` is true. Null
// while nothing is made yet, or while no context is current. Racing first uses keep one value:
// the store's first insert wins and a loser frees its own.
template <class T>
T* classObjectStore(bool create) {
    if (!omGetTloxUsingVRK()) {
        static T* const process = new T();  // lives to process exit, like the process's classes
        return process;
    }
    using foundation::vrk::Detail;
    static const std::size_t id = Detail::getNextID(typeid(T));
    if (void* found = Detail::find(id, typeid(T))) return static_cast<T*>(found);
    if (!create || !Detail::isRequiredContextActive()) return nullptr;
    auto fresh = std::make_unique<T>();  // freed unless the store keeps it (the insert may throw)
    const foundation::vrk::CellOwner owner{fresh.get(), [](void* p) { delete static_cast<T*>(p); }};
    void* winner = Detail::findOrInsert(id, typeid(T), owner);
    if (winner == fresh.get()) fresh.release();
    return static_cast<T*>(winner);
}

}  // namespace host
