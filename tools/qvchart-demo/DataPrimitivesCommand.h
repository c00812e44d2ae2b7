// The demo's data-primitive command: a driver-defined subclass of each of Data2D and Data3D,
// constructed with a name-value pair, fed data through the host, read back through the numeric
// caches, reset and destroyed.
#pragma once

namespace demo {
// Prints what it computes; answers false when a class is not registered or a step fails.
bool runDataPrimitivesCommand();
}  // namespace demo
