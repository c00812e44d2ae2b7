// The base of a generated mixin: the library object derives from the host's mixin base, binds
// its host object through the reference, fills its class cache when constructed, and forwards
// each hook to the base hook of the same name.
#pragma once

#include "chart/framework/ClassLookup.h"
#include "chart/framework/FunctionTraceScope.h"
#include "host/gqutils/Mixin.h"

namespace chart::framework {

// The superclass name of every mixin: the host's Mixin class.
tlox::COSInterned mixinSuperclassName();

template <class T>
class MixinClass : public graphics::mixin::Mixin {
  public:
    using COSInfo = ClassInfo<T>;
    static constexpr bool kFillsClassCacheOnConstruction = true;

    static tlox::COSClass* getClassInstance() { return framework::getClassInstance<T>(); }

    void bindHost(tlox::COSInterface* object) { setCOSReference(tlox::COSInterfacePtr(object)); }

    void Setup(tlox::COSInterfacePtr object) override {
        const FunctionTraceScope trace = traceOf(T::definition().traces.setup);
        getClassInfo<T>();
        Mixin::Setup(object);
    }
    void SetupFailed(tlox::COSInterfacePtr object) override { Mixin::SetupFailed(object); }
    void CreationComplete(tlox::COSInterfacePtr object) override {
        const FunctionTraceScope trace = traceOf(T::definition().traces.creationComplete);
        if (followUpAllowed(object)) Mixin::CreationComplete(object);
    }
    void ApplyingDefaults(tlox::COSInterfacePtr object) override {
        const FunctionTraceScope trace = traceOf(T::definition().traces.applyingDefaults);
        if (followUpAllowed(object)) Mixin::ApplyingDefaults(object);
    }
    void DefaultsApplied(tlox::COSInterfacePtr object, bool value) override {
        const FunctionTraceScope trace = traceOf(T::definition().traces.defaultsApplied);
        if (followUpAllowed(object)) Mixin::DefaultsApplied(object, value);
    }

  protected:
    static FunctionTraceScope traceOf(const TraceText& t) {
        const ClassDescription& d = T::definition();
        return FunctionTraceScope(*d.logger, t.signature, d.sourcePath, t.line);
    }
    // The base hooks run only for a set reference whose object is neither gone nor in its second
    // state (torn down, or being loaded).
    static bool followUpAllowed(const tlox::COSInterfacePtr& object) {
        return object && !object->isDeleted() && !object->isBeingDeleted();
    }
};

}  // namespace chart::framework
