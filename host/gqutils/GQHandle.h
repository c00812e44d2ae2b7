// The graphics utility library's handle: the base of the host's scene objects (a library object
// linked to its host object), with its services: adding a class to a package, applying
// name-value pairs to an object, and the error raised where no Java machine runs. A handle also
// says whether its object is internal to its parent and whether its parent requires it.
#pragma once

#include "host/gqutils/GQReference.h"
#include "host/tlox/COSInterface.h"
#include "host/tlox/COSPackage.h"
#include "host/zq/zqArray.h"

namespace gqutils {

class GQHandle : public GQReference {
  public:
    // Adds the class that `info` provides to `package`; the package keeps the info. A null
    // package raises "VEXTAL:gq:NoPackage" (the info is freed).
    static void addClassToNamespace(tlox::COSPackage* package, tlox::COSClassInfo* info);
    // Sets each (name, value) pair of `args` on `object` with `client`, in order, as
    // setPropertyFromArray does: names are char rows. An odd count raises
    // "VEXTAL:gq:UnmatchedPVPairs", an unknown name "VEXTAL:class:InvalidProperty".
    static void setPVPairs(tlox::COSClient* client, tlox::COSInterface* object, int nargs, zqArray* args[]);
    // Sets a host array as the value of a property, as every set from the host language does:
    // through the ("any", datatype) conversion of the property's datatype, whose error passes
    // on, then the object's property set with `client`; the converted value is freed after.
    // Properties of the fundamental array types ("any", "handle") and of type names that no
    // datatype answers to (such as "struct scalar") take the array itself. A null value, a
    // conversion that gives no value, and a datatype without a conversion from "any" raise
    // "VEXTAL:gq:IncompatibleValue" with the property name.
    static void setPropertyFromArray(tlox::COSClient* client, tlox::COSInterface* object, tlox::COSPropInfo* info,
                                     const zqArray* value);

    // Whether fan-outs from `object` to its children honour the children's own modes (a child
    // whose mode is manual keeps its value). Kept with the object; false until set
    // (host/gqutils/HonorModes.cpp).
    static bool shouldFanoutsHonorModes(const tlox::COSInterfacePtr& object);
    static void setFanoutsHonorModes(const tlox::COSInterfacePtr& object, bool honor);

    // An internal object is part of its parent's drawing, not one of the user's objects.
    void setInternal(bool internal) { internal_ = internal; }
    bool isInternal() const { return internal_; }
    // A required child is one its parent cannot do without (a chart object's primitives).
    void setIsRequiredChild(bool required) { requiredChild_ = required; }
    bool isRequiredChild() const { return requiredChild_; }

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
