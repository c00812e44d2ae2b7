// The host's own mixin classes (Legacy, Selectable, AxesParentable, Legendable, ColorOrderUser,
// GraphicsPickable, AffectAutoLimitsMixin): each is a host class derived from the Mixin class,
// registered on first need in its package, whose library object records its hooks (through the
// Mixin base) and its own operations, and runs a driver's action after each, so that tests can
// change the object's state at that point.
#pragma once

#include <functional>
#include <string>

#include "host/gqutils/Mixin.h"
#include "host/tlox/COSClassInfo.h"
#include "host/tlox/SimpleClassInfo.h"

namespace gqutils {

// Where a host mixin class lives.
struct HostMixinClass {
    const char* package;    // "vextal.graphics.mixin"
    const char* shortName;  // "Selectable"
    const char* fullName;   // "vextal.graphics.mixin.Selectable"
};

// The class of `c` in the current context (or the process), registered with the class info that
// `makeInfo` makes when it is missing; null while no package can be had (no required context).
tlox::COSClass* hostMixinClass(const HostMixinClass& c, tlox::COSClassInfo* (*makeInfo)(const HostMixinClass&));

// The library object of a host mixin class `Part`, which names its class in `Part::kClass`.
template <class Part>
class HostMixin : public graphics::mixin::Mixin {
  public:
    explicit HostMixin(tlox::COSInterface* object) { setCOSReference(tlox::COSInterfacePtr(object)); }

    // The class object, or null when it cannot be had.
    static tlox::COSClass* getClassInstance() { return hostMixinClass(Part::kClass, &makeInfo); }

  protected:
    const char* recordedClassName() const override { return Part::kClass.fullName; }
    // Records one of the mixin's own operations, then runs the driver's action.
    void operationRan(const char* operation, std::string argument) const;

  private:
    static tlox::COSClassInfo* makeInfo(const HostMixinClass& c);
};

}  // namespace gqutils

namespace host {

struct MixinCall {
    std::string mixin;      // the full class name
    std::string operation;  // "setLegacyType", "applyColor", ...
    std::string argument;   // the operation's text argument ("line", "Color"); "" for none
    const tlox::COSInterface* object;
};
Recorder<MixinCall>& mixinCalls();

// Runs after each recorded operation with the call and the object; empty removes it.
using MixinCallAction = std::function<void(const MixinCall& call, const tlox::COSInterfacePtr& object)>;
void setMixinCallAction(MixinCallAction action);
// The action as it is now (callers copy it before they run it).
MixinCallAction mixinCallAction();

}  // namespace host

namespace gqutils {

template <class Part>
void HostMixin<Part>::operationRan(const char* operation, std::string argument) const {
    const tlox::COSInterfacePtr object = getCOSReference();
    const host::MixinCall call{Part::kClass.fullName, operation, std::move(argument), object.get()};
    host::mixinCalls().record(call);
    if (const host::MixinCallAction action = host::mixinCallAction()) action(call, object);
}

template <class Part>
tlox::COSClassInfo* HostMixin<Part>::makeInfo(const HostMixinClass& c) {
    return new tlox::SimpleClassInfo<Part>(c.shortName, "vextal.graphics.mixin.Mixin");
}

}  // namespace gqutils
