// The base of a generated class over a host base that has the five lifecycle hooks (the host's
// Mixin, or a scene class such as graphics::primitive::Data): the library object derives from
// the host base, binds its host object through the base's reference, fills its class cache
// when constructed, and forwards each hook to the base hook of the same name: Setup and
// SetupFailed always, the three follow-up hooks only for a live object.
#pragma once

#include "chart/framework/ClassLookup.h"
#include "chart/framework/ClassTrace.h"
#include "chart/framework/Liveness.h"

namespace chart::framework {

template <class T, class HostBase>
class HostClass : public HostBase {
  public:
    using COSInfo = ClassInfo<T>;
    static constexpr bool kFillsClassCacheOnConstruction = true;

    static tlox::COSClass* getClassInstance() { return framework::getClassInstance<T>(); }

    void bindHost(tlox::COSInterface* object) { this->setCOSReference(tlox::COSInterfacePtr(object)); }

    void Setup(tlox::COSInterfacePtr object) override {
        const ClassTrace trace = traceOf(T::definition().traces.setup);
        getClassInfo<T>();
        HostBase::Setup(object);
    }
    void SetupFailed(tlox::COSInterfacePtr object) override { HostBase::SetupFailed(object); }
    void CreationComplete(tlox::COSInterfacePtr object) override {
        const ClassTrace trace = traceOf(T::definition().traces.creationComplete);
        if (followUpAllowed(object)) HostBase::CreationComplete(object);
    }
    void ApplyingDefaults(tlox::COSInterfacePtr object) override {
        const ClassTrace trace = traceOf(T::definition().traces.applyingDefaults);
        if (followUpAllowed(object)) HostBase::ApplyingDefaults(object);
    }
    void DefaultsApplied(tlox::COSInterfacePtr object, bool value) override {
        const ClassTrace trace = traceOf(T::definition().traces.defaultsApplied);
        if (followUpAllowed(object)) HostBase::DefaultsApplied(object, value);
    }

  protected:
    // Nothing is traced for a class declared without a logger.
    static ClassTrace traceOf(const TraceText& t) { return ClassTrace(T::definition(), t); }
    // The base hooks run only for a live object.
    static bool followUpAllowed(const tlox::COSInterfacePtr& object) { return isLive(object); }
    // The client of the class's own class info: null while the class is not registered.
    static tlox::COSClient* classClient() {
        const ClassInfo<T>* info = getClassInfo<T>();
        return info ? info->getClient() : nullptr;
    }
};

}  // namespace chart::framework
