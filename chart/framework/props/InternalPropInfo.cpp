// The internal kind.
#include "chart/framework/props/InternalPropInfo.h"

#include "chart/framework/Assert.h"
#include "chart/framework/children/Fanout.h"
#include "chart/framework/props/Notice.h"

namespace gqutils {

using chart::framework::fanOut;
using chart::framework::notifyChange;

// Reads and writes a value that lives in a field of the library object, in one of three forms
// tried in a fixed order. A get hands out the stored byte, the stored text pointer or the field's
// address rather than a copy, which is why releasing does nothing. A set of a byte or general
// value compares, fans out, stores and then notifies; a text is only replaced.
tlox::COSValue InternalPropInfo::getValue(tlox::COSInterface* object) {
    void* instance = record_.cast(object);
    if (!instance) return {};
    if (record_.byteField) return tlox::COSValue::fromByte(*record_.byteField(instance));
    if (record_.textField) return tlox::COSValue::fromPointer(*record_.textField(instance));
    return tlox::COSValue::fromPointer(record_.valueField(instance));
}

void InternalPropInfo::setValue(tlox::COSInterface* object, tlox::COSValue value) {
    void* instance = record_.cast(object);
    if (!instance) return;
    tlox::COSDataType* type = tlox::COSDataTypePtrHelper::getObject(getDataType());
    QVCHART_ASSERT(type != nullptr,
                   "the datatype of a stored property is registered before the class is used");
    if (!type) return;
    if (record_.textField) {
        char*& field = *record_.textField(instance);
        // Copy first, free second: a get hands out the field's own pointer, so a caller may set
        // the property to the very text that is about to be destroyed.
        const tlox::COSValue copy = type->copyInternal(value);
        type->destroyInternal(tlox::COSValue::fromPointer(field));
        field = copy.as<char>();
        return;
    }
    if (record_.byteField) {
        std::uint8_t& field = *record_.byteField(instance);
        const tlox::COSValue old = tlox::COSValue::fromByte(field);
        const bool same = type->isEqual(old, value);
        fanOut(record_, instance, object, *this, value);
        const tlox::COSValue copy = type->copyInternal(value);
        type->destroyInternal(old);
        // The field keeps only 0 or 1, so any nonzero word is stored as 1.
        field = copy.bits() != 0 ? 1 : 0;
        if (!same) notifyChange(record_, instance, object, this);
        return;
    }
    // A word without an address carries no value of the type: there is nothing to compare, pass
    // on or store.
    if (value.isEmpty() || !value.pointer()) return;
    void* field = record_.valueField(instance);
    // The comparison works on the field's address, so it must precede the assignment; afterwards
    // it would compare the new value with itself and the notice would be lost.
    const bool same = type->isEqual(tlox::COSValue::fromPointer(field), value);
    fanOut(record_, instance, object, *this, value);
    record_.assignValue(field, value.pointer());
    if (!same) notifyChange(record_, instance, object, this);
}

}  // namespace gqutils
