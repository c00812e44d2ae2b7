// The host's mixin base (graphics::mixin::Mixin): lifecycle hooks that derived mixins forward
// to (each recorded, and handed to a driver's action that may change the object's state),
// post-set notices, the mixin package and the Mixin class itself.
#pragma once

#include <functional>
#include <string>

#include "host/gqutils/DirtyFlags.h"
#include "host/gqutils/GQReference.h"
#include "host/tlox/COSClass.h"
#include "host/util/Recorder.h"

namespace graphics::mixin {

// The host's graphics mixin package "vextal.graphics.mixin", registered on first use (once per
// context when class objects live per context); it holds the class "Mixin".
tlox::COSPackage* getNamespace();

class Mixin : public gqutils::GQReference {
  public:
    ~Mixin() override = default;

    virtual void Setup(tlox::COSInterfacePtr object);
    virtual void SetupFailed(tlox::COSInterfacePtr object);
    virtual void CreationComplete(tlox::COSInterfacePtr object);
    virtual void ApplyingDefaults(tlox::COSInterfacePtr object);
    virtual void DefaultsApplied(tlox::COSInterfacePtr object, bool value);
    virtual void doPostSet(gqutils::DirtyFlags flags);
    virtual void doPostSet(tlox::COSInterfacePtr object, tlox::COSPropInfo* info, bool first, bool second);

    // The host class "vextal.graphics.mixin.Mixin", or null when no package can be had.
    static tlox::COSClass* getClassInstance();

  protected:
    // The full class name that the hook records name; "" for a mixin that does not say.
    virtual const char* recordedClassName() const { return ""; }

  private:
    void hookRan(const char* hook, const tlox::COSInterfacePtr& object, bool value);
};

}  // namespace graphics::mixin

namespace host {

struct MixinHookCall {
    std::string hook;   // "Setup", "SetupFailed", "CreationComplete", "ApplyingDefaults", "DefaultsApplied"
    bool value;         // DefaultsApplied's boolean; false otherwise
    std::string mixin;  // the full name of the host mixin class whose hook ran; "" for others
};
struct PostSetNotice {
    std::string property;  // the info's name; "" for the dirty-flags form
    bool first;
    bool second;
};

Recorder<MixinHookCall>& mixinHookCalls();
Recorder<PostSetNotice>& postSetNotices();

// Runs after each recorded hook with the hook and the object it was given, so that a test can
// change the object's state in the middle of a lifecycle (mark it deleted, set a property). An
// empty action removes it.
using MixinHookAction = std::function<void(const MixinHookCall& call, const tlox::COSInterfacePtr& object)>;
void setMixinHookAction(MixinHookAction action);

}  // namespace host
