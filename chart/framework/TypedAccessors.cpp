// The typed accessors of a generated class: the non-template core.
#include "chart/framework/TypedAccessors.h"

#include <stdexcept>

#include "chart/framework/Assert.h"
#include "host/tlox/COSClient.h"
#include "host/tlox/ObjectManager.h"
#include "host/zq/matrix.h"

namespace chart::framework::detail {

// Reads and writes properties of a generated object by way of the host's property infos instead of
// touching the C++ members. The callers pass a class, a reference to the object and interned
// names; the functions find the property info, get the host object from the reference, and then
// call setProperty or getValue. A missing class, property or object makes a write do nothing and a
// read return an empty result. The client chosen for a write decides whether the public or the
// internal name is used.
void setThroughHost(tlox::COSClass* cls, GeneratedClassInfo* info, const gqutils::GQReference& self,
                    tlox::COSInterned publicName, tlox::COSInterned internalName, tlox::COSValue value,
                    graphics::datatype::ClientEnum client) {
    if (!cls) return;
    const PropInfoPtr publicInfo = cls->findPropInfo(publicName);
    const PropInfoPtr internalInfo = cls->findPropInfo(internalName);
    tlox::COSClient* chosen = COSGetPublicClient();
    // A private request without class info stays with the public client, and therefore with the
    // public name as well.
    if (client == graphics::datatype::PrivateClient && info) chosen = info->getClient();
    // Compares the client actually chosen, not the requested enum, so that client and property
    // info always match.
    const PropInfoPtr& target = chosen == COSGetPublicClient() ? publicInfo : internalInfo;
    const tlox::COSInterfacePtr object = self.getCOSReference();
    if (!target || !object) return;
    object->setProperty(chosen, target.get(), value);
}

tlox::COSValue readThroughInfo(tlox::COSClass* cls, const gqutils::GQReference& self,
                               tlox::COSInterned name) {
    if (!cls) return {};
    const PropInfoPtr found = cls->findPropInfo(name);
    const tlox::COSInterfacePtr object = self.getCOSReference();
    if (!found || !object) return {};
    // The value is handed on without releaseValue, unlike in readObjectThroughInfo, which finishes
    // with it before returning.
    return found->getValue(object.get());
}

tlox::COSInterfacePtr readObjectThroughInfo(tlox::COSClass* cls, const gqutils::GQReference& self,
                                            tlox::COSInterned name) {
    if (!cls) return {};
    const PropInfoPtr found = cls->findPropInfo(name);
    const tlox::COSInterfacePtr object = self.getCOSReference();
    if (!found || !object) return {};
    const tlox::COSValue v = found->getValue(object.get());
    const zqArray* array = v.isEmpty() ? nullptr : v.as<const zqArray>();
    tlox::COSInterfacePtr result;
    // Anything but a non-empty object array, such as the empty double that stands for no object,
    // leaves the result null.
    if (array && omIsTLOX(array) && !zqIsEmpty(array)) result = omGetArrayElement(array, 0);
    // Must come after the element is taken: the array belongs to the value being released, while
    // result holds its own reference to the object.
    found->releaseValue(object.get(), v);
    return result;
}

void setObjectThroughHost(tlox::COSClass* cls, GeneratedClassInfo* info, const gqutils::GQReference& self,
                          tlox::COSInterned publicName, tlox::COSInterned internalName,
                          const tlox::COSInterfacePtr& value, graphics::datatype::ClientEnum client) {
    if (!cls) return;
    tlox::COSClient* chosen = COSGetPublicClient();
    if (client == graphics::datatype::PrivateClient && info) chosen = info->getClient();
    // Only the name that fits the chosen client is looked up.
    const PropInfoPtr found = cls->findPropInfo(chosen == COSGetPublicClient() ? publicName : internalName);
    const tlox::COSInterfacePtr object = self.getCOSReference();
    if (!found || !object) return;
    setObjectProperty(object.get(), found.get(), value, chosen);
}

void setObjectProperty(tlox::COSInterface* object, tlox::COSPropInfo* info,
                       const tlox::COSInterfacePtr& value, tlox::COSClient* client) {
    // No object is written as a 0-by-0 real double. The array is owned here and freed on return,
    // after setProperty has used the bare pointer.
    const matrix::unique_array array(value ? omCreateTLOXScalar(value) : zqCreateDoubleMatrix(0, 0, zqREAL));
    object->setProperty(client, info, tlox::COSValue::fromPointer(array.get()));
}

const PropertyRecord& childSlot(const ClassDescription& description, const char* name) {
    const PropertyRecord* slot = childSlotNamed(description, name);
    QVCHART_ASSERT(slot != nullptr, "a child accessor names a child slot of its class");
    // Reached if the assertion lets execution continue, so a null slot is never dereferenced
    // below.
    if (!slot) throw std::logic_error("no such child slot");
    return *slot;
}

}  // namespace chart::framework::detail
