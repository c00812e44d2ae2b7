// The abort-set switch and the old simple set behaviour.
#include "host/gqutils/SetValueSwitches.h"

#include <atomic>

#include "host/gqutils/GQReference.h"
#include "host/gqutils/PropInfoBase.h"
#include "host/tlox/PropertyAttributes.h"
#include "host/util/TestReset.h"

namespace {
// Both switches are atomic, so one thread can flip them while others are setting properties; each
// read sees the value of that moment.
std::atomic<bool> gAbortSet{false};
std::atomic<bool> gOldSimpleSet{false};
const host::TestReset kReset{&host::resetSetValueSwitches};
}  // namespace

namespace gqutils {

bool GQReference::getAbortSet() {
    return gAbortSet.load();
}

bool PropInfoBase::isAbortSet() const {
    // Both conditions must hold: with the switch on, a property whose attribute word forbids it
    // still answers false, and with the switch off the word does not matter.
    return GQReference::getAbortSet() && tlox::attribute::abortSetAllowed(getAttributeWord());
}

bool useOldSimplePropInfoSetValueBehavior() {
    return gOldSimpleSet.load();
}

}  // namespace gqutils

namespace host {
void setAbortSet(bool on) {
    gAbortSet = on;
}
void setUseOldSimplePropInfoSetValueBehavior(bool on) {
    gOldSimpleSet = on;
}
void resetSetValueSwitches() {
    gAbortSet = false;
    gOldSimpleSet = false;
}
}  // namespace host
