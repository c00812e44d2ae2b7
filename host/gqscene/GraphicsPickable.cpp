// The host mixin GraphicsPickable.
#include "host/gqscene/GraphicsPickable.h"

#include "host/gqdatatypes/HostDatatypes.h"

namespace graphics::mixin {

// Answers which parts of a host object can be picked, from the object's own mixin part or else
// from the datatype's default.
graphics::datatype::PickableParts GraphicsPickable::defaultParts() {
    using graphics::datatype::PickableParts;
    // Copies the value out within the expression, while whatever getDefaultValue returned still
    // exists.
    return *graphics::datatype::datatypeOf<PickableParts>()->getDefaultValue().as<const PickableParts>();
}

graphics::datatype::PickableParts GraphicsPickable::pickablePartsOf(const tlox::COSInterfacePtr& object) {
    tlox::COSClass* cls = getClassInstance();
    // An empty object, an unavailable class and a deleted object all skip the lookup.
    const auto* part = object && cls && !object->isDeleted()
                           ? static_cast<const GraphicsPickable*>(object->getLibraryObject(cls->getName()))
                           : nullptr;
    return part ? part->getPickableParts() : defaultParts();
}

}  // namespace graphics::mixin
