// The test program: GoogleTest's runner, with the host put back to a fresh process's state before
// every test, so that a test passes alone, in CTest's process of its own, or anywhere in one run
// of the whole binary (filtered, shuffled or repeated).
#include <gtest/gtest.h>

#include "host/util/TestReset.h"

namespace {

class FreshHostBeforeEachTest : public ::testing::EmptyTestEventListener {
    // Runs before the test's fixture is made, so a fixture's own settings hold.
    void OnTestStart(const ::testing::TestInfo&) override { host::resetForTest(); }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshHostBeforeEachTest);  // gtest owns it
    return RUN_ALL_TESTS();
}
