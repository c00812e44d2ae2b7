// The fan-out of a parent's setting to one child primitive: the child's property of the same
// name takes the value through its typed setter with client 0 (host/gqutils/PropertyByName.h),
// unless modes are honoured and the child's own "<name>Mode" is manual. Works on any host object
// by property name; every call is recorded for drivers.
#pragma once

#include <string>

#include "host/tlox/COSDataType.h"
#include "host/tlox/COSInterface.h"
#include "host/util/Recorder.h"

namespace gqutils {

// `value` is a value of `type` (the parent's property datatype). An empty or deleted child is
// left alone. Errors of the child's set pass on.
void setFanoutProperty(tlox::COSValue value, const tlox::COSDataTypePtr& type, tlox::COSInterfacePtr child,
                       const std::string& name, bool honorModes);

}  // namespace gqutils

namespace host {
struct FanoutCall {
    enum class Outcome { set, keptManual, noChild };
    const tlox::COSInterface* child;  // null for an empty link
    std::string property;
    bool honorModes;
    Outcome outcome;
};
Recorder<FanoutCall>& fanoutCalls();
}  // namespace host
