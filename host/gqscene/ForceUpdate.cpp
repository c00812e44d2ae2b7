// The forced update of a scene object.
#include "host/gqscene/ForceUpdate.h"

#include "host/util/TestReset.h"

namespace {

// Logs each forced-update request, then passes a live object to the one installed callback, which
// starts out empty and is emptied again by the test reset.
host::UpdateRunner& runner() {
    static host::UpdateRunner r;
    return r;
}

const host::TestReset kReset{[] { runner() = {}; }};

}  // namespace

namespace gq {

void forceUpdate(const tlox::COSInterfacePtr& object, const char* scope, const char* property, bool flag) {
    // Recorded ahead of the liveness test, so requests for null or deleted objects are logged too.
    host::forcedUpdates().record({object.get(), scope ? scope : "", property ? property : "", flag});
    if (!object || object->isDeleted()) return;
    // Runs a copy, so the callback may itself install another.
    if (const host::UpdateRunner run = runner()) run(object);
}

}  // namespace gq

namespace host {
Recorder<ForcedUpdate>& forcedUpdates() {
    static Recorder<ForcedUpdate> r;
    return r;
}
void setForceUpdateRunner(UpdateRunner r) {
    runner() = std::move(r);
}
}  // namespace host
