// A pick of a world primitive, delivered as its "Hit" event.
#include "host/gqscene/HitEvent.h"

#include "host/tlox/COSObject.h"
#include "host/tlox/ObjectManager.h"

namespace gq {

// Turns a pick into a "Hit" notification: firePick builds the event data and notifies the
// primitive, and the data can present themselves as a host structure.
tlox::COSInterned HitEventData::getEventName() const {
    static const tlox::COSInterned name = tlox::internal::makeInterned("Hit");
    return name;
}

zqArray* HitEventData::getUserData() {
    const char* fields[] = {"Source", "IntersectionPoint", "Button"};
    zqArray* data = zqCreateStructMatrix(1, 1, 3, fields);
    zqSetField(data, 0, "Source", omCreateTLOXScalar(source_));
    zqArray* point = zqCreateDoubleMatrix(1, 3, zqREAL);
    for (int k = 0; k < 3; ++k) zqGetPr(point)[k] = point_[static_cast<std::size_t>(k)];
    zqSetField(data, 0, "IntersectionPoint", point);
    zqSetField(data, 0, "Button", zqCreateDoubleScalar(button_));
    return data;
}

void firePick(const tlox::COSInterfacePtr& primitive, std::array<double, 3> point, int button) {
    // The cast also yields null for an empty primitive, so one test covers both cases.
    auto* object = dynamic_cast<tlox::COSObject*>(primitive.get());
    if (!object || object->isDeleted()) return;
    // These data live only until notify returns; clone gives a copy that outlasts the call.
    HitEventData data(primitive, point, button);
    object->notify(data.getEventName(), nullptr, &data);
}

}  // namespace gq
