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
