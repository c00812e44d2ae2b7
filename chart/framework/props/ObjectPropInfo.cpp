// The object kind.
#include "chart/framework/props/ObjectPropInfo.h"

#include "chart/framework/HostArrayRoutines.h"
#include "chart/framework/ObjectPropConversion.h"
#include "chart/framework/children/ChildSlots.h"
#include "chart/framework/props/Notice.h"
#include "host/gqscene/SceneNode.h"
#include "host/tlox/COSClient.h"
#include "host/tlox/ObjectManager.h"
#include "host/zq/matrix.h"

namespace gqutils {
namespace {

using chart::framework::notifyChange;

// The one object of a one-element object array; none for any other value.
tlox::COSInterfacePtr singleObjectOf(tlox::COSValue value) {
    // Converts between host arrays and the object a property designates. ObjectPropInfo goes
    // through the record's get and set accessors, and its getValue creates arrays that
    // releaseValue destroys. ObjectLinkPropInfo shares that reading side but writes a link field
    // directly: it extracts the single object, rejects a deleted one, handles the child slot,
    // stores the link and notifies. An array of two objects therefore counts as none, just like an
    // empty value.
    const auto* array = value.isEmpty() ? nullptr : value.as<const zqArray>();
    if (!array || !omIsTLOX(array) || chart::arrayElementCount(array) != 1) return {};
    return omGetArrayElement(array, 0);
}

// What a link field keeps of `object`: the interface the public client holds for it (a child
// link for a child slot), or `object` itself when it is an interface already.
tlox::COSInterfacePtr linkTo(const tlox::COSInterfacePtr& object, bool childSlot) {
    // A null object is returned as it is, which is how a set to none clears the field. An
    // interface is also kept unchanged, so its reference type is not altered here even for a child
    // slot.
    if (!object || object->isClientInterface()) return object;
    tlox::COSInterfacePtr link = object->getInterfaceForClient(COSGetPublicClient());
    if (childSlot) link.setReferenceType(tlox::COSReferenceType::childLink);
    return link;
}

}  // namespace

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
    // Tested after the accessor has run, so an object that is deleted or being deleted by then
    // gets no notice.
    if (!object->isDeleted() && !object->isBeingDeleted()) notifyChange(record_, instance, object, this);
}

void ObjectPropInfo::releaseValue(tlox::COSInterface*, tlox::COSValue value) {
    if (!value.isEmpty() && value.pointer()) matrix::destroyArray(value.as<zqArray>());
}

void ObjectLinkPropInfo::setValue(tlox::COSInterface* object, tlox::COSValue value) {
    void* instance = record_.cast(object);
    if (!instance) return;
    const tlox::COSInterfacePtr child = singleObjectOf(value);
    // This test comes before the child handling and the store, so a refused object leaves the old
    // link in place.
    if (child && child->isDeleted())
        chart::throwBadHandle(VEXTAL::gq::dt_conv::Matrix_to_HObject::BadHandle());
    // The child side runs while this function has not yet overwritten the field; the new link is
    // written only after it returns.
    if (record_.childSlot) chart::framework::setChildObject(record_, instance, object, child);
    tlox::COSInterfacePtr& field = *record_.linkField(instance);
    field = linkTo(child, record_.childSlot);
    // A cleared slot or an object that is not a scene node yields null here and is skipped.
    if (record_.childSlot)
        if (graphics::primitive::world::SceneNode* node = gq::asSceneNode(field))
            node->setIsRequiredChild(true);
    notifyChange(record_, instance, object, this);
}

}  // namespace gqutils
