// The child registry of an object with child slots.
#include "chart/framework/children/ChildRegistry.h"

#include "chart/framework/ClassDescription.h"

namespace chart::framework {

// Numbers a class's child slots in table order and uses the numbers to find where a child belongs
// among its siblings. registerSlots must run before findPrecedingChild, which answers empty for a
// name without a number.
void ChildRegistry::registerSlots(const ClassDescription& description) {
    std::int32_t index = 0;
    for (const PropertyRecord& row : description.properties) {
        if (!row.childSlot) continue;
        childNameIndex[row.name] = index;
        childIndexName[index] = row.name;
        childHandles.try_emplace(row.name);
        ++index;
    }
}

tlox::COSInterfacePtr ChildRegistry::findPrecedingChild(const std::string& slot) const {
    const auto own = childNameIndex.find(slot);
    if (own == childNameIndex.end()) return {};
    // Walks down from the slot's own index: for index 3 it tries 2, 1 and 0 and stops at the first
    // recorded child.
    for (std::int32_t i = own->second - 1; i >= 0; --i) {
        const auto name = childIndexName.find(i);
        if (name == childIndexName.end()) continue;
        const auto child = childHandles.find(name->second);
        if (child != childHandles.end() && child->second) return child->second;
    }
    return {};
}

}  // namespace chart::framework
