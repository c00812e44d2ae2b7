// The host layer records every warning and legacy error call for drivers to inspect. A fuzz
// target forgets them after each input: left to grow, they look like a leak to libFuzzer, which
// then scans the whole heap after every input that raised an error.
#pragma once

#include "host/zq/Recorders.h"

namespace fuzzing {

struct ForgetHostRecords {
    ForgetHostRecords() = default;
    ForgetHostRecords(const ForgetHostRecords&) = delete;
    ForgetHostRecords& operator=(const ForgetHostRecords&) = delete;
    ~ForgetHostRecords() {
        host::warnings().clear();
        host::legacyErrors().clear();
    }
};

}  // namespace fuzzing
