// The graphics utility library's handle: the base of the host's scene objects (a library object
// linked to its host object) and the host class "vextal.graphics.internal.GQHandle" of that part,
// with its two flags (internal: the object is a part its owner made, which the user does not see
// as a child; required child: its owner may not be drawn without it) and its services: adding a
// class to a package, applying name-value pairs to an object, and the error raised where no Java
// machine runs.
#pragma once

#include "host/gqutils/GQReference.h"
#include "host/tlox/COSInterface.h"
#include "host/tlox/COSPackage.h"
#include "host/zq/zqArray.h"

namespace gqutils {

inline constexpr const char* kGQHandleClass = "vextal.graphics.internal.GQHandle";

class GQHandle : public GQReference {
  public:
    void setInternal(bool internal) { internal_ = internal; }
    bool isInternal() const { return internal_; }
    void setIsRequiredChild(bool required) { requiredChild_ = required; }
    bool isRequiredChild() const { return requiredChild_; }

    // The class object of the handle part (registered on demand), or null while no package can
    // be had (no required context). Its objects are always parts of a scene node's object.
    static tlox::COSClass* getClassInstance();
    // The handle part of a live host object, or null.
    static GQHandle* of(const tlox::COSInterfacePtr& object);

    // Adds the class that `info` provides to `package`; the package keeps the info. A null
    // package raises "VEXTAL:gq:NoPackage" (the info is freed).
    static void addClassToNamespace(tlox::COSPackage* package, tlox::COSClassInfo* info);
    // Sets each (name, value) pair of `args` on `object` through its property set with `client`:
    // names are char rows, values go through the ("any", datatype) conversion when the type
    // repository has one, else as the array itself. An odd count raises
    // "VEXTAL:gq:UnmatchedPVPairs", an unknown name "VEXTAL:class:InvalidProperty".
    static void setPVPairs(tlox::COSClient* client, tlox::COSInterface* object, int nargs, zqArray* args[]);

    // Whether fan-outs from `object` to its children honour the children's own modes (a child
    // whose mode is manual keeps its value). Kept with the object; false until set
    // (host/gqutils/HonorModes.cpp).
    static bool shouldFanoutsHonorModes(const tlox::COSInterfacePtr& object);
    static void setFanoutsHonorModes(const tlox::COSInterfacePtr& object, bool honor);

  private:
    bool internal_ = false;
    bool requiredChild_ = false;
};

struct ErrorWithoutJVM {
    // The host runs without a Java machine here, so there is nothing to raise.
    static void throwErrorWithoutJVM() {}
};

}  // namespace gqutils

namespace host {
// While on, every setPVPairs call raises "VEXTAL:gq:SetPVPairsFailed" before it sets anything.
void setPVPairsFailure(bool fail);
}  // namespace host
