// The child registry of an object with child slots: the slots in the order of its class table
// (`childNameIndex`, `childIndexName`) and the child last adopted into each (`childHandles`).
// A child joins its owner's children right after the nearest earlier slot that holds one.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "host/tlox/COSInterfacePtr.h"

namespace chart::framework {

struct ClassDescription;

class ChildRegistry {
  public:
    // Enters the class's child slots in table order, each without a child (a child already
    // recorded stays).
    void registerSlots(const ClassDescription& description);

    // The child recorded for the nearest slot before `slot` that holds one; empty for none, for
    // the first slot and for a name that is no slot. Enters nothing.
    tlox::COSInterfacePtr findPrecedingChild(const std::string& slot) const;

    std::map<std::string, std::int32_t> childNameIndex;
    std::map<std::int32_t, std::string> childIndexName;
    std::map<std::string, tlox::COSInterfacePtr> childHandles;
    // The slot whose own set is under way (its children come and go through that set); null
    // otherwise.
    const char* settingSlot = nullptr;
};

}  // namespace chart::framework
