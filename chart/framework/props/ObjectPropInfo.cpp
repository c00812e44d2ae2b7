// The object kind.
#include "chart/framework/props/ObjectPropInfo.h"

#include "chart/framework/ObjectPropConversion.h"
#include "host/tlox/COSClient.h"
#include "host/zq/matrix.h"

namespace gqutils {

tlox::COSValue ObjectPropInfo::getValue(tlox::COSInterface* object) {
    void* instance = record_.cast(object);
    if (!instance) return {};
    tlox::COSInterface* held = record_.objectGet(instance, COSGetPublicClient());
    return tlox::COSValue::fromPointer(chart::objectPropToValue(tlox::COSInterfacePtr(held)));
}

void ObjectPropInfo::setValue(tlox::COSInterface* object, tlox::COSValue value) {
    void* instance = record_.cast(object);
    if (!instance) return;
    tlox::COSInterface* designated =
        chart::valueToObjectProp(value.isEmpty() ? nullptr : value.as<const zqArray>());
    record_.objectSet(instance, designated, COSGetPublicClient());
    if (!object->isDeleted() && !object->isBeingDeleted()) record_.postSet(instance, object, this, false, true);
}

void ObjectPropInfo::releaseValue(tlox::COSInterface*, tlox::COSValue value) {
    if (!value.isEmpty() && value.pointer()) matrix::destroyArray(value.as<zqArray>());
}

}  // namespace gqutils
