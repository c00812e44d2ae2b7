// The graphics utility library's handle: the base of the host's scene objects (a library object
// linked to its host object) and the host class "vextal.graphics.internal.GQHandle" of that part,
// with its two flags (internal: the object is a part its owner made, which the user does not see
// as a child; required child: its owner may not be drawn without it) and its services: adding a
// class to a package, applying name-value pairs to an object, and the error raised where no Java
// machine runs.
#pragma once

#include "host/gqutils/GQReference.h"
#include "host/tlox/COSDataType.h"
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
    // Sets each (name, value) pair of `args` on `object` with `client`, in order, as
    // setPropertyFromArray does: names are char rows. An odd count raises
    // "VEXTAL:gq:UnmatchedPVPairs", an unknown name (or one that is no text)
    // "VEXTAL:class:InvalidProperty" with the name and the object's class.
    static void setPVPairs(tlox::COSClient* client, tlox::COSInterface* object, int nargs, zqArray* args[]);
    // Sets a host array as the value of a property, as every set from the host language does:
    // through the ("any", datatype) conversion of the property's datatype, then the object's
    // property set with `client`; the converted value is freed after. A refusal of the conversion
    // passes on with its identifier and message, its text framed by the property and the
    // object's class.
    // Properties whose values are host arrays (takesHostArrays) and of type names that no
    // datatype answers to (such as "struct scalar") take the array itself; a graphics value
    // must be an array of objects or empty. A null value, a
    // conversion that gives no value, and a datatype without a conversion from "any" raise
    // "VEXTAL:gq:IncompatibleValue" with the property name.
    static void setPropertyFromArray(tlox::COSClient* client, tlox::COSInterface* object, tlox::COSPropInfo* info,
                                     const zqArray* value);
    // Whether values of `type` are host arrays themselves ("any", "handle", and graphics objects,
    // "vextal.graphics.Graphics"), which a set from the host language passes through unconverted.
    static bool takesHostArrays(const tlox::COSDataType* type);

    // Whether fan-outs from `object` to its children honour the children's own modes (a child
    // whose mode is manual keeps its value). Kept with the object; false until set
    // (host/gqutils/HonorModes.cpp).
    static bool shouldFanoutsHonorModes(const tlox::COSInterfacePtr& object);
    static void setFanoutsHonorModes(const tlox::COSInterfacePtr& object, bool honor);

    // --- how the host describes the object to its user (`object` is the object as a host
    // array); the caller owns what is answered ---
    // The property group the command window shows; null for none, when the host shows every
    // public property, as it does for its own objects.
    virtual zqArray* doGetPropertyGroup(const zqArray* object);
    // The label that names the object in displays; null for none, when the host names the
    // object by its class, as it does for its own objects.
    virtual zqArray* doGetDescriptiveLabelForDisplay(const zqArray* object);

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
