// The internal kind.
#include "chart/framework/props/InternalPropInfo.h"

#include "chart/framework/Assert.h"

namespace gqutils {

tlox::COSValue InternalPropInfo::getValue(tlox::COSInterface* object) {
    void* instance = record_.cast(object);
    if (!instance) return {};
    if (record_.byteField) return tlox::COSValue::fromByte(*record_.byteField(instance));
    return tlox::COSValue::fromPointer(*record_.textField(instance));
}

void InternalPropInfo::setValue(tlox::COSInterface* object, tlox::COSValue value) {
    void* instance = record_.cast(object);
    if (!instance) return;
    tlox::COSDataType* type = tlox::COSDataTypePtrHelper::getObject(getDataType());
    QVCHART_ASSERT(type != nullptr,
                   "the datatype of a stored property is registered before the class is used");
    if (!type) return;
    if (record_.byteField) {
        std::uint8_t& field = *record_.byteField(instance);
        const tlox::COSValue old = tlox::COSValue::fromByte(field);
        const bool same = type->isEqual(old, value);
        const tlox::COSValue copy = type->copyInternal(value);
        type->destroyInternal(old);
        field = copy.bits() != 0 ? 1 : 0;
        if (!same) record_.postSet(instance, object, this, false, true);
        return;
    }
    char*& field = *record_.textField(instance);
    const tlox::COSValue copy = type->copyInternal(value);
    type->destroyInternal(tlox::COSValue::fromPointer(field));
    field = copy.as<char>();
}

}  // namespace gqutils
