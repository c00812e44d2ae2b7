// The host's mixin base (graphics::mixin::Mixin): lifecycle hooks that derived mixins forward
// to, post-set notices, the mixin package and the Mixin class itself.
#pragma once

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
    virtual void applyDefaultProperties();
    virtual void doPostSet(gqutils::DirtyFlags flags);
    virtual void doPostSet(tlox::COSInterfacePtr object, tlox::COSPropInfo* info, bool first, bool second);

    // The host class "vextal.graphics.mixin.Mixin", or null when no package can be had.
    static tlox::COSClass* getClassInstance();
};

}  // namespace graphics::mixin

namespace host {

struct MixinHookCall {
    std::string hook;  // "Setup", "SetupFailed", "CreationComplete", "ApplyingDefaults", "DefaultsApplied"
    bool value;        // DefaultsApplied's boolean; false otherwise
};
struct PostSetNotice {
    std::string property;  // the info's name; "" for the dirty-flags form
    bool first;
    bool second;
};

Recorder<MixinHookCall>& mixinHookCalls();
Recorder<PostSetNotice>& postSetNotices();

}  // namespace host
