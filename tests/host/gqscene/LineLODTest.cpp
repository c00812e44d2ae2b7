// The level-of-detail task of a line: which points it keeps, how strips split, where markers go,
// and that it reads every class in its own class and never past an array.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "host/gqscene/DataSpace.h"
#include "tests/host/gqscene/LineLODSupport.h"
#include "tests/support/MessageIdAssertions.h"

namespace lod_test {
namespace {

using Floats = std::vector<float>;

// Twelve points at x = 1..12; with 0.25 columns per unit, x 1-3, 4-7, 8-11 and 12 share columns.
LineArgs twelvePoints() {
    LineArgs args;
    args.y = rowOf({5, 1, 3, 2, 9, 0, 4, 1, 1, 1, 1, 7});
    args.scale = 0.25;
    return args;
}
const Floats kTwelveReduced{1, 2, 3, 4, 5, 6, 7, 8, 11, 12};

TEST(LineLOD, KeepsEveryPointBelowTheLimitAndSplitsStripsAtGaps) {
    LineArgs args;
    args.y = rowOf({1, 2, kNaN, 4, 5, 6, 7});
    args.mask = gq::VertexMask(7);
    args.mask.set(4);
    args.limit = 25000;
    const LineResult r = reduce(args);
    EXPECT_EQ(coordinate(r.vertices, 0), (Floats{1, 2, 4, 6, 7}));  // no X: x = 1..n
    EXPECT_EQ(coordinate(r.vertices, 1), (Floats{1, 2, 4, 6, 7}));
    EXPECT_EQ(coordinate(r.vertices, 2), (Floats{0, 0, 0, 0, 0}));
    EXPECT_EQ(r.strips, (std::vector<std::uint32_t>{1, 3, 4, 6}));  // a lone point is a strip of its own
    EXPECT_EQ(r.markers, r.vertices);
}

TEST(LineLOD, ReducesEachColumnToItsFirstLowestHighestAndLastPoint) {
    LineArgs args = twelvePoints();
    const LineResult r = reduce(args);
    EXPECT_EQ(coordinate(r.vertices, 0), kTwelveReduced);
    EXPECT_EQ(coordinate(r.vertices, 1), (Floats{5, 1, 3, 2, 9, 0, 4, 1, 1, 7}));
    EXPECT_EQ(r.strips, (std::vector<std::uint32_t>{1, 11}));
    // A placement that is not planar (world y leans on x) walks point by point, to the same end.
    args.state.transform(1, 0) = 1e-9;
    EXPECT_EQ(coordinate(reduce(args).vertices, 0), kTwelveReduced);
}

TEST(LineLOD, ReducesOnlyWhenTheKeptPointsExceedTheLimit) {
    struct Case {
        double limit;
        std::uint8_t method;
        bool maskLast;
        std::size_t vertices;
    };
    const Case cases[] = {
        {11, 1, false, 10},   {12, 1, false, 12}, {kInf, 1, false, 12}, {-kInf, 1, false, 10},
        {kNaN, 1, false, 12}, {0, 0, false, 12},  {0, 7, false, 10},    {11, 1, true, 11},
        {10.5, 1, true, 9},  // a masked point does not count as kept
    };
    for (const Case& c : cases) {
        LineArgs args = twelvePoints();
        args.limit = c.limit;
        args.method = c.method;
        if (c.maskLast) {
            args.mask = gq::VertexMask(12);
            args.mask.set(11);
        }
        EXPECT_EQ(reduce(args).vertices.size(), c.vertices)
            << "limit " << c.limit << ", method " << int(c.method);
    }
}

TEST(LineLOD, ColumnsAndVerticesFollowTheTransformAndTheScale) {
    LineArgs args = twelvePoints();
    args.scale = 0;  // no usable scale: one column
    EXPECT_EQ(coordinate(reduce(args).vertices, 0), (Floats{1, 5, 6, 12}));

    // World x = x / 4 (so one column per world unit at scale 1), y doubled and raised by 10.
    args = twelvePoints();
    args.scale = 1;
    args.state.transform(0, 0) = 0.25;
    args.state.transform(1, 1) = 2;
    args.state.transform(1, 3) = 10;
    const LineResult r = reduce(args);
    EXPECT_EQ(coordinate(r.vertices, 0), (Floats{0.25, 0.5, 0.75, 1, 1.25, 1.5, 1.75, 2, 2.75, 3}));
    EXPECT_EQ(coordinate(r.vertices, 1), (Floats{20, 12, 16, 14, 28, 10, 18, 12, 12, 24}));
    // Computed in double, stored in single.
    args = LineArgs();
    args.y = rowOf({1.0 + 1e-12});
    args.state.transform(1, 3) = -1;
    const Floats lifted = coordinate(reduce(args).vertices, 1);
    EXPECT_EQ(lifted, (Floats{static_cast<float>((1.0 + 1e-12) - 1.0)}));
    EXPECT_NE(lifted[0], 0.0f);  // in single, 1 + 1e-12 would have been 1
}

TEST(LineLOD, ALineGoingBackAndForthKeepsEachPassThroughAColumn) {
    LineArgs args;
    args.x = rowOf({0, .1, .2, .3, .4, 5, .4, .3, .2, .1, 0});
    args.y = rowOf({0, 3, -1, 2, 1, 0, 5, 9, 4, 6, 5});
    const LineResult r = reduce(args);
    EXPECT_EQ(coordinate(r.vertices, 0), (Floats{0, .1f, .2f, .4f, 5, .4f, .3f, .2f, 0}));
    EXPECT_EQ(r.strips, (std::vector<std::uint32_t>{1, 10}));
}

TEST(LineLOD, MarkersSitAtTheValidManualIndicesElseOnTheKeptVertices) {
    const auto withIndices = [](std::vector<double> indices) {
        LineArgs args;
        args.y = rowOf({1, 2, 3, kNaN, 5, 6});
        args.mask = gq::VertexMask(6);
        args.mask.set(4);
        args.limit = kInf;
        if (!indices.empty()) args.indices = rowOf(indices);
        return args;
    };
    // Outside 1..n, not whole, masked (5) or not finite (4): skipped; order and repeats kept.
    LineArgs args = withIndices({3, 0, 1.5, 7, 2, 2, 5, 4, -kInf, kNaN});
    LineResult r = reduce(args);
    EXPECT_EQ(coordinate(r.markers, 0), (Floats{3, 2, 2}));
    EXPECT_EQ(coordinate(r.vertices, 0), (Floats{1, 2, 3, 6}));

    args = withIndices({});
    r = reduce(args);
    EXPECT_EQ(r.markers, r.vertices);
    args = withIndices({3});
    args.indices = rowOf({});  // an empty vector is no indices (the line's automatic mode)
    EXPECT_EQ(reduce(args).markers.size(), 4u);
    args = withIndices({3});
    args.markAll = true;  // the trailing flag: every kept vertex
    EXPECT_EQ(reduce(args).markers.size(), 4u);
    // Indices of single or integer class read in their class.
    args = withIndices({});
    args.indices = rowOf<std::uint8_t>({6, 1});
    EXPECT_EQ(coordinate(reduce(args).markers, 0), (Floats{6, 1}));
    args.needMarkers = false;
    EXPECT_TRUE(reduce(args).markers.empty());
    // Markers without the edge: only the markers are computed.
    args = withIndices({2});
    args.edgeNeeded = false;
    r = reduce(args);
    EXPECT_TRUE(r.vertices.empty());
    EXPECT_EQ(r.strips, (std::vector<std::uint32_t>{1}));
    EXPECT_EQ(coordinate(r.markers, 0), (Floats{2}));
}

TEST(LineLOD, PointsPastTheShortestArrayAreLeftOut) {
    LineArgs args;
    args.x = rowOf({1, 2, 3, 4, 5});
    args.y = rowOf({1, 2, 3, 4, 5});
    args.z = rowOf({7, 8, 9});
    args.indices = rowOf({5, 3});
    args.limit = kInf;
    args.n = 5;
    LineResult r = reduce(args);
    EXPECT_EQ(coordinate(r.vertices, 2), (Floats{7, 8, 9}));
    EXPECT_EQ(coordinate(r.markers, 0), (Floats{3}));
    // An n beyond Y, and a mask shorter than n.
    args = LineArgs();
    args.y = rowOf({1, 2, 3});
    args.n = 9;
    args.mask = gq::VertexMask(2);
    EXPECT_EQ(reduce(args).vertices.size(), 2u);
    // Z's gaps split the strip like X's and Y's.
    args = LineArgs();
    args.y = rowOf({1, 2, 3});
    args.z = rowOf({0, kInf, 0});
    EXPECT_EQ(reduce(args).strips, (std::vector<std::uint32_t>{1, 2, 3}));
}

TEST(LineLOD, NothingToDrawGivesEmptyArrays) {
    LineArgs none;
    LineResult r = reduce(none);  // no Y at all
    EXPECT_TRUE(r.vertices.empty());
    EXPECT_EQ(r.strips, (std::vector<std::uint32_t>{1}));
    EXPECT_TRUE(r.markers.empty());
    LineArgs notNeeded;
    notNeeded.y = rowOf({1, 2, 3});
    notNeeded.edgeNeeded = notNeeded.needMarkers = false;
    r = reduce(notNeeded);
    EXPECT_TRUE(r.vertices.empty());
    EXPECT_TRUE(r.markers.empty());
    LineArgs text;  // a Y that is not numeric has no points
    text.y.reset(zqCreateString("abc"));
    text.n = 3;
    EXPECT_TRUE(reduce(text).vertices.empty());
}

TEST(LineLOD, LogarithmicDimensionsLeaveOutPointsThatAreNotPositive) {
    graphics::axis::dataspace::DataSpace space(nullptr);
    space.setScale(1, graphics::axis::dataspace::DataSpace::Scale::Log);
    LineArgs args;
    args.y = rowOf({10, -1, 100, 0, 1000});
    args.state.dataSpace = &space;
    args.indices = rowOf({2, 3});
    const LineResult r = reduce(args);
    EXPECT_EQ(coordinate(r.vertices, 1), (Floats{1, 2, 3}));
    EXPECT_EQ(r.strips, (std::vector<std::uint32_t>{1, 2, 3, 4}));
    EXPECT_EQ(coordinate(r.markers, 1), (Floats{2}));
}

TEST(LineLOD, GettersReadOnlyFinishedLineTasks) {
    struct Other : gui_objects::asynctask::Task {
        void run() override {}
    } other;
    EXPECT_MSGID(gq::LineVertexDataGetter{}(other), "VEXTAL:gq:InvalidTask");
    LineArgs args;
    args.y = rowOf({1, 2});
    const auto task = args.task();
    EXPECT_MSGID(gq::LineStripDataGetter{}(*task), "VEXTAL:gq:InvalidTask");  // not run yet
    task->run();
    const matrix::unique_array vertices = gq::LineVertexDataGetter{}(*task);
    const matrix::unique_array markers = gq::MarkerVertexDataGetter{}(*task);
    EXPECT_EQ(zqGetData(vertices.get()), zqGetData(task->vertices()));  // shares, no copy
    EXPECT_EQ(zqGetData(markers.get()), zqGetData(task->vertices()));   // markers on the line share it too
}

// Every class of X, Y and Z gives what double data give.
template <class T>
class LineLODClasses : public ::testing::Test {};
using ElementClasses = ::testing::Types<float, std::int8_t, std::uint16_t, std::int32_t, std::uint64_t>;
TYPED_TEST_SUITE(LineLODClasses, ElementClasses);

TYPED_TEST(LineLODClasses, ReadsEachArrayInItsClass) {
    const std::vector<double> x{1, 2, 3, 4, 5, 6, 7, 8, 9}, y{3, 1, 4, 1, 5, 9, 2, 6, 5},
        z{2, 7, 1, 8, 2, 8, 1, 8, 2};
    LineArgs typed, doubles;
    typed.x = rowOf<TypeParam>(x), typed.y = rowOf<TypeParam>(y), typed.z = rowOf<TypeParam>(z);
    doubles.x = rowOf(x), doubles.y = rowOf(y), doubles.z = rowOf(z);
    typed.scale = doubles.scale = 0.25;
    const LineResult expected = reduce(doubles);
    ASSERT_EQ(expected.vertices.size(), 8u);  // column 1 (x 4..7) drops one point
    const LineResult got = reduce(typed);
    EXPECT_EQ(got.vertices, expected.vertices);
    EXPECT_EQ(got.strips, expected.strips);
}

// The rule, point by point, as plainly as it can be written: the fast paths must agree with it
// on data full of gaps.
std::vector<std::size_t> envelopeByRule(const std::vector<double>* x, const std::vector<double>& y,
                                        const gq::VertexMask& mask, double kx, double k0,
                                        std::vector<std::size_t>& starts) {
    std::vector<std::size_t> out;
    bool open = false, breakPending = true;
    double column = 0, lowKey = 0, highKey = 0;
    std::size_t first = 0, last = 0, low = 0, high = 0;
    const auto emit = [&](std::size_t i) {
        if (breakPending) starts.push_back(out.size());
        breakPending = false;
        out.push_back(i);
    };
    const auto close = [&] {
        if (!open) return;
        std::size_t a = std::min(low, high), b = std::max(low, high);
        emit(first);
        if (a > first) emit(a);
        if (b > a) emit(b);
        if (last > b) emit(last);
        open = false;
    };
    for (std::size_t i = 0; i < y.size(); ++i) {
        const double xi = x ? (*x)[i] : static_cast<double>(i + 1);
        if (mask.test(i) || !std::isfinite(xi) || !std::isfinite(y[i])) {
            close();
            breakPending = true;
            continue;
        }
        const double t = xi * kx + k0;
        if (open && std::floor(t) == column) {
            if (y[i] < lowKey) lowKey = y[i], low = i;
            if (y[i] > highKey) highKey = y[i], high = i;
            last = i;
            continue;
        }
        close();
        open = true;
        column = std::floor(t);
        first = last = low = high = i;
        lowKey = highKey = y[i];
    }
    close();
    starts.push_back(out.size());
    return out;
}

TEST(LineLOD, FastPathsAgreeWithThePointByPointRuleOnGappyWalks) {
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> u(0, 1);
    // Masked runs: nine of every ten runs of `run` points (a brush row), which the walk passes
    // over a word at a time; 0 for none.
    struct Case {
        double gapRate, scale;
        std::size_t run;
    };
    for (const bool withX : {false, true}) {
        for (const auto& [gapRate, scale, run] :
             {Case{0.0, 1.0 / 64, 0}, Case{0.001, 1.0 / 64, 0}, Case{0.05, 1.0 / 64, 0}, Case{0.001, 0.9, 0},
              Case{0.001, -1.0 / 32, 0}, Case{0.001, 1.0 / 64, 100}, Case{0.0, 1.0 / 64, 7}, Case{0.0, 1.0, 130}}) {
            const std::size_t n = 20000;
            std::vector<double> x(n), y(n);
            gq::VertexMask mask(n);
            double walk = 0, at = 0;
            for (std::size_t i = 0; i < n; ++i) {
                walk += u(random) - 0.5;
                at += u(random);
                x[i] = at;
                y[i] = walk;
                if (u(random) < gapRate) y[i] = u(random) < 0.5 ? kNaN : kInf;
                if (u(random) < gapRate) x[i] = kNaN;
                if (u(random) < gapRate || (run && (i / run) % 10 != 0)) mask.set(i);
            }
            LineArgs args;
            args.y = rowOf(y);
            if (withX) args.x = rowOf(x);
            args.mask = mask;
            args.scale = 1;  // t = x * scale through the transform, so that a scale below 0 works too
            args.state.transform(0, 0) = scale;
            const LineResult got = reduce(args);

            std::vector<std::size_t> starts;
            const std::vector<std::size_t> expected =
                envelopeByRule(withX ? &x : nullptr, y, mask, scale, 0, starts);
            ASSERT_EQ(got.vertices.size(), expected.size())
                << "X " << withX << ", gaps " << gapRate << ", scale " << scale << ", runs " << run;
            for (std::size_t k = 0; k < expected.size(); ++k) {
                const double xk = withX ? x[expected[k]] : static_cast<double>(expected[k] + 1);
                ASSERT_EQ(got.vertices[k][0], static_cast<float>(xk * scale)) << k;
                ASSERT_EQ(got.vertices[k][1], static_cast<float>(y[expected[k]])) << k;
            }
            ASSERT_EQ(got.strips.size(), starts.size());
            for (std::size_t s = 0; s < starts.size(); ++s) EXPECT_EQ(got.strips[s], starts[s] + 1);
        }
    }
}

}  // namespace
}  // namespace lod_test
