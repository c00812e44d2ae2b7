// Two host switches that decide how the simple property infos of the graphics library treat a
// set: the abort-set switch (gqutils::GQReference::getAbortSet: an equal value may be dropped)
// and the old set behaviour (store, then notify only on a change). Both are off by default;
// drivers turn them on.
#pragma once

namespace gqutils {
bool useOldSimplePropInfoSetValueBehavior();
}  // namespace gqutils

namespace host {
void setAbortSet(bool on);
void setUseOldSimplePropInfoSetValueBehavior(bool on);
// Both switches back to off.
void resetSetValueSwitches();
}  // namespace host
