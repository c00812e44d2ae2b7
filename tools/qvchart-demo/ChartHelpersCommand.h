// The demo's ChartHelpers command: construct a host object of the class through the host and
// ask the class's queries about a small scene.
#pragma once

namespace demo {
// Prints what it computes; answers false when the class is not registered.
bool runChartHelpersCommand();
}  // namespace demo
