// The event data AnnotationData: its class table, its copies and its host value for listeners.
#include "chart/objects/AnnotationData.h"

#include <memory>

#include "chart/framework/ClassDef.h"
#include "chart/framework/Namespaces.h"
#include "chart/framework/SharedMessages.h"
#include "host/tlox/ObjectManager.h"
#include "host/zq/matrix.h"

namespace graphics::chart::eventdata {
namespace {

namespace fw = ::chart::framework;

// Used only in the error text of getUserData; the class itself is found through getClassPtr, and
// the array takes its name from the class.
constexpr const char* kClassName = "vextal.graphics.chart.eventdata.AnnotationData";

tlox::COSInterned handleName() {
    return tlox::internal::makeInterned("handle");
}
tlox::COSInterned eventDataName() {
    return tlox::internal::makeInterned("event.EventData");
}

// No logger: allocation and the object's life are not traced.
const fw::ClassDef<AnnotationData> kAnnotationData =
    fw::ClassDef<AnnotationData>("AnnotationData", &graphics::chart::eventdata::getNamespace)
        .superclass(&handleName, true)
        .superclass(&eventDataName, true)
        .answers(fw::traits{true, false})
        .constructor<gqutils::PrivateConstructorAccess>();

}  // namespace

const ::chart::framework::ClassDescription& AnnotationData::definition() {
    return kAnnotationData;
}

AnnotationData::AnnotationData(tlox::COSInterface* source, std::string eventName)
    : eventName_(std::move(eventName)), source_(source) {}

tlox::COSInterned AnnotationData::getEventName() const {
    // An event without a name answers a default COSInterned instead of interning the empty text.
    return eventName_.empty() ? tlox::COSInterned() : tlox::internal::makeInterned(eventName_);
}

tlox::COSInterfacePtr AnnotationData::getSource() const {
    // A given source wins over the instance itself. With neither set, the answer is a null
    // pointer.
    return source_ ? source_ : tlox::COSInterfacePtr(self_);
}

tlox::COSEventData* AnnotationData::clone() const {
    // The source is taken through getSource, so the copy of an instance that names itself stores
    // that instance in source_, while self_ stays null in the copy. The caller owns the new
    // object.
    return new AnnotationData(getSource().get(), eventName_);
}

zqArray* AnnotationData::getUserData() {
    tlox::COSClass* cls = getClassPtr();
    // The lines below dereference cls, so a null class has to end the call here by an exception.
    if (!cls) ::chart::throwRequireClass(component_VEXTAL::catalog_class::key_RequireClass(kClassName));
    const tlox::COSInterfacePtr instance = tlox::createObject(cls);
    auto* object = static_cast<tlox::COSObject*>(instance.get());
    // The part the host made names the instance itself; a copy of this event data takes its place.
    delete static_cast<AnnotationData*>(object->getLibraryObject(cls->getName()));
    // The copy stays owned here until setLibraryObject answers true; release then keeps it from
    // being deleted while the instance holds it. On false it is deleted when this function ends.
    // The earlier part has to be gone first, since the copy goes in under the same class name.
    std::unique_ptr<AnnotationData> copy(static_cast<AnnotationData*>(clone()));
    if (object->setLibraryObject(cls->getName(), copy.get())) copy.release();
    // The holder frees the array if a later step throws; the release at the end hands it to the
    // caller.
    matrix::unique_array array(omCreateTLOXMatrix(1, 1, cls->getName()));
    omSetArrayElement(array.get(), 0, instance);
    zqSetArrayScope(array.get(), 0);
    return array.release();
}

tlox::COSClass* getClassPtr() {
    return fw::getClassPtr<AnnotationData>();
}

void registerAnnotationDataClass() {
    fw::registerClass<AnnotationData>();
}

}  // namespace graphics::chart::eventdata
