// Start-up and end of the host graphics utility library.
#include "host/gqutils/GQUtilsLibrary.h"

#include <atomic>

#include "host/util/TestReset.h"

namespace {
std::atomic<int> gInitialize{0};
std::atomic<int> gTerminate{0};
const host::TestReset kReset{&host::resetGqutilsCounters};
}  // namespace

void QZInitialize_gqutils() { ++gInitialize; }
void QZTerminate_gqutils() { ++gTerminate; }

namespace host {
int gqutilsInitializeCalls() { return gInitialize.load(); }
int gqutilsTerminateCalls() { return gTerminate.load(); }
void resetGqutilsCounters() {
    gInitialize = 0;
    gTerminate = 0;
}
}  // namespace host
