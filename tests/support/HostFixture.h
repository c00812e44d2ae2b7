// A small fixture of the host: a current context, the host switches at their defaults and an
// assert handler that throws, so that a failed internal check fails the test.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "host/foundation/diag/AssertHandler.h"
#include "host/foundation/vrk/Detail.h"

namespace testing_support {

struct AssertionFailure : std::logic_error {
    using std::logic_error::logic_error;
};

// Installs, for its lifetime, an assert handler that throws AssertionFailure.
class ThrowingAsserts {
  public:
    ThrowingAsserts() {
        host::setAssertHandler([](const char* condition, const char* message) {
            throw AssertionFailure(std::string(condition) + ": " + message);
        });
    }
    ~ThrowingAsserts() { host::resetAssertHandler(); }
};

class HostFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        host::setTloxUsingVRK(true);
        context_ = std::make_unique<host::Context>();
        context_->makeCurrent();
    }
    void TearDown() override { context_.reset(); }

    host::Context& context() { return *context_; }

  private:
    ThrowingAsserts asserts_;
    std::unique_ptr<host::Context> context_;
};

}  // namespace testing_support
