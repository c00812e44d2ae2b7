// Where a chart datatype object lives: in a cell of the current context when class objects live
// per context, else in one process-wide holder. Both are built once, also when two threads ask
// at once: the process-wide holder under thread-safe static initialisation, the context's cell
// by the store's first insert. A thread that loses the insert frees its holder and the object it
// built, which no one else has seen. A context's object belongs to the context: dropping the
// context frees it with its holder (everything that refers to it lives in the same context).
// The process-wide object lives until the process ends.
#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>

#include "host/foundation/vrk/Detail.h"

namespace chart::datatypes {

// Holder: a struct whose one field `type` points to the datatype object.
template <class Holder>
class DatatypeCell {
public:
    using Object = std::remove_pointer_t<decltype(Holder::type)>;
    using BuildFn = std::unique_ptr<Object> (*)();

    // The object of the current context (or of the process), made with `build` on first use.
    // When building throws, nothing is kept and the next call builds again.
    static Object* get(BuildFn build) {
        if (!omGetTloxUsingVRK()) {
            static const Holder process{build().release()};
            return process.type;
        }
        using foundation::vrk::Detail;
        if (void* found = Detail::find(id(), typeid(Holder))) return static_cast<Holder*>(found)->type;
        std::unique_ptr<Object> object = build();
        auto holder = std::make_unique<Holder>(Holder{object.get()});
        const foundation::vrk::CellOwner owner{holder.get(), &freeHolder};
        void* winner = Detail::findOrInsert(id(), typeid(Holder), owner);
        if (winner == holder.get()) {
            holder.release();  // the store owns it now
            object.release();  // the cell's deleter frees it with the context
        }
        return static_cast<Holder*>(winner)->type;
    }

private:
    static std::size_t id() {
        static const std::size_t identifier = foundation::vrk::Detail::getNextID(typeid(Holder));
        return identifier;
    }
    static void freeHolder(void* p) {
        auto* holder = static_cast<Holder*>(p);
        delete holder->type;
        delete holder;
    }
};

}  // namespace chart::datatypes
