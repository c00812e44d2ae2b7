// The fan-out of stored settings to the children that share them.
#include "chart/framework/children/Fanout.h"

#include <algorithm>
#include <cstring>

#include "chart/framework/Assert.h"
#include "chart/framework/Liveness.h"
#include "host/gqutils/FanoutProperty.h"
#include "host/gqutils/GQHandle.h"
#include "host/gqutils/PropertyByName.h"

namespace chart::framework {
namespace {

// Carries an owner's settings down to its children. fanOut takes one row and serves the children
// it names, while initialiseChild takes one child and goes through the rows that name its slot.
// Both give the value to the row's filter if it has one and otherwise write the child's property
// by name. fanOut finds children through the link fields; initialiseChild is handed its child and
// so also serves one that is not yet in a slot.
bool namesSlot(const FanoutRow& row, const char* slot) {
    return std::any_of(row.children.begin(), row.children.end(),
                       [slot](const char* child) { return std::strcmp(child, slot) == 0; });
}

}  // namespace

tlox::COSInterfacePtr childLink(const ClassDescription& description, void* instance, const char* slot) {
    const PropertyRecord* row = description.findProperty(slot);
    QVCHART_ASSERT(row && row->linkField, "a fan-out or pass-through names an object row of its class");
    // Tests the row again, so that a wrong name yields an empty child even if the assertion lets
    // it through.
    return row && row->linkField ? *row->linkField(instance) : tlox::COSInterfacePtr();
}

void fanOut(const PropertyRecord& row, void* instance, tlox::COSInterface* object,
            const tlox::COSPropInfo& info, tlox::COSValue value) {
    const FanoutRow& fanout = row.fanout;
    if (fanout.children.empty()) return;
    const ClassDescription& description = row.owner();
    if (fanout.filter) {
        for (const char* slot : fanout.children)
            if (const tlox::COSInterfacePtr child = childLink(description, instance, slot); isLive(child))
                fanout.filter(row, child, value);
        return;
    }
    const bool honorModes = gqutils::GQHandle::shouldFanoutsHonorModes(tlox::COSInterfacePtr(object));
    const tlox::COSDataTypePtr type = info.getDataType();
    for (const char* slot : fanout.children)
        gqutils::setFanoutProperty(value, type, childLink(description, instance, slot), fanout.property,
                                   honorModes);
}

void initialiseChild(const ClassDescription& description, const tlox::COSInterfacePtr& owner,
                     const char* slot, const tlox::COSInterfacePtr& child) {
    // Table order matters when two rows write the same child property: the later row's value is
    // written last.
    for (const PropertyRecord& row : description.properties) {
        if (!namesSlot(row.fanout, slot)) continue;
        tlox::COSClass* cls = row.classInstance();
        const PropInfoPtr info =
            cls ? cls->findPropInfo(tlox::internal::makeInterned(row.name)) : PropInfoPtr();
        if (!info) continue;
        const tlox::COSValue value = info->getValue(owner.get());
        if (row.fanout.filter) {
            row.fanout.filter(row, child, value);
            continue;
        }
        // A mode of 1 keeps the child's own value; a mode of 0, or no mode at all, lets the
        // owner's value in. Filter rows have already continued above and skip this test.
        if (const auto mode = gqutils::modeOf(child, row.fanout.property); mode && *mode != 0) continue;
        gqutils::setPropertyAsClass(child, row.fanout.property, value,
                                    tlox::COSDataTypePtrHelper::getObject(info->getDataType()));
    }
}

}  // namespace chart::framework
