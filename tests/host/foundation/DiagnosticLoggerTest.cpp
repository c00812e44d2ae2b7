// The logger index: a channel's logger is found by name; with two loggers of one channel (a
// library whose units are linked in and which is also loaded as a shared library), the first
// made answers until it goes, then the other.
#include <gtest/gtest.h>

#include <memory>

#include "host/foundation/log/DiagnosticLogger.h"

namespace {

using foundation::log::diagnostic_logger;
using foundation::log::findLogger;

TEST(DiagnosticLoggerIndex, TheFirstLiveLoggerOfAChannelAnswers) {
    constexpr const char* kChannel = "tests::DiagnosticLoggerIndex::twice";
    auto linkedIn = std::make_unique<diagnostic_logger>(kChannel);
    auto loaded = std::make_unique<diagnostic_logger>(kChannel);
    EXPECT_EQ(findLogger(kChannel), linkedIn.get());
    linkedIn.reset();
    EXPECT_EQ(findLogger(kChannel), loaded.get());
    loaded.reset();
    EXPECT_EQ(findLogger(kChannel), nullptr);
}

}  // namespace
