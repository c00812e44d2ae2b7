// Default property values held by objects for the objects below them.
#include "host/gqutils/DefaultProperties.h"

#include <memory>

#include "host/gqutils/GQReference.h"
#include "host/gqutils/PropertyByName.h"
#include "host/tlox/COSClient.h"
#include "host/tlox/FundamentalTypes.h"

namespace gqutils {
namespace {

// Keeps default property values on a holding object and sets them on objects placed below it.
// Setting a default files an Entry in a Record attached to the holder; applying reads the parent's
// record, picks the entries for the object's class and sets each through the property. The
// GQReference methods pass their own host object to the free functions.
struct Entry {
    std::string className;
    std::string property;
    matrix::unique_array value;
};

struct Record final : tlox::ObjectAttachments::Attachment {
    std::vector<Entry> entries;
};

bool isLive(const tlox::COSInterfacePtr& object) {
    return object && !object->isDeleted();
}

}  // namespace

void setDefaultPropertyValue(const tlox::COSInterfacePtr& holder, const char* className, const char* property,
                             const zqArray* value) {
    Record* record = tlox::attachmentOf<Record>(holder.get(), true);
    if (!record || !className || !property || !value) return;
    matrix::unique_array copy(zqDuplicateArray(value));
    // A class and property pair has one entry: filing it again replaces the value in place, so it
    // keeps its position in the filing order.
    for (Entry& e : record->entries)
        if (e.className == className && e.property == property) {
            e.value = std::move(copy);
            return;
        }
    record->entries.push_back(Entry{className, property, std::move(copy)});
}

// The names are copied, but each value still points to the record's array, so the list must not
// outlive a replacement or clearing of that entry.
std::vector<DefaultPropertyValue> defaultPropertyValues(const tlox::COSInterfacePtr& holder) {
    std::vector<DefaultPropertyValue> out;
    if (const Record* record = tlox::attachmentOf<Record>(holder.get(), false))
        for (const Entry& e : record->entries) out.push_back({e.className, e.property, e.value.get()});
    return out;
}

void applyDefaultProperties(const tlox::COSInterfacePtr& object, const tlox::COSInterfacePtr& parent, bool flag) {
    // Recorded before the checks, so calls that set nothing show up too.
    host::defaultPropertyCalls().record({"apply", object.get(), parent.get(), flag});
    if (!isLive(object) || !isLive(parent) || !object->getClass()) return;
    const std::string& shortName = object->getClass()->getShortName().str();
    for (const DefaultPropertyValue& d : defaultPropertyValues(parent)) {
        // Only the exact short name matches: a default for "SceneNode" is not applied to a
        // "Group", though Group derives from it.
        if (d.className != shortName) continue;
        const PropInfoPtr info = object->getClass()->findPropInfo(tlox::internal::makeInterned(d.property));
        // The throw ends the loop; defaults set earlier in the pass stay set.
        if (!info) throwInvalidProperty(d.property, object->getClass());
        setPropertyValue(object, info.get(), tlox::COSValue::fromPointer(d.value), tlox::anyType(), COSGetPublicClient());
    }
}

void clearDefaultProperties(const tlox::COSInterfacePtr& holder) {
    host::defaultPropertyCalls().record({"clear", holder.get(), nullptr, false});
    if (Record* record = tlox::attachmentOf<Record>(holder.get(), false)) record->entries.clear();
}

void GQReference::applyDefaultProperties(tlox::COSInterfacePtr parent, bool flag) {
    gqutils::applyDefaultProperties(getCOSReference(), parent, flag);
}

void GQReference::clearDefaultProperty() {
    clearDefaultProperties(getCOSReference());
}

}  // namespace gqutils

namespace host {
Recorder<DefaultPropertyCall>& defaultPropertyCalls() {
    static Recorder<DefaultPropertyCall> r;
    return r;
}
}  // namespace host
