// Default property values: what an object holds, for the objects of a class placed below it,
// as the values their properties take when they join it (the host's "DefaultLineLineWidth").
// The record lives on the holding object and goes with it; applying and clearing are recorded.
#pragma once

#include <string>
#include <vector>

#include "host/tlox/COSInterface.h"
#include "host/util/Recorder.h"
#include "host/zq/matrix.h"

namespace gqutils {

struct DefaultPropertyValue {
    std::string className;  // short class name of the objects it is for, as "LineStrip"
    std::string property;
    const zqArray* value;   // owned by the record
};

// Files (or replaces) a default in `holder`'s record; the record keeps its own copy of `value`.
void setDefaultPropertyValue(const tlox::COSInterfacePtr& holder, const char* className, const char* property,
                             const zqArray* value);
// `holder`'s record in the order the defaults were filed; empty for none.
std::vector<DefaultPropertyValue> defaultPropertyValues(const tlox::COSInterfacePtr& holder);

// Sets on `object` each default that `parent` holds for the class of `object`, in filing order,
// through the property itself as the public client, the array converted to the property's
// datatype (gqutils::setPropertyValue). A default for a property the object lacks raises
// "VEXTAL:class:InvalidProperty". `flag` is the caller's and only recorded. Nothing happens for
// an empty or deleted object or parent.
void applyDefaultProperties(const tlox::COSInterfacePtr& object, const tlox::COSInterfacePtr& parent, bool flag);
// Empties `holder`'s record.
void clearDefaultProperties(const tlox::COSInterfacePtr& holder);

}  // namespace gqutils

namespace host {
struct DefaultPropertyCall {
    std::string operation;  // "apply" or "clear"
    const tlox::COSInterface* object;
    const tlox::COSInterface* parent;  // apply: the parent; clear: null
    bool flag;                         // apply's flag; false for clear
};
Recorder<DefaultPropertyCall>& defaultPropertyCalls();
}  // namespace host
