// Start-up and end of the host graphics utility library, counted for drivers.
#pragma once

void QZInitialize_gqutils();
void QZTerminate_gqutils();

namespace host {
int gqutilsInitializeCalls();
int gqutilsTerminateCalls();
void resetGqutilsCounters();
}  // namespace host
