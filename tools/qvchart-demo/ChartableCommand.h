// The demo's Chartable command: a host-language chart class with the Chartable mixin as its
// superclass, one object of it, its Y data set through the host and its automatic X data read.
#pragma once

namespace demo {
// Prints what it computes; answers false when the mixin is not registered or a step fails.
bool runChartableCommand();
}  // namespace demo
