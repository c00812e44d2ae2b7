// The most-derived form of a generated library object: freeing datatype-held fields.
#include "chart/framework/Instance.h"

namespace chart::framework {

void destroyDatatypeFields(const ClassDescription& description, void* instance) {
    for (const DatatypeFieldRecord& field : description.datatypeFields)
        if (tlox::COSDataType* type =
                tlox::COSTypeRepository::getType(tlox::internal::makeInterned(field.datatype)))
            type->destroyInternal(field.read(instance));
}

}  // namespace chart::framework
