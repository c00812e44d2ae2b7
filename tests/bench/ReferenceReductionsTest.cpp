// The plain reductions that bench_line reads the Line's task beside give the right columns on
// small hand-made lines: the extremes of y per column of x (points outside the range and NaN
// left out, empty columns marked), and the first, last, lowest and highest index per column of
// indices (the earliest of equal heights, empty columns marked).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "bench/ReferenceReductions.h"

namespace {

using bench::reference::kNoPoint;

constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(ReferenceReductions, MinMaxByXGivesTheExtremesOfEachColumnOfX) {
    // Three columns over [0, 3): [0, 1), [1, 2), [2, 3).
    const double nan = std::nan("");
    const std::vector<double> x = {0.0, 0.5, 0.9, 2.0, 2.99, 3.0, -0.1, nan, 2.5};
    const std::vector<double> y = {4.0, -1.0, 2.0, 7.0, 5.0, 100, -100, 50, nan};
    std::vector<double> low(3), high(3);
    bench::reference::minMaxByX(x.data(), y.data(), x.size(), 0.0, 3.0, 3, low.data(), high.data());
    EXPECT_EQ(low, (std::vector<double>{-1.0, kInf, 5.0}));
    EXPECT_EQ(high, (std::vector<double>{4.0, -kInf, 7.0}));
}

TEST(ReferenceReductions, M4ByIndexGivesFirstLastLowestAndHighestOfEachColumn) {
    const struct {
        std::vector<double> y;
        std::size_t columns;
        std::vector<std::size_t> expected;  // first, last, lowest, highest per column
    } cases[] = {
        // Eight points in three columns: 0-2, 3-5, 6-7; 3 and 4 tie for the lowest.
        {{3, 1, 5, 2, 2, 7, 0, 4}, 3, {0, 2, 1, 2, 3, 5, 3, 5, 6, 7, 6, 7}},
        // A column of one point holds it four times.
        {{1, 2, 3}, 3, {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2}},
        // Two points in four columns: columns 1 and 3 hold none.
        {{6, 9},
         4,
         {0, 0, 0, 0, kNoPoint, kNoPoint, kNoPoint, kNoPoint, 1, 1, 1, 1, kNoPoint, kNoPoint, kNoPoint,
          kNoPoint}},
        // A flat column: every extreme is its first point.
        {{2, 2, 2, 2}, 1, {0, 3, 0, 0}},
    };
    for (const auto& c : cases) {
        std::vector<std::size_t> out(4 * c.columns);
        bench::reference::m4ByIndex(c.y.data(), c.y.size(), c.columns, out.data());
        EXPECT_EQ(out, c.expected) << c.y.size() << " points in " << c.columns << " columns";
    }
}

}  // namespace
