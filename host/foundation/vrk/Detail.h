// The host's per-context static memory: one cell per (identifier, type) in each context.
#pragma once

#include <cstddef>
#include <typeinfo>

namespace foundation::vrk {

// A value handed to the store together with the function that frees it.
struct CellOwner {
    void* value = nullptr;
    void (*deleter)(void*) = nullptr;
};

class Detail {
public:
    // A new identifier for cells of type `type`; callers keep it in a function-local static.
    static std::size_t getNextID(const std::type_info& type);
    // The current context's cell, or null (also when no context is current).
    static void* find(std::size_t id, const std::type_info& type);
    // Inserts `owner` unless the cell exists; returns the cell's value. The first insert wins:
    // when another value was there, `owner` is left untouched and its holder frees it. Throws
    // std::logic_error when no context is current.
    static void* findOrInsert(std::size_t id, const std::type_info& type, const CellOwner& owner);
    // True when a context is current.
    static bool isRequiredContextActive();
};

}  // namespace foundation::vrk

namespace host {

// A context of the host's static memory, made and dropped by drivers. Dropping it runs the
// deleters of its cells, newest first.
class Context {
public:
    Context();
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    void makeCurrent() const;
    static void clearCurrent();  // no context current
    std::size_t id() const { return id_; }
    std::size_t cellCount() const;

private:
    std::size_t id_;
};

}  // namespace host

// True when class objects live per context (a host switch, default true).
bool omGetTloxUsingVRK();

namespace host {
void setTloxUsingVRK(bool perContext);
}  // namespace host
