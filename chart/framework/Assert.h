// Internal invariants of the library: a failed check goes to the host's assert handler, which
// tests replace to throw. The check stays in the shipped build.
#pragma once

#include "host/foundation/diag/AssertHandler.h"

#define QVCHART_ASSERT(condition, message) \
    ((condition) ? static_cast<void>(0) : ::foundation::core::diag::assertionFailed(#condition, message))
