// Object-valued properties: the stored object as the host value of a property get, the object
// that a host value of a property set designates, and the errors of both.
#pragma once

#include "chart/framework/SharedMessages.h"
#include "host/tlox/COSInterface.h"
#include "host/zq/zqArray.h"

namespace VEXTAL::gq::dt_conv::Matrix_to_HObject {
using MessageComponent = ::chart::MessageComponent<"VEXTAL:gq:dt_conv:Matrix_to_HObject">;
QVCHART_MESSAGE(BadHandle, 0);
}  // namespace VEXTAL::gq::dt_conv::Matrix_to_HObject

namespace component_VEXTAL::catalog_gq {

// "VEXTAL:gq:DeletedObject".
class key_DeletedObject : public resource_core::BaseMsgID {
  public:
    key_DeletedObject() : BaseMsgID("VEXTAL:gq", "DeletedObject", 0) {}
};

// "VEXTAL:gq:DeletedObjectDoubleHandle".
class key_DeletedObjectDoubleHandle : public resource_core::BaseMsgID {
  public:
    key_DeletedObjectDoubleHandle() : BaseMsgID("VEXTAL:gq", "DeletedObjectDoubleHandle", 0) {}
};

// "VEXTAL:gq:FailedZqArrayCreate".
class key_FailedZqArrayCreate : public resource_core::BaseMsgID {
  public:
    key_FailedZqArrayCreate() : BaseMsgID("VEXTAL:gq", "FailedZqArrayCreate", 0) {}
};

}  // namespace component_VEXTAL::catalog_gq

namespace chart {

// A new array the caller owns: a 1-by-1 object array of the object's class holding it, or, for
// no object or a deleted one, an empty "vextal.graphics.GraphicsPlaceholder" object array.
// Raises "VEXTAL:gq:FailedZqArrayCreate" when the 1-by-1 array cannot be made.
zqArray* objectPropToValue(tlox::COSInterfacePtr object);
zqArray* objectPropToValue(tlox::COSInterface* object);

// The object that `value` designates (a numeric handle, an object array's first element), or
// null for no value, an empty one (except an empty char array), an object array holding no
// object, and a number on a host that has no handle conversion. The pointer is not an owned
// reference: the caller makes its own from it. Raises BadHandle, DeletedObjectDoubleHandle,
// DeletedObject or InvalidObjectHandle; nothing is kept either way.
tlox::COSInterface* valueToObjectProp(const zqArray* value);

// Each passes its error through the host's legacy error path, then throws it.
[[noreturn]] void throwBadHandle(const VEXTAL::gq::dt_conv::Matrix_to_HObject::BadHandle& key);
[[noreturn]] void throwDeletedObject(const component_VEXTAL::catalog_gq::key_DeletedObject& key);
[[noreturn]] void throwDeletedObjectDoubleHandle(
    const component_VEXTAL::catalog_gq::key_DeletedObjectDoubleHandle& key);
[[noreturn]] void throwFailedZqArrayCreate(const component_VEXTAL::catalog_gq::key_FailedZqArrayCreate& key);

}  // namespace chart
