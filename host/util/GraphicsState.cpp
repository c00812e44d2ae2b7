// The host graphics state.
#include "host/util/GraphicsState.h"

#include <atomic>

#include "host/util/TestReset.h"

namespace {
std::atomic<bool> gSealed{false};
std::atomic<int> gQueries{0};
const host::TestReset kReset{[] {
    gSealed = false;
    gQueries = 0;
}};
}  // namespace

// Counts the question whatever the answer, so a driver can tell that the switch was consulted even
// while it is off.
bool GraphicsState::gqSealGraphicsClasses() {
    ++gQueries;
    return gSealed.load();
}

namespace host {
void setSealGraphicsClasses(bool sealed) {
    gSealed = sealed;
}
int sealQueries() {
    return gQueries.load();
}
}  // namespace host
