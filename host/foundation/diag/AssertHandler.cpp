// The host's assert handler.
#include "host/foundation/diag/AssertHandler.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "host/foundation/diag/Diagnostics.h"
#include "host/util/TestReset.h"

namespace {

// Passes a failed invariant to one replaceable, process-wide handler, by default one that records
// the failure, prints it and aborts. A mutex guards replacing and fetching the handler.
void abortHandler(const char* condition, const char* message) {
    foundation::core::diag::terminate(condition, "", 0, message);
    std::fprintf(stderr, "internal check failed: %s (%s)\n", condition, message);
    std::abort();
}

std::mutex gMutex;
foundation::core::diag::AssertHandler& handler() {
    static foundation::core::diag::AssertHandler h = abortHandler;
    return h;
}

const host::TestReset kReset{&host::resetAssertHandler};

}  // namespace

namespace foundation::core::diag {
void assertionFailed(const char* condition, const char* message) {
    AssertHandler h;
    {
        std::lock_guard lock(gMutex);
        // Copied under the lock and called after its release: a handler that itself calls
        // setAssertHandler would otherwise deadlock, and a concurrent replacement could destroy
        // the function while it runs.
        h = handler();
    }
    h(condition, message);
}
}  // namespace foundation::core::diag

namespace host {
void setAssertHandler(foundation::core::diag::AssertHandler h) {
    std::lock_guard lock(gMutex);
    handler() = std::move(h);
}
void resetAssertHandler() {
    setAssertHandler(abortHandler);
}
}  // namespace host
