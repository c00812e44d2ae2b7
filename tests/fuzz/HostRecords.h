// A fuzz target forgets every host record after each input (testing_support::forgetHostRecords).
#pragma once

#include "tests/support/HostRecords.h"

namespace fuzzing {

struct ForgetHostRecords {
    ForgetHostRecords() = default;
    ForgetHostRecords(const ForgetHostRecords&) = delete;
    ForgetHostRecords& operator=(const ForgetHostRecords&) = delete;
    ~ForgetHostRecords() { testing_support::forgetHostRecords(); }
};

}  // namespace fuzzing
