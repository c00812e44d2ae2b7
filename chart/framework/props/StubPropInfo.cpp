// The stub kind.
#include "chart/framework/props/StubPropInfo.h"

#include "chart/framework/props/Notice.h"
#include "host/tlox/COSClient.h"

namespace gqutils {

// Both accessors turn the object into its class instance through the record and pass that to the
// record's thunk with the public client; without an instance, a get answers the empty value and a
// set does nothing.
tlox::COSValue StubPropInfo::getValue(tlox::COSInterface* object) {
    void* instance = record_.cast(object);
    if (!instance) return {};
    return record_.stubGet(instance, this, COSGetPublicClient(), object);
}

void StubPropInfo::setValue(tlox::COSInterface* object, tlox::COSValue value) {
    void* instance = record_.cast(object);
    if (!instance) return;
    record_.stubSet(instance, this, COSGetPublicClient(), object, value);
    // Tested after the setter has run, because the setter itself may start or finish the object's
    // deletion.
    if (!object->isDeleted() && !object->isBeingDeleted())
        chart::framework::notifyChange(record_, instance, object, this);
}

}  // namespace gqutils
