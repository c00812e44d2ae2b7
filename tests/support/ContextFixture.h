// A fixture that makes a current context for each test and drops it afterwards.
#pragma once

#include <gtest/gtest.h>

#include "host/foundation/vrk/Detail.h"

namespace testing_support {

class ContextTest : public ::testing::Test {
protected:
    host::Context context;
    void SetUp() override { context.makeCurrent(); }
};

}  // namespace testing_support
