// Conversion between stored objects and the host values of object-valued properties.
#include "chart/framework/ObjectPropConversion.h"

#include "chart/framework/HostArrayRoutines.h"
#include "host/tlox/COSClass.h"
#include "host/tlox/COSDataType.h"
#include "host/tlox/ObjectManager.h"

namespace chart {
namespace {

using tlox::internal::makeInterned;
using VEXTAL::gq::dt_conv::Matrix_to_HObject::BadHandle;

// The first real value of a double array; an implicit zero when a sparse one stores nothing.
double firstRealValue(const zqArray* a) {
    return arrayStoredElementCount(a) ? zqGetPr(a)[0] : 0.0;
}

// The object that a numeric handle names, through the host's handle conversion.
tlox::COSInterface* objectOfHandle(const zqArray* value) {
    tlox::COSTypeConversion* conversion = tlox::COSTypeRepository::getConversion(
        makeInterned("double"), makeInterned("vextal.graphics.datatype.COSInterface"));
    if (!conversion) return nullptr;  // a host without numeric handles: the value names no object
    auto* object =
        conversion->from(tlox::COSValue::fromDouble(firstRealValue(value))).as<tlox::COSInterface>();
    if (!object) throwBadHandle(BadHandle());
    if (object->isDeleted()) throwDeletedObjectDoubleHandle({});
    return object;
}

tlox::COSInterface* objectOfElement(const zqArray* value) {
    const tlox::COSInterfacePtr object = omGetArrayElement(value, 0);
    if (!object) return nullptr;
    if (object->isDeleted()) throwDeletedObject({});
    return object.get();  // the array keeps its own reference
}

}  // namespace

zqArray* objectPropToValue(tlox::COSInterfacePtr object) {
    if (object && !object->isDeleted()) {
        // An interface that is no object of a class cannot be put in an object array.
        const tlox::COSClass* cls = object->getClass();
        zqArray* value = omCreateTLOXMatrix(1, 1, cls ? cls->getName() : tlox::COSInterned());
        if (!value) throwFailedZqArrayCreate({});
        omSetArrayElement(value, 0, std::move(object));
        return value;
    }
    return omCreateTLOXEmpty(makeInterned("vextal.graphics.GraphicsPlaceholder"));
}

zqArray* objectPropToValue(tlox::COSInterface* object) {
    return objectPropToValue(tlox::COSInterfacePtr(object));
}

tlox::COSInterface* valueToObjectProp(const zqArray* value) {
    if (value && arrayElementCount(value) > 1) throwBadHandle(BadHandle());
    if (!value) return nullptr;
    const bool empty = zqIsEmpty(value);
    if (arrayClassId(value) == zqDOUBLE_CLASS && !empty) return objectOfHandle(value);
    if (omIsTLOX(value) && !empty) return objectOfElement(value);
    if (!empty) throwInvalidObjectHandle({});
    if (arrayClassId(value) == zqCHAR_CLASS) throwInvalidObjectHandle({});
    return nullptr;
}

void throwBadHandle(const VEXTAL::gq::dt_conv::Matrix_to_HObject::BadHandle& key) {
    throwLegacy(key);
}
void throwDeletedObject(const component_VEXTAL::catalog_gq::key_DeletedObject& key) {
    throwLegacy(key);
}
void throwDeletedObjectDoubleHandle(const component_VEXTAL::catalog_gq::key_DeletedObjectDoubleHandle& key) {
    throwLegacy(key);
}
void throwFailedZqArrayCreate(const component_VEXTAL::catalog_gq::key_FailedZqArrayCreate& key) {
    throwLegacy(key);
}

}  // namespace chart
