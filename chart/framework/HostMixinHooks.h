// The hooks of a generated class whose host class also derives from host mixins (Legacy,
// AxesParentable, Selectable, ...): after its own base, each hook goes to the library object of
// every mixin part the host object holds, in the order given. Setup and SetupFailed reach them
// always; ApplyingDefaults and DefaultsApplied only for a live object; CreationComplete asks the
// liveness test again before each mixin, since a hook may change the object's state.
#pragma once

#include "chart/framework/Liveness.h"
#include "host/tlox/COSInterface.h"
#include "host/tlox/Interned.h"

namespace chart::framework {

template <class Base, class... Mixins>
class HostMixinHooks : public Base {
  public:
    void Setup(tlox::COSInterfacePtr object) override {
        Base::Setup(object);
        eachMixin(object, [&](auto& mixin) { mixin.Setup(object); });
    }
    void SetupFailed(tlox::COSInterfacePtr object) override {
        Base::SetupFailed(object);
        eachMixin(object, [&](auto& mixin) { mixin.SetupFailed(object); });
    }
    void CreationComplete(tlox::COSInterfacePtr object) override {
        Base::CreationComplete(object);
        eachMixin(object, [&](auto& mixin) {
            if (isLive(object)) mixin.CreationComplete(object);
        });
    }
    void ApplyingDefaults(tlox::COSInterfacePtr object) override {
        const bool live = isLive(object);
        Base::ApplyingDefaults(object);
        if (live) eachMixin(object, [&](auto& mixin) { mixin.ApplyingDefaults(object); });
    }
    void DefaultsApplied(tlox::COSInterfacePtr object, bool value) override {
        const bool live = isLive(object);
        Base::DefaultsApplied(object, value);
        if (live) eachMixin(object, [&](auto& mixin) { mixin.DefaultsApplied(object, value); });
    }

    // The library object of the mixin part `Mixin` of `object`, or null when it holds none.
    template <class Mixin>
    static Mixin* mixinPart(const tlox::COSInterfacePtr& object) {
        static const tlox::COSInterned name = tlox::internal::makeInterned(Mixin::kClass.fullName);
        return object ? static_cast<Mixin*>(object->getLibraryObject(name)) : nullptr;
    }

  private:
    template <class F>
    static void eachMixin(const tlox::COSInterfacePtr& object, F&& hook) {
        (callIfPresent(mixinPart<Mixins>(object), hook), ...);
    }
    template <class Mixin, class F>
    static void callIfPresent(Mixin* mixin, F& hook) {
        if (mixin) hook(*mixin);
    }
};

}  // namespace chart::framework
