// Per-context cells: one value per context, and a race of first uses keeps exactly one.
#include "chart/framework/PerContextCell.h"

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "host/tlox/Interned.h"

namespace {

// Counts its living instances so that the tests can see when a per-context cell creates and frees
// its value. Cells are asked for under different contexts, under none, and by eight threads at
// once; the count then shows how many values survived. It is atomic because racing threads
// construct and destroy instances concurrently. The last test runs a similar race on interned
// texts and compares addresses.
struct Counted {
    static inline std::atomic<int> alive{0};
    Counted() { ++alive; }
    ~Counted() { --alive; }
    int value = 0;
};

TEST(PerContextCell, OneValuePerContextFreedWithTheContext) {
    {
        // Both contexts live in an inner block so that they are destroyed, with their values,
        // before the final count is read.
        host::Context first, second;
        first.makeCurrent();
        Counted& a = chart::PerContextCell<Counted>::get();
        a.value = 7;
        EXPECT_EQ(&chart::PerContextCell<Counted>::get(), &a);
        second.makeCurrent();
        // Looking up does not create: the second context has no value until get is called.
        EXPECT_EQ(chart::PerContextCell<Counted>::find(), nullptr);
        EXPECT_EQ(chart::PerContextCell<Counted>::get().value, 0);
        EXPECT_EQ(Counted::alive, 2);
    }
    EXPECT_EQ(Counted::alive, 0);
}

// Without a current context there is no cell to fill: the request fails and makes nothing
// that outlives it.
TEST(PerContextCell, WithoutACurrentContextTheRequestFailsAndKeepsNothing) {
    host::Context::clearCurrent();
    EXPECT_THROW(chart::PerContextCell<Counted>::get(), std::logic_error);
    EXPECT_EQ(chart::PerContextCell<Counted>::find(), nullptr);
    EXPECT_EQ(Counted::alive, 0);
}

TEST(PerContextCellConcurrency, RacingFirstUsesKeepOneValueAndFreeTheRest) {
    host::Context ctx;
    ctx.makeCurrent();
    constexpr int kThreads = 8;
    std::vector<Counted*> seen(kThreads);
    // Holds the threads back until all are started, so that their first uses overlap as much as
    // possible.
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            while (!go) std::this_thread::yield();
            // Each thread writes only its own slot of a vector that is never resized, so no lock
            // is needed.
            seen[static_cast<std::size_t>(t)] = &chart::PerContextCell<Counted>::get();
        });
    go = true;
    // Joining makes the slots safe to read and ensures that surplus values are already destroyed
    // when the count is taken.
    for (auto& th : threads) th.join();
    for (Counted* p : seen) EXPECT_EQ(p, seen[0]);
    EXPECT_EQ(Counted::alive, 1);  // every loser freed its own value
}

TEST(InternedConcurrency, EqualTextsGiveOneCopyAcrossThreads) {
    constexpr int kThreads = 8;
    std::vector<const std::string*> seen(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] { seen[static_cast<std::size_t>(t)] = tlox::internal::makeInterned("SharedName").get(); });
    for (auto& th : threads) th.join();
    for (const std::string* p : seen) EXPECT_EQ(p, seen[0]);
}

}  // namespace
