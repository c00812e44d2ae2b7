// Class lookups from several threads at once: every thread finds the one class object, in one
// context and across contexts.
#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "chart/chartutil/ChartApp.h"
#include "chart/chartutil/ChartHelpers.h"
#include "chart/framework/ClassLookup.h"
#include "host/foundation/vrk/Detail.h"

namespace {

using graphics::chart::internal::ChartHelpers;

// Runs `body` on eight threads released together; answers what each returned.
template <class Body>
std::vector<tlox::COSClass*> onEightThreads(Body body) {
    std::vector<tlox::COSClass*> seen(8);
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < seen.size(); ++t)
        threads.emplace_back([&, t] {
            while (!go) std::this_thread::yield();
            seen[t] = body();
        });
    go = true;
    for (auto& th : threads) th.join();
    return seen;
}

struct Mode {
    bool perContext;
};

class ClassLookupConcurrency : public ::testing::TestWithParam<Mode> {};

TEST_P(ClassLookupConcurrency, RacingFirstLookupsFindOneClass) {
    host::setTloxUsingVRK(GetParam().perContext);
    host::Context ctx;
    ctx.makeCurrent();
    QZInitialize_libqvchart();
    const auto seen = onEightThreads([] { return chart::framework::getClassInstance<ChartHelpers>(); });
    ASSERT_NE(seen[0], nullptr);
    for (tlox::COSClass* c : seen) EXPECT_EQ(c, seen[0]);
    EXPECT_EQ(chart::framework::getClassPtr<ChartHelpers>(), seen[0]);
    QZTerminate_libqvchart();
}

INSTANTIATE_TEST_SUITE_P(ClassObjects, ClassLookupConcurrency, ::testing::Values(Mode{true}, Mode{false}),
                         [](const auto& info) { return info.param.perContext ? "PerContext" : "ProcessWide"; });

}  // namespace
