// Tests of `layoutBubbleCloud`: the small layouts, input errors, and the indexed placement
// against the plain rule on larger inputs (ties, start positions, ratios), with overlap checks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "chart/builtins/BubbleCloud.h"
#include "chart/builtins/BubbleCloudLayout.h"
#include "host/foundation/Exception.h"
#include "host/util/utUtil.h"
#include "host/zq/Gateway.h"
#include "tests/fuzz/BubblePlacementInputs.h"
#include "tests/support/SplitMix64.h"

namespace {

using matrix::unique_array;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

unique_array matrixOf(zqIndex m, zqIndex n, const std::vector<double>& values, zqComplexity cx = zqREAL,
                      zqClassID id = zqDOUBLE_CLASS) {
    unique_array a(zqCreateNumericMatrix(m, n, id, cx));
    if (id == zqDOUBLE_CLASS && cx == zqREAL && !values.empty())
        std::memcpy(zqGetPr(a.get()), values.data(), values.size() * sizeof(double));
    return a;
}
unique_array row(const std::vector<double>& v) {
    return matrixOf(1, v.size(), v);
}

std::vector<double> layout(const std::vector<const zqArray*>& in) {
    auto out = host::callBuiltin(layoutBubbleCloud, 1, in);
    const zqArray* a = out[0].get();
    EXPECT_EQ(zqGetM(a), 2u);
    const double* p = zqGetPr(a);
    return std::vector<double>(p, p + zqGetNumberOfElements(a));
}

std::string identifierOf(int nlhs, const std::vector<const zqArray*>& in) {
    try {
        host::callBuiltin(layoutBubbleCloud, nlhs, in);
    } catch (const host::UserError& e) {
        return e.identifier();
    }
    return "(no error)";
}

TEST(LayoutBubbleCloudTest, SmallLayoutsFollowTheFirstThreeRules) {
    const double s3 = std::sqrt(3.0);
    const struct {
        std::vector<double> radii;
        double ratio;
        std::vector<double> expected;
    } cases[] = {
        {{5}, 1, {0, 0}},
        {{1, 1}, 1, {-1, 0, 1, 0}},
        {{1, 1}, 0.5, {0, -1, 0, 1}},
        {{1, 1}, kNaN, {-1, 0, 1, 0}},  // a NaN ratio lays them along x
        {{2, 1}, 1, {0, 0, 3, 0}},      // r0/r1 = 2 > 1.41: circle 0 stays at the origin
        {{1.41, 1}, 1, {-1.41, 0, 1, 0}},
        {{1, 1, 1}, 1, {-1, 0, 1, 0, 0, s3}},
        {{3, 1, 1}, 1, {0, 0, 4, 0, -4, 0}},
        {{3, 1, 1}, 0.5, {0, 0, 0, 4, 0, -4}},
    };
    for (const auto& c : cases) {
        const auto radii = row(c.radii);
        const auto ratio = matrixOf(1, 1, {c.ratio});
        EXPECT_EQ(layout({radii.get(), ratio.get()}), c.expected) << c.radii.size() << " " << c.ratio;
    }
    const auto emptyRadii = matrixOf(0, 0, {});
    auto out = host::callBuiltin(layoutBubbleCloud, 0, std::vector<const zqArray*>{emptyRadii.get()});
    EXPECT_EQ(zqGetM(out[0].get()), 2u);
    EXPECT_EQ(zqGetN(out[0].get()), 0u);
}

TEST(LayoutBubbleCloudTest, StartPositionsWithoutNaNAreReturnedUnchanged) {
    const std::vector<double> start = {3, 4, -7, 0.5, 100, 100, 0, 0, 2, 2};
    const auto radii = row({1, 2, 3, 4, 5});
    const auto ratio = matrixOf(1, 1, {1});
    const auto positions = matrixOf(2, 5, start);
    EXPECT_EQ(layout({radii.get(), ratio.get(), positions.get()}), start);
}

TEST(LayoutBubbleCloudTest, NaNInTheFirstColumnPlacesTheFirstThreeByTheirRules) {
    const auto radii = row({1, 1, 1, 1});
    const auto ratio = matrixOf(1, 1, {1});
    const auto positions = matrixOf(2, 4, {kNaN, 9, 50, 50, 60, 60, 70, 70});
    const std::vector<double> out = layout({radii.get(), ratio.get(), positions.get()});
    EXPECT_EQ(std::vector<double>(out.begin(), out.begin() + 6),
              (std::vector<double>{-1, 0, 1, 0, 0, std::sqrt(3.0)}));
    // Circle 3 touches two of them, nearest to the origin: below the first two.
    EXPECT_EQ(out[6], 0);
    EXPECT_EQ(out[7], -std::sqrt(3.0));
}

TEST(LayoutBubbleCloudTest, InputsAreCheckedBeforeUse) {
    const auto radii = row({1, 2, 3});
    const auto ratio = matrixOf(1, 1, {1});
    const auto good = matrixOf(2, 3, {0, 0, 0, 0, 0, 0});
    const auto singleRadii = matrixOf(1, 3, {}, zqREAL, zqSINGLE_CLASS);
    const auto complexRadii = matrixOf(1, 3, {}, zqCOMPLEX);
    const auto emptyRatio = matrixOf(0, 0, {});
    const auto int8Ratio = matrixOf(1, 1, {}, zqREAL, zqINT8_CLASS);
    const auto tall = matrixOf(3, 3, std::vector<double>(9, kNaN));
    const auto narrow = matrixOf(2, 2, std::vector<double>(4, kNaN));
    const auto complexStart = matrixOf(2, 3, {}, zqCOMPLEX);
    const auto text = unique_array(zqCreateString("abcdef"));
    const struct {
        int nlhs;
        std::vector<const zqArray*> in;
        const char* identifier;
    } cases[] = {
        {2, {radii.get()}, "VEXTAL:maxlhs"},
        {1, {radii.get(), ratio.get(), good.get(), good.get()}, "VEXTAL:maxrhs"},
        {1, {}, "VEXTAL:minrhs"},
        {2, {}, "VEXTAL:maxlhs"},  // outputs are judged first
        {1, {singleRadii.get()}, "VEXTAL:bubbleCloud:InvalidRadii"},
        {1, {complexRadii.get()}, "VEXTAL:bubbleCloud:InvalidRadii"},
        {1, {radii.get(), emptyRatio.get()}, "VEXTAL:bubbleCloud:InvalidAspectRatio"},
        {1, {radii.get(), int8Ratio.get()}, "VEXTAL:bubbleCloud:InvalidAspectRatio"},
        {1, {radii.get(), ratio.get(), tall.get()}, "VEXTAL:bubbleCloud:InvalidStartPositions"},
        {1, {radii.get(), ratio.get(), narrow.get()}, "VEXTAL:bubbleCloud:InvalidStartPositions"},
        {1, {radii.get(), ratio.get(), complexStart.get()}, "VEXTAL:bubbleCloud:InvalidStartPositions"},
        {1, {radii.get(), ratio.get(), text.get()}, "VEXTAL:bubbleCloud:InvalidStartPositions"},
        {0, {radii.get(), ratio.get(), good.get()}, "(no error)"},
    };
    for (const auto& c : cases) EXPECT_EQ(identifierOf(c.nlhs, c.in), c.identifier) << c.identifier;
    try {
        host::callBuiltin(layoutBubbleCloud, 1,
                          std::vector<const zqArray*>{radii.get(), ratio.get(), narrow.get()});
    } catch (const host::UserError& e) {
        EXPECT_STREQ(e.what(), "The start positions must be a real 2-by-3 double matrix.");
    }
}

// --- the indexed placement against the plain rule ---

struct Layout {
    std::vector<double> xy;
    std::vector<double> radii;
};

// Radii 1 + 9u^2 as in the benchmarks, or all equal (many equal keys), or a few sizes, or a few
// sizes with zeros among them, or spread over two orders of magnitude.
std::vector<double> radiiOf(int kind, std::size_t n, unsigned seed) {
    std::mt19937_64 gen(seed);
    std::uniform_real_distribution<double> u(0, 1);
    std::vector<double> r(n);
    for (double& x : r) {
        const double v = u(gen);
        x = kind == 0   ? 1 + 9 * v * v
            : kind == 1 ? 1.0
            : kind == 2 ? (v < 0.5   ? 1.0
                           : v < 0.8 ? 2.0
                                     : 4.0)
            : kind == 3 ? (v < 0.15 ? 0.0 : std::floor(1 + 3 * v))
                        : std::exp(4.6 * v - 2.3);
    }
    return r;
}

Layout run(bool indexed, std::vector<double> radii, double ratio, std::vector<double> start, std::size_t k) {
    if (start.empty()) start.assign(2 * radii.size(), 0.0);
    if (indexed)
        chart::bubblecloud::placeBubbles(start.data(), radii.data(), radii.size(), ratio, k);
    else
        chart::bubblecloud::placeBubblesPlain(start.data(), radii.data(), radii.size(), ratio, k);
    return {start, radii};
}

void expectSameBits(const std::vector<double>& a, const std::vector<double>& b) {
    ASSERT_EQ(a.size(), b.size());
    std::size_t differing = 0, first = a.size();
    for (std::size_t n = 0; n < a.size(); ++n)
        if (std::memcmp(&a[n], &b[n], sizeof(double)) != 0) {
            ++differing;
            first = std::min(first, n);
        }
    EXPECT_EQ(differing, 0u) << "first differing circle " << first / 2;
}

void expectNoOverlap(const Layout& l, std::size_t from) {
    const std::size_t n = l.radii.size();
    for (std::size_t i = from; i < n; ++i)
        for (std::size_t j = 0; j < i; ++j) {
            const double d = std::hypot(l.xy[2 * i] - l.xy[2 * j], l.xy[2 * i + 1] - l.xy[2 * j + 1]);
            ASSERT_LE(l.radii[i] + l.radii[j], d + 1e-6) << "circles " << j << " and " << i;
        }
}

TEST(BubbleCloudLayoutTest, IndexedPlacementEqualsThePlainRule) {
    const struct {
        int kind;
        std::size_t n;
        double ratio;
        unsigned seed;
    } cases[] = {
        {0, 250, 1.0, 1},  {1, 200, 1.0, 2},
        {2, 200, 1.0, 3},  {0, 150, 0.6, 4},
        {0, 150, 2.5, 5},  {1, 150, 0.5, 6},
        {0, 100, kNaN, 7}, {2, 100, std::numeric_limits<double>::infinity(), 8},
        {3, 150, 1.0, 11}, {4, 250, 1.3, 16},
        {0, 120, 1e150, 17},  // key bounds overflow: the search has no bound to stop at
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " n " << c.n << " ratio " << c.ratio);
        const std::vector<double> radii = radiiOf(c.kind, c.n, c.seed);
        const Layout fast = run(true, radii, c.ratio, {}, 0);
        const Layout plain = run(false, radii, c.ratio, {}, 0);
        expectSameBits(fast.xy, plain.xy);
        if (std::isfinite(c.ratio)) expectNoOverlap(fast, 0);
    }
}

