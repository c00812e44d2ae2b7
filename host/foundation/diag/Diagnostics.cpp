// The host's fatal diagnostics.
#include "host/foundation/diag/Diagnostics.h"

#include <atomic>

#include "host/util/TestReset.h"

namespace {
// Holds the process-wide reporting switch and the recorder of failed checks. The two are
// independent: terminate records without consulting the switch, then returns, so callers test
// fatalChecksEnabled themselves.
std::atomic<bool> gFatalChecks{true};
const host::TestReset kReset{[] { gFatalChecks = true; }};
}  // namespace

namespace foundation::core::diag {

bool fatalChecksEnabled() { return gFatalChecks.load(); }

// The three texts must not be null, because each becomes a std::string.
void terminate(const char* condition, const char* source, int line, const char* function) {
    host::failedChecks().record(host::FailedCheck{condition, source, line, function});
}

}  // namespace foundation::core::diag

namespace host {

Recorder<FailedCheck>& failedChecks() {
    static Recorder<FailedCheck> r;
    return r;
}

void setFatalChecksEnabled(bool enabled) { gFatalChecks = enabled; }

}  // namespace host
