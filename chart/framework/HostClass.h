// The base of a generated class over a host base that has the five lifecycle hooks (the host's
// Mixin, or a scene class such as graphics::primitive::Data): the library object derives from
// the host base, binds its host object through the base's reference, fills its class cache
// when constructed, and forwards each hook to the base hook of the same name and then to the
// parts of its mixin superclasses: Setup and SetupFailed always, the three follow-up hooks only
// for a live object.
#pragma once

#include "chart/framework/ClassLookup.h"
#include "chart/framework/ClassTrace.h"
#include "chart/framework/Liveness.h"
#include "host/gqutils/Mixin.h"

namespace chart::framework {

template <class T, class HostBase>
class HostClass : public HostBase {
  public:
    using COSInfo = ClassInfo<T>;
    static constexpr bool kFillsClassCacheOnConstruction = true;

    static tlox::COSClass* getClassInstance() { return framework::getClassInstance<T>(); }

    void bindHost(tlox::COSInterface* object) { this->setCOSReference(tlox::COSInterfacePtr(object)); }

    // Inside the trace: the child slots are registered, the class's own head
    // (`T::setupHead()`, where it has one) runs, the base and the mixin parts are set up (a part
    // the object lacks is skipped), then the class's own tail (`T::setupTail()`, where it has
    // one) runs.
    void Setup(tlox::COSInterfacePtr object) override {
        const ClassTrace trace = traceOf(T::definition().traces.setup);
        getClassInfo<T>();
        T& self = static_cast<T&>(*this);
        if constexpr (requires { self.childRegistry(); }) self.childRegistry().registerSlots(T::definition());
        if constexpr (requires { self.setupHead(); }) self.setupHead();
        HostBase::Setup(object);
        forEachMixin(object, [&](graphics::mixin::Mixin& m) { m.Setup(object); });
        if constexpr (requires { self.setupTail(); }) self.setupTail();
    }
    void SetupFailed(tlox::COSInterfacePtr object) override {
        HostBase::SetupFailed(object);
        forEachMixin(object, [&](graphics::mixin::Mixin& m) { m.SetupFailed(object); });
    }
    // Liveness is asked before the base and again before each mixin part: an object that stops
    // being live on the way ends the hook.
    void CreationComplete(tlox::COSInterfacePtr object) override {
        const ClassTrace trace = traceOf(T::definition().traces.creationComplete);
        if (!followUpAllowed(object)) return;
        HostBase::CreationComplete(object);
        for (const MixinRecord& m : T::definition().mixins) {
            if (!followUpAllowed(object)) return;
            if (graphics::mixin::Mixin* part = m.part(object.get())) part->CreationComplete(object);
        }
    }
    void ApplyingDefaults(tlox::COSInterfacePtr object) override {
        const ClassTrace trace = traceOf(T::definition().traces.applyingDefaults);
        if (!followUpAllowed(object)) return;
        HostBase::ApplyingDefaults(object);
        forEachMixin(object, [&](graphics::mixin::Mixin& m) { m.ApplyingDefaults(object); });
    }
    void DefaultsApplied(tlox::COSInterfacePtr object, bool value) override {
        const ClassTrace trace = traceOf(T::definition().traces.defaultsApplied);
        if (!followUpAllowed(object)) return;
        HostBase::DefaultsApplied(object, value);
        forEachMixin(object, [&](graphics::mixin::Mixin& m) { m.DefaultsApplied(object, value); });
    }

  protected:
    // Runs `hook` on each mixin part the object has, in the order of the class table.
    template <class Hook>
    static void forEachMixin(const tlox::COSInterfacePtr& object, Hook&& hook) {
        for (const MixinRecord& m : T::definition().mixins)
            if (graphics::mixin::Mixin* part = m.part(object.get())) hook(*part);
    }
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
