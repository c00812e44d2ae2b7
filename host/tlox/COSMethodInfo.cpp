// Method infos: resolving an argument's library object.
#include "host/tlox/COSMethodInfo.h"

#include "host/tlox/COSInterface.h"

namespace tlox {

void* COSMethodBase::getObject(const zqArray* argument) const {
    // Element 0 is read only after these checks, since an empty array has none.
    if (!argument || zqGetClassID(argument) != zqOBJECT_CLASS || zqGetNumberOfElements(argument) == 0)
        return nullptr;
    const COSInterfacePtr& object = zqGetObjectElement(argument, 0);
    // A counted reference can outlive deleteObject, so an object still held here may already read
    // as deleted.
    if (!object || object->isDeleted()) return nullptr;
    return object->getLibraryObject(className_);
}

}  // namespace tlox
