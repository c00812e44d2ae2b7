// The host's assert handler: where a failed internal invariant of a library goes. The default
// reports the check through the fatal diagnostics and aborts; drivers may install their own
// (tests install one that throws).
#pragma once

#include <functional>

namespace foundation::core::diag {

using AssertHandler = std::function<void(const char* condition, const char* message)>;

// Reports a failed invariant to the installed handler. Returns only if the handler returns.
void assertionFailed(const char* condition, const char* message);

}  // namespace foundation::core::diag

namespace host {
void setAssertHandler(foundation::core::diag::AssertHandler handler);
void resetAssertHandler();
}  // namespace host