TEST(BubbleCloudLayoutTest, StartPositionsAreKeptAndTheRestPlacedAsThePlainRuleDoes) {
    const std::vector<double> radii = radiiOf(0, 200, 9);
    // The first 40 from a layout of their own, shifted; the rest NaN or odd values kept when
    // nothing fits.
    Layout seed = run(true, std::vector<double>(radii.begin(), radii.begin() + 40), 1.0, {}, 0);
    std::vector<double> start(2 * radii.size(), kNaN);
    for (std::size_t j = 0; j < 80; ++j) start[j] = seed.xy[j] + (j % 2 ? -3.0 : 5.0);
    start[2 * 120] = 1e9;  // circle 120 starts far away; it is placed like the others
    const std::size_t k = chart::bubblecloud::countPlacedCircles(start.data(), radii.size());
    EXPECT_EQ(k, 40u);
    const Layout fast = run(true, radii, 1.0, start, k);
    const Layout plain = run(false, radii, 1.0, start, k);
    expectSameBits(fast.xy, plain.xy);
    EXPECT_EQ(std::vector<double>(fast.xy.begin(), fast.xy.begin() + 80),
              std::vector<double>(start.begin(), start.begin() + 80));
    expectNoOverlap(fast, 0);
}

// Degenerate layouts: many zero radii (which pile up on one spot), copies of circles among the
// start positions (pairs of copies taken both ways round), and inputs the index cannot hold or
// spreads it cannot cover, which take the exhaustive rule over classes of copies.
TEST(BubbleCloudLayoutTest, DegenerateLayoutsEqualThePlainRule) {
    const auto zerosAfter = [](std::vector<double> head, std::size_t n) {
        head.resize(n, 0.0);
        return head;
    };
    const auto mixed = [](std::size_t n, double zeroShare, double other, unsigned seed) {
        std::mt19937_64 gen(seed);
        std::uniform_real_distribution<double> u(0, 1);
        std::vector<double> r(n);
        for (double& x : r) x = u(gen) < zeroShare ? 0.0 : other;
        return r;
    };
    // Circles 0..89 are three copies of a 30-circle layout, interleaved (j and j + 30 alike),
    // the rest placed; `far` moves copy 89 far off, and `odd` is one radius to place.
    const auto copies = [](double far, double odd) {
        const Layout base = run(true, radiiOf(0, 30, 12), 1.0, {}, 0);
        std::vector<double> radii = radiiOf(0, 130, 13), start(2 * radii.size(), kNaN);
        for (std::size_t j = 0; j < 90; ++j) {
            radii[j] = base.radii[j % 30];
            start[2 * j] = base.xy[2 * (j % 30)];
            start[2 * j + 1] = base.xy[2 * (j % 30) + 1];
        }
        start[2 * 89] += far;
        radii[110] = odd;
        return std::pair{radii, start};
    };
    std::vector<double> ones(30, 1.0);
    std::vector<double> pileThenOnes = zerosAfter({3.25}, 80);
    pileThenOnes.resize(160, 1.0);
    const auto [copyRadii, copyStart] = copies(0, 1.5);
    const auto [farRadii, farStart] = copies(1e6, 1.5);
    const auto [negativeRadii, negativeStart] = copies(0, -0.5);
    const auto ringsRound = [](double large, std::size_t n) {
        std::vector<double> r(n, 0.01);
        r[0] = large;
        return r;
    };
    const auto oneLarge = [&](std::size_t n) { return ringsRound(3.25, n); };
    // One radius 8 among radii 1, a start circle far off: the grid, with cells sized for the
    // small circles, makes its cells coarser to cover the spread.
    std::vector<double> farSpread(150, 1.0), farSpreadStart(300, kNaN);
    farSpread[0] = 8;
    for (const auto& [j, x, y] : {std::tuple{0, 0.0, 0.0}, {1, 9.0, 0.0}, {2, 0.0, 9.0}, {3, 5000.0, 0.0}}) {
        farSpreadStart[2 * j] = x;
        farSpreadStart[2 * j + 1] = y;
    }
    std::vector<double> withInfinite = radiiOf(3, 120, 14);
    withInfinite[40] = std::numeric_limits<double>::infinity();
    const struct {
        const char* name;
        std::vector<double> radii, start;
        double ratio;
    } cases[] = {
        {"one radius 3.25, the rest zero", zerosAfter({3.25}, 200), {}, 1.0},
        {"all zero", zerosAfter({}, 200), {}, 1.0},
        {"one radius 3.25, the rest 0.01", oneLarge(200), {}, 1.0},
        {"one radius 3.25, 959 of 0.01 (one ring round it)", oneLarge(960), {}, 1.0},
        {"one radius 0.5, the rest 0.01 (rings of equal keys round it)", ringsRound(0.5, 400), {}, 1.0},
        {"one large radius, a start circle far off", farSpread, farSpreadStart, 1.0},
        {"equal radii, then zeros", zerosAfter(ones, 200), {}, 1.0},
        {"equal radii and zeros mixed", mixed(200, 0.5, 1.0, 15), {}, 0.7},
        {"a pile of zeros, then equal radii", pileThenOnes, {}, 1.0},
        {"copies in the start positions", copyRadii, copyStart, 1.0},
        {"copies, one far off", farRadii, farStart, 1.0},
        {"copies and a negative radius", negativeRadii, negativeStart, 1.0},
        {"one radius -1, the rest zero", zerosAfter({-1}, 200), {}, 1.0},
        {"one radius beyond the index, the rest zero", zerosAfter({1e13}, 200), {}, 1.0},
        {"an infinite radius among others", withInfinite, {}, 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t k =
            c.start.empty() ? 0 : chart::bubblecloud::countPlacedCircles(c.start.data(), c.radii.size());
        expectSameBits(run(true, c.radii, c.ratio, c.start, k).xy,
                       run(false, c.radii, c.ratio, c.start, k).xy);
    }
}

// Tiny and zero radii beside larger ones give near-tangent pairs, whose tangent points the
// formula places up to about 1e-7 times the radii off the tiny circle's ring: the layouts that
// once found the indexed placement skipping the plain rule's choice, then layouts drawn across
// tiny, zero, equal, huge and mixed scales with ratios and start positions.
TEST(BubbleCloudLayoutTest, IndexedPlacementEqualsThePlainRuleAtEveryScale) {
    constexpr double kDenormal = std::numeric_limits<double>::denorm_min();
    const auto laidOut = [](std::vector<double> radii, double ratio) {
        const std::size_t n = radii.size();
        return fuzzing::BubbleLayoutInput{std::move(radii), ratio, std::vector<double>(2 * n, 0.0), false};
    };
    const struct {
        const char* name;
        fuzzing::BubbleLayoutInput layout;
    } cases[] = {
        {"two large, three tiny", laidOut({0.8, 0.7772541816592055, 1e-12, 1e-12, 1e-12}, 0.5)},
        {"zeros among radii near 1",
         laidOut({1.692, 1.969, 1.895, 1.536, 1.748, 1.049, 0, 0, 1.71, 1.129, 1.184, 1.559, 0}, 1.0)},
        {"ratio 0: pairs with equal keys", laidOut({1.5833955892175515,
                                                    1,
                                                    1,
                                                    1.237461759107201,
                                                    1.6536841293240316,
                                                    0,
                                                    0,
                                                    0,
                                                    1.553444200413904,
                                                    1,
                                                    1e-12,
                                                    1,
                                                    1e-12,
                                                    1,
                                                    1,
                                                    0,
                                                    0,
                                                    0,
                                                    0,
                                                    1e-12},
                                                   0.0)},
        // Circles 0 and 4 lie a denormal apart: the direction of their centres is no unit vector.
        {"start centres a denormal apart",
         {{0.001, 1.0066, 1, 2.37, 0.001, 8.014},
          1.0,
          {kDenormal, kDenormal, kDenormal, kDenormal, kDenormal, kDenormal, kNaN, kNaN, -0.0, -0.0, kNaN,
           kNaN},
          true}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fuzzing::firstDifferingCircle(c.layout), c.layout.radii.size()) << c.name;
    // Circle 4 of the first goes where circle 3 went: the candidate of pair (1, 2) again.
    const std::vector<double> xy = fuzzing::placed(cases[0].layout, true);
    EXPECT_EQ(xy[8], -1.2451900741897239e-06);
    EXPECT_EQ(xy[9], -2.479121766172183e-15);

    for (std::uint64_t seed = 0; seed < 400; ++seed) {
        std::vector<std::uint8_t> bytes(200);
        std::uint64_t state = seed;
        for (auto& b : bytes) b = static_cast<std::uint8_t>(testing_support::splitmix(state));
        fuzzing::ByteStream in(bytes.data(), bytes.size());
        const fuzzing::BubbleLayoutInput layout = fuzzing::nextBubbleLayout(in, 64);
        ASSERT_EQ(fuzzing::firstDifferingCircle(layout), layout.radii.size()) << "seed " << seed;
    }
}

TEST(BubbleCloudLayoutTest, PairsWithoutTangentPointGiveNoNaN) {
    // Circles 0 and 1 share a centre (the first pair in generation order), and circle 2 lies
    // inside circle 3: these pairs have no tangent point and are skipped instead of giving NaN
    // candidates that would be taken as fitting.
    const std::vector<double> radii = {1, 1, 0.5, 6, 1, 1};
    const std::vector<double> start = {0, 0, 0, 0, 5, 0, 5.5, 0, kNaN, kNaN, kNaN, kNaN};
    for (bool indexed : {true, false}) {
        const Layout l = run(indexed, radii, 1.0, start, 4);
        for (double v : l.xy) EXPECT_FALSE(std::isnan(v)) << indexed;
        expectNoOverlap(l, 4);
    }
    expectSameBits(run(true, radii, 1.0, start, 4).xy, run(false, radii, 1.0, start, 4).xy);
}

TEST(BubbleCloudLayoutTest, InterruptStopsThePlacementWithTheCirclesPlacedSoFar) {
    const std::vector<double> radii = radiiOf(0, 50, 10);
    std::vector<double> xy(100, 0.0);
    utInterruptState::RequestInterrupt(3);
    try {
        chart::bubblecloud::placeBubbles(xy.data(), radii.data(), radii.size(), 1.0, 0);
        ADD_FAILURE() << "not interrupted";
    } catch (const foundation::core::except::IMsgIDException& e) {
        EXPECT_EQ(e.identifier(), "VEXTAL:interrupted");
    }
    utInterruptState::ClearInterrupt();
    const Layout all = run(true, radii, 1.0, {}, 0);
    // Circles 0..4 are placed (three by their rules, two by polls 1 and 2); 5 on is untouched.
    EXPECT_EQ(std::vector<double>(xy.begin(), xy.begin() + 10),
              std::vector<double>(all.xy.begin(), all.xy.begin() + 10));
    EXPECT_EQ(std::vector<double>(xy.begin() + 10, xy.end()), std::vector<double>(90, 0.0));
}

}  // namespace
