// A value of type T per context of the host's per-context store, made on first use.
#pragma once

#include <memory>
#include <typeinfo>

#include "host/foundation/vrk/Detail.h"

namespace chart {

// The cell's identifier is fetched once per process; a missing cell is value-initialised and
// offered to the store, whose first insert wins; a loser frees its own value at once. The store
// owns the value from then on and deletes it when the host drops the context.
template <class T>
class PerContextCell {
public:
    // The current context's value, made when missing. Requires a current context.
    static T& get() {
        if (void* found = foundation::vrk::Detail::find(id(), typeid(T))) return *static_cast<T*>(found);
        // Held until the store keeps it: the insert throws when no context is current.
        auto fresh = std::make_unique<T>();
        const foundation::vrk::CellOwner owner{fresh.get(), &deleteValue};
        void* winner = foundation::vrk::Detail::findOrInsert(id(), typeid(T), owner);
        if (winner == fresh.get()) fresh.release();
        return *static_cast<T*>(winner);
    }

    // The current context's value, or null when it has none yet.
    static T* find() { return static_cast<T*>(foundation::vrk::Detail::find(id(), typeid(T))); }

private:
    static std::size_t id() {
        static const std::size_t identifier = foundation::vrk::Detail::getNextID(typeid(T));
        return identifier;
    }
    static void deleteValue(void* p) { delete static_cast<T*>(p); }
};

}  // namespace chart
