// The host's fatal diagnostics: invariant checks that the host reports and, by its switch, survives.
#pragma once

#include <string>

#include "host/util/Recorder.h"

namespace foundation::core::diag {

// True when the host wants failed invariant checks reported (a host switch, default true).
bool fatalChecksEnabled();

// Reports a failed invariant check. The host records it; it does not end the process here.
void terminate(const char* condition, const char* source, int line, const char* function);

}  // namespace foundation::core::diag

namespace host {

struct FailedCheck {
    std::string condition;
    std::string source;
    int line;
    std::string function;
};

Recorder<FailedCheck>& failedChecks();
void setFatalChecksEnabled(bool enabled);

}  // namespace host
