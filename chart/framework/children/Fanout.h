// The fan-out of a stored setting to the children that share it, and the push of the owner's
// settings into a new child. A fan-out row names child slots of the class (its object rows):
//
//  - a setFanoutProperty row hands each new value to every named child, in order, whether the
//    child exists or not (gqutils::setFanoutProperty ignores an empty one), with the honour-modes
//    flag that the owner answers once per store; a new child takes the stored value through its
//    own setter with client 0, unless its "<property>Mode" is manual;
//  - a filter row passes each new value to every named live child through the host's filter,
//    and a new child whatever its state; the honour flag plays no part.
//
// A new child's initialiser is every row that names its slot, in the order of the class table.
#pragma once

#include "chart/framework/ClassDescription.h"

namespace chart::framework {

// The child that the object row `slot` of the class holds for the library object.
tlox::COSInterfacePtr childLink(const ClassDescription& description, void* instance, const char* slot);

// The fan-out of `row`, the property `info` of the library object behind `object`, with its new
// value. Errors of the children pass on: later children are not reached.
void fanOut(const PropertyRecord& row, void* instance, tlox::COSInterface* object,
            const tlox::COSPropInfo& info, tlox::COSValue value);

// Pushes the owner's stored values of every setting that fans out to `slot` into `child`.
void initialiseChild(const ClassDescription& description, const tlox::COSInterfacePtr& owner,
                     const char* slot, const tlox::COSInterfacePtr& child);

}  // namespace chart::framework
