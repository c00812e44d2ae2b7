// The vector scans answer exactly as the element-by-element ones, on every length and on data
// full of NaN, infinities, signed zeros and ties.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "host/gqscene/DoubleScans.h"
#include "tests/support/Rows.h"

namespace testing_support {
namespace {

namespace scans = gq::scans;

// Values from a pool of specials; NaN only in every other stretch, so that the extremes of the
// others are compared too.
std::vector<double> specialData(std::mt19937_64& random, std::size_t n, bool withNaN) {
    const double pool[] = {kInf, -kInf, 0.0, -0.0, 1.0, -1.0, 2.5, 1e300, -1e-300, kNaN};
    std::vector<double> v(n);
    for (double& a : v) a = pool[random() % (std::size(pool) - (withNaN ? 0 : 1))];
    return v;
}

TEST(DoubleScans, VectorScansAgreeWithTheirPortableForms) {
    std::mt19937_64 random(11);
    for (std::size_t n = 0; n <= 200; ++n) {
        for (int round = 0; round < 20; ++round) {
            const std::vector<double> v = specialData(random, n, round % 2 == 0);
            const scans::Extremes e = scans::extremes(v.data(), n),
                                  p = scans::portable::extremes(v.data(), n);
            ASSERT_EQ(e.sawNaN, p.sawNaN) << n;
            if (!e.sawNaN) {  // with a NaN, nothing else has a meaning
                ASSERT_EQ(e.low, p.low) << n;
                ASSERT_EQ(e.high, p.high) << n;
                ASSERT_EQ(e.lowAt, p.lowAt) << n;
                ASSERT_EQ(e.highAt, p.highAt) << n;
            }
            for (const gq::Interval in : {gq::Interval{-1, 2.5}, gq::Interval{0, 0}, gq::Interval{1, -1}}) {
                const std::size_t word = std::min<std::size_t>(n, 64);
                ASSERT_EQ(scans::outsideBits(v.data(), word, in),
                          scans::portable::outsideBits(v.data(), word, in));
            }
            ASSERT_EQ(scans::columnPrefix(v.data(), n, 0.5, -0.25, -1, 1),
                      scans::portable::columnPrefix(v.data(), n, 0.5, -0.25, -1, 1));
        }
    }
}

TEST(DoubleScans, Answers) {
    const std::vector<double> v{3, kNaN, -0.0, 7, 0.0, 7, -2, 9};
    EXPECT_TRUE(scans::extremes(v.data(), v.size()).sawNaN);
    const std::vector<double> w{3, -0.0, 7, 0.0, 7, -2, 9, 9};
    const scans::Extremes e = scans::extremes(w.data(), w.size());
    EXPECT_EQ(e.low, -2);
    EXPECT_EQ(e.high, 9);
    EXPECT_EQ(e.lowAt, 5u);
    EXPECT_EQ(e.highAt, 6u);
    EXPECT_FALSE(e.sawNaN);
    const std::vector<double> zeros{1, 0.0, -0.0, 2, 2};
    const scans::Extremes z = scans::extremes(zeros.data(), zeros.size());
    EXPECT_EQ(z.lowAt, 1u);  // -0 equals 0: the first one stands
    EXPECT_EQ(z.highAt, 3u);
    EXPECT_EQ(scans::extremes(v.data(), 0).lowAt, 0u);
    EXPECT_EQ(scans::outsideBits(v.data(), v.size(), {0, 7}), 0b11000010u);
    const std::vector<double> x{0, 1, 2, 3, 4, 5, 6, 7, kNaN};
    EXPECT_EQ(scans::columnPrefix(x.data(), x.size(), 0.25, 0, 0, 1), 4u);  // t = x / 4 in [0, 1)
    EXPECT_EQ(scans::columnPrefix(x.data(), x.size(), 0, 0.5, 0, 1), 8u);   // a NaN is in no column
}

}  // namespace
}  // namespace testing_support
