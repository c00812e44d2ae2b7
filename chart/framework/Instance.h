// The most-derived form of a generated library object: its constructor gives the storages of the
// definition rows their defaults, then traces (when the class has a logger) after the base and
// the fields are made (a mixin fills its class cache inside that trace); its destructor traces
// and, inside the trace, frees the datatype-held fields and runs the class's own destructor work
// (`T::destroyTail()`, where it has one) before the fields themselves go. Allocation and
// deallocation thunks of the class info.
#pragma once

#include "chart/framework/ClassLookup.h"
#include "chart/framework/ClassTrace.h"
#include "chart/framework/definitions/PropertyDefinition.h"
#include "host/tlox/COSDataType.h"

namespace chart::framework {

// Frees each field the description lists with its datatype's destroyInternal (a datatype the
// repository lacks frees nothing).
void destroyDatatypeFields(const ClassDescription& description, void* instance);

template <class T>
class Instance final : public T {
  public:
    Instance() {
        const ClassDescription& d = T::definition();
        gqutils::fillDefinitionStorages(d, static_cast<void*>(static_cast<T*>(this)));
        const ClassTrace trace(d, d.traces.constructor);
        if constexpr (T::kFillsClassCacheOnConstruction) T::getClassInstance();
    }
    ~Instance() override {
        const ClassDescription& d = T::definition();
        const ClassTrace trace(d, d.traces.destructor);
        destroyDatatypeFields(d, static_cast<void*>(static_cast<T*>(this)));
        if constexpr (requires(T& self) { self.destroyTail(); }) static_cast<T&>(*this).destroyTail();
    }
};

// The library object is handed around as T* converted to void*, everywhere the same way.
template <class T>
void* allocateThunk(tlox::COSInterface* object) {
    T* instance = new Instance<T>();
    instance->bindHost(object);
    return static_cast<void*>(instance);
}
template <class T>
void deallocateThunk(void* instance) {
    delete static_cast<T*>(instance);
}

}  // namespace chart::framework
