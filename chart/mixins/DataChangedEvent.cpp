// The DataChanged event sent by the data mixins.
#include "chart/mixins/DataChangedEvent.h"

#include "host/tlox/COSClient.h"
#include "host/tlox/COSObject.h"

namespace graphics::chart::interaction {
namespace {

tlox::COSInterned dataAnnotatableName() {
    static const tlox::COSInterned name = tlox::internal::makeInterned(kDataAnnotatableClass);
    return name;
}

}  // namespace

bool isDataAnnotatable(const tlox::COSInterfacePtr& object) {
    // The registration check comes first, so an unregistered class gives false before the object's
    // own class is looked at.
    if (!object || !tlox::findClassByName(dataAnnotatableName())) return false;
    tlox::COSClass* cls = object->getClass();
    return cls && cls->isA(dataAnnotatableName());
}

void sendDataChangedEvent(const tlox::COSInterfacePtr& object) {
    // The cast gives null for a null pointer and for an object that is no COSObject, so the one
    // test below covers both, and neither raises an error.
    auto* host = dynamic_cast<tlox::COSObject*>(object.get());
    if (!host || host->isDeleted()) return;
    static const tlox::COSInterned event = tlox::internal::makeInterned("DataChanged");
    host->notify(event, COSGetPublicClient(), nullptr);
}

}  // namespace graphics::chart::interaction
