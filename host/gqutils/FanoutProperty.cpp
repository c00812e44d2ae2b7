// The fan-out of a setting to a child primitive.
#include "host/gqutils/FanoutProperty.h"

#include "host/gqdatatypes/GraphicsDatatypes.h"
#include "host/gqutils/PropertyByName.h"

namespace gqutils {

// Hands one parent value to the child's property of the same name and records one of three
// outcomes: no live child, kept because its mode is manual, or set.
void setFanoutProperty(tlox::COSValue value, const tlox::COSDataTypePtr& type, tlox::COSInterfacePtr child,
                       const std::string& name, bool honorModes) {
    using Outcome = host::FanoutCall::Outcome;
    if (!child || child->isDeleted()) {
        host::fanoutCalls().record({child.get(), name, honorModes, Outcome::noChild});
        return;
    }
    // When modeOf gives no mode, it counts as auto and the value goes through.
    if (honorModes && modeOf(child, name).value_or(graphics::datatype::kAuto) != graphics::datatype::kAuto) {
        host::fanoutCalls().record({child.get(), name, honorModes, Outcome::keptManual});
        return;
    }
    // Recorded before the set, so a set that throws is still listed as "set".
    host::fanoutCalls().record({child.get(), name, honorModes, Outcome::set});
    setPropertyAsClass(child, name, value, type.resolve());
}

}  // namespace gqutils

namespace host {
Recorder<FanoutCall>& fanoutCalls() {
    static Recorder<FanoutCall> r;
    return r;
}
}  // namespace host
