// The contour kernels called directly: the cell walk that skips uncrossed cells against a walk
// of every cell, the invariants of bands on random fields, the bit-exact meeting of
// neighbouring cells, and the vertex limit of the strip output.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <tuple>
#include <vector>

#include "chart/builtins/ContourCellWalk.h"
#include "chart/builtins/ContourTracer.h"
#include "chart/builtins/StripBuffer.h"
#include "chart/builtins/TwoDInputArray.h"
#include "tests/chart/builtins/ContourTestSupport.h"
#include "tests/support/SplitMix64.h"

namespace {

using namespace chart::contour_utils;
using contour_test::errorOf;
using contour_test::kInf;
using contour_test::kNaN;
using contour_test::matrixOf;
using contour_test::Rows;

using testing_support::splitmix;
using testing_support::uniform;

// A field with ties, saddles and, when asked, NaN and infinite values: small integers and
// quarters, so that values often equal the levels.
Rows randomField(std::size_t m, std::size_t n, std::uint64_t seed, bool nonFinite) {
    Rows z(m, std::vector<double>(n));
    for (auto& row : z)
        for (double& v : row) {
            v = std::floor(uniform(seed) * 16) / 4;  // 0, 0.25, ..., 3.75
            const double u = uniform(seed);
            if (nonFinite && u < 0.03) v = kNaN;
            if (nonFinite && u > 0.985) v = u > 0.9925 ? kInf : -kInf;
        }
    return z;
}

struct Grid {
    matrix::unique_array x, y, z;
    Grid(const Rows& values, bool badCoordinates, std::uint64_t seed) : z(matrixOf(values)) {
        const std::size_t m = values.size(), n = values[0].size();
        Rows xs(m, std::vector<double>(n)), ys(m, std::vector<double>(n));
        for (std::size_t i = 0; i < m; ++i)
            for (std::size_t j = 0; j < n; ++j) {
                xs[i][j] = static_cast<double>(j) + 0.3 * uniform(seed);
                ys[i][j] = static_cast<double>(i) + 0.3 * uniform(seed);
                if (badCoordinates && uniform(seed) < 0.01) (uniform(seed) < 0.5 ? xs : ys)[i][j] = kNaN;
            }
        x = matrixOf(xs);
        y = matrixOf(ys);
    }
};

// Every cell, in order, through the tracer's own steps (nothing skipped).
void walkEveryCell(ContourTracer& tracer, const TwoDInputArray& x, const TwoDInputArray& y,
                   const TwoDInputArray& z, bool bandWalk, double lower, double upper) {
    for (index_t r = 1; r < z.rows(); ++r) {
        tracer.startRow(r);
        for (index_t c = 1; c < z.columns(); ++c) {
            const index_t rows[4] = {r - 1, r - 1, r, r}, cols[4] = {c - 1, c, c, c - 1};
            double values[4];
            Point points[4];
            for (int k = 0; k < 4; ++k) {
                values[k] = clampToFiniteRange(z.getValue(cols[k], rows[k]));
                points[k] = {x.getValue(cols[k], rows[k]), y.getValue(cols[k], rows[k])};
            }
            tracer.setCell(c, values, points);
            if (bandWalk)
                tracer.traceIntervalCell(lower, upper);
            else
                tracer.traceLevelCell(lower);
        }
    }
    tracer.flushLineStrip();
}

using Segments = std::vector<std::tuple<double, double, double, double>>;

std::vector<std::vector<Point>> stripsOf(const StripBuffer& b) {
    std::vector<std::vector<Point>> out;
    for (count_t s = 0; s < b.stripCount(); ++s) {
        const count_t end = s + 1 < b.stripCount() ? b.stripStart(s + 1) : b.vertexCount();
        std::vector<Point> strip;
        for (count_t i = b.stripStart(s); i < end; ++i) strip.push_back(b.point(i));
        out.push_back(strip);
    }
    return out;
}

// Bitwise equality of two strip lists.
::testing::AssertionResult sameStrips(const StripBuffer& a, const StripBuffer& b) {
    const auto sa = stripsOf(a), sb = stripsOf(b);
    if (sa.size() != sb.size())
        return ::testing::AssertionFailure() << sa.size() << " vs " << sb.size() << " strips";
    for (std::size_t s = 0; s < sa.size(); ++s) {
        if (sa[s].size() != sb[s].size()) return ::testing::AssertionFailure() << "strip " << s << " length";
        for (std::size_t i = 0; i < sa[s].size(); ++i)
            if (std::memcmp(&sa[s][i], &sb[s][i], sizeof(Point)) != 0)
                return ::testing::AssertionFailure() << "strip " << s << " point " << i;
    }
    return ::testing::AssertionSuccess();
}

TEST(ContourCellWalk, TransposeMovesBitJOfWordIToBitIOfWordJ) {
    std::uint64_t seed = 7, a[64], original[64];
    for (auto& w : a) w = splitmix(seed);
    std::copy(std::begin(a), std::end(a), original);
    transposeBits(a);
    for (int i = 0; i < 64; ++i)
        for (int j = 0; j < 64; ++j) ASSERT_EQ((a[j] >> i) & 1, (original[i] >> j) & 1) << i << ", " << j;
}

// The vector masks against a plain comparison, for every column length up to a word (the
// vector loop and its remainder), with values on the thresholds and NaN.
TEST(ContourCellWalk, ColumnMasksSetTheBitsOfTheValuesAtOrAboveEachThreshold) {
    std::uint64_t seed = 5;
    std::vector<double> column(64);
    for (double& v : column) {
        const double u = uniform(seed);
        v = u < 0.1 ? kNaN : std::floor(u * 8) / 4;  // 0, 0.25, ..., 1.75: often on a threshold
    }
    for (auto [first, second] : {std::pair{0.5, 1.25}, std::pair{1.25, 0.5}, std::pair{-kInf, kNaN}}) {
        for (unsigned n = 0; n <= 64; ++n) {
            std::uint64_t expectFirst = 0, expectSecond = 0;
            for (unsigned k = 0; k < n; ++k) {
                expectFirst |= static_cast<std::uint64_t>(column[k] >= first) << k;
                expectSecond |= static_cast<std::uint64_t>(column[k] >= second) << k;
            }
            const MaskPair pair = maskPairAtOrAbove(column.data(), n, first, second);
            EXPECT_EQ(pair.atOrAboveFirst, expectFirst) << n << " " << first;
            EXPECT_EQ(pair.atOrAboveSecond, expectSecond) << n << " " << second;
            EXPECT_EQ(maskAtOrAbove(column.data(), n, first), expectFirst) << n << " " << first;
            // Each vector unit's variant, whichever the walk picks on this machine.
            for (const MaskVariant& variant : maskVariants()) {
                if (!variant.available) continue;
                const MaskPair unitPair = variant.maskPair(column.data(), n, first, second);
                EXPECT_EQ(unitPair.atOrAboveFirst, expectFirst) << variant.unit << " " << n;
                EXPECT_EQ(unitPair.atOrAboveSecond, expectSecond) << variant.unit << " " << n;
                EXPECT_EQ(variant.mask(column.data(), n, first), expectFirst) << variant.unit << " " << n;
            }
        }
    }
}

TEST(ContourCellWalk, SkippingUncrossedCellsGivesTheOutputOfAWalkOfEveryCell) {
    struct Size {
        std::size_t m, n;
    };
    // Across block (64 rows for bands, whole columns for lines), word (64 rows) and tile (64 columns)
    // boundaries, and the thinnest grids.
    const Size sizes[] = {{2, 2},    {2, 150}, {150, 2},  {64, 64}, {65, 65},
                          {129, 70}, {200, 3}, {1100, 4}, {530, 66}};
    std::uint64_t seed = 11;
    for (const Size s : sizes) {
        for (bool nonFinite : {false, true}) {
            seed += 2;
            const Grid g(randomField(s.m, s.n, seed, nonFinite), nonFinite, seed + 1);
            const TwoDInputArray x(g.x.get()), y(g.y.get()), z(g.z.get());
            for (double level : {0.0, 1.25, 2.1, 3.75, 4.0}) {
                ContourTracer walked(x, y, z), every(x, y, z);
                walked.computeLevelLines(level);
                walked.flushLineStrip();
                walkEveryCell(every, x, y, z, false, level, 0);
                EXPECT_TRUE(sameStrips(walked.lineStrips(), every.lineStrips()))
                    << s.m << "x" << s.n << " level " << level << " non-finite " << nonFinite;
            }
            for (auto [lower, upper] : {std::pair{0.0, 1.25}, std::pair{1.1, 2.5}, std::pair{2.0, 2.25},
                                        std::pair{-kInf, 0.5}, std::pair{3.5, kInf}}) {
                ContourTracer walked(x, y, z), every(x, y, z);
                walked.computeIntervalFill(lower, upper);
                walked.flushLineStrip();
                walkEveryCell(every, x, y, z, true, lower, upper);
                EXPECT_TRUE(sameStrips(walked.triangleStrips(), every.triangleStrips()))
                    << s.m << "x" << s.n << " band " << lower << " " << upper << " non-finite " << nonFinite;
                EXPECT_TRUE(sameStrips(walked.lineStrips(), every.lineStrips()))
                    << s.m << "x" << s.n << " band " << lower << " " << upper << " non-finite " << nonFinite;
            }
        }
    }
}

// The band is traced block by block in column order while every visited corner point is
// finite; a point that is not, met late (after whole blocks are written), hands the band to the
// row walk, whose output comes back alone.
TEST(ContourCellWalk, ACoordinateThatIsNotFiniteLateInTheBandGivesTheOutputOfTheRowWalk) {
    const Rows values = randomField(1100, 70, 41, false);
    for (const auto& [row, column] : {std::pair{1000, 35}, std::pair{1099, 69}, std::pair{511, 0}}) {
        Grid g(values, false, 43);
        // A corner inside the band, so that its cell is visited.
        zqGetPr(g.z.get())[column * 1100 + row] = 1.5;
        zqGetPr(g.x.get())[column * 1100 + row] = kInf;
        const TwoDInputArray x(g.x.get()), y(g.y.get()), z(g.z.get());
        ContourTracer walked(x, y, z), every(x, y, z);
        walked.computeIntervalFill(1.1, 2.5);
        walked.flushLineStrip();
        walkEveryCell(every, x, y, z, true, 1.1, 2.5);
        EXPECT_TRUE(sameStrips(walked.triangleStrips(), every.triangleStrips())) << row << " " << column;
        EXPECT_TRUE(sameStrips(walked.lineStrips(), every.lineStrips())) << row << " " << column;
    }
}

Segments segmentsOf(const StripBuffer& b) {
    Segments out;
    for (const auto& strip : stripsOf(b))
        for (std::size_t i = 0; i + 1 < strip.size(); ++i)
            out.emplace_back(strip[i].x, strip[i].y, strip[i + 1].x, strip[i + 1].y);
    std::sort(out.begin(), out.end());
    return out;
}

double stripArea(const StripBuffer& b) {
    double area = 0;
    for (const auto& s : stripsOf(b))
        for (std::size_t i = 0; i + 2 < s.size(); ++i)
            area += std::abs((s[i + 1].x - s[i].x) * (s[i + 2].y - s[i].y) -
                             (s[i + 2].x - s[i].x) * (s[i + 1].y - s[i].y)) /
                    2;
    return area;
}

TEST(FilledContourInvariants, UpperLinesOfABandAreTheContourLinesOfItsUpperLevel) {
    std::uint64_t seed = 21;
    for (bool nonFinite : {false, true}) {
        seed += 2;
        const Grid g(randomField(90, 75, seed, nonFinite), nonFinite, seed + 1);
        const TwoDInputArray x(g.x.get()), y(g.y.get()), z(g.z.get());
        for (auto [lower, upper] :
             {std::pair{0.5, 1.5}, std::pair{1.0, 1.25}, std::pair{-kInf, 2.0}, std::pair{0.3, 3.1}}) {
            ContourTracer bandTracer(x, y, z), lineTracer(x, y, z);
            bandTracer.computeIntervalFill(lower, upper);
            bandTracer.flushLineStrip();
            lineTracer.computeLevelLines(upper);
            lineTracer.flushLineStrip();
            EXPECT_EQ(segmentsOf(bandTracer.lineStrips()), segmentsOf(lineTracer.lineStrips()))
                << "band " << lower << " " << upper << " non-finite " << nonFinite;
            EXPECT_FALSE(bandTracer.inconsistentLine());
            EXPECT_FALSE(lineTracer.inconsistentLine());
        }
    }
}

TEST(FilledContourInvariants, BandsCoveringTheRangeTileTheGrid) {
    std::uint64_t seed = 31;
    const std::size_t m = 70, n = 80;
    Rows z = randomField(m, n, seed, false);
    // Smooth part plus quarters: saddles at many scales, and values on the levels.
    for (std::size_t i = 0; i < m; ++i)
        for (std::size_t j = 0; j < n; ++j)
            z[i][j] += std::sin(0.3 * static_cast<double>(i)) * std::cos(0.2 * static_cast<double>(j));
    Rows xs(m, std::vector<double>(n)), ys(m, std::vector<double>(n));
    for (std::size_t i = 0; i < m; ++i)
        for (std::size_t j = 0; j < n; ++j) {
            xs[i][j] = static_cast<double>(j);
            ys[i][j] = static_cast<double>(i);
        }
    const auto xa = matrixOf(xs), ya = matrixOf(ys), za = matrixOf(z);
    const TwoDInputArray x(xa.get()), y(ya.get()), zv(za.get());
    const std::vector<double> levels = {-2, -0.5, 0, 0.25, 0.8, 1, 1.5, 2, 2.75, 3, 3.6, 10};
    double total = 0;
    for (std::size_t k = 0; k + 1 < levels.size(); ++k) {
        ContourTracer t(x, y, zv);
        t.computeIntervalFill(levels[k], levels[k + 1]);
        total += stripArea(t.triangleStrips());
    }
    EXPECT_NEAR(total, static_cast<double>((m - 1) * (n - 1)), 1e-7);
}

TEST(ContourNeighbours, TheOneBadCornerTriangleMeetsItsNeighbourExactly) {
    // Values for which interpolating the shared edge from the bottom would round differently
    // than from the top: the triangle of the right cell must use the top-down direction too.
    const double a = 0.13, b = 1.85, level = 1.44;
    const auto x = matrixOf({{1, 2, 3}, {1, 2, 3}}), y = matrixOf({{0.8, 0.8, 0.8}, {2.3, 2.3, 2.3}});
    const auto z = matrixOf({{a, a, kNaN}, {b, b, 1.9}});
    const TwoDInputArray xv(x.get()), yv(y.get()), zv(z.get());

    ContourTracer lines(xv, yv, zv);
    lines.computeLevelLines(level);
    lines.flushLineStrip();
    const auto ls = stripsOf(lines.lineStrips());
    ASSERT_EQ(ls.size(), 2u);
    // The left cell's strip ends on the shared edge; the triangle's segment touches it there.
    const Point shared = ls[0].back();
    EXPECT_TRUE(std::memcmp(&shared, &ls[1].front(), sizeof(Point)) == 0 ||
                std::memcmp(&shared, &ls[1].back(), sizeof(Point)) == 0)
        << shared.y << " vs " << ls[1].front().y << " / " << ls[1].back().y;

    ContourTracer fill(xv, yv, zv);
    fill.computeIntervalFill(level, 10);
    const auto ts = stripsOf(fill.triangleStrips());
    ASSERT_EQ(ts.size(), 2u);
    // Left cell: L03 C3 L12 C2; triangle of the right cell: T0 L02 T1 L12, L12 on the shared edge.
    EXPECT_EQ(std::memcmp(&ts[0][2], &ts[1][3], sizeof(Point)), 0) << ts[0][2].y << " vs " << ts[1][3].y;
}

TEST(ContourTracerSteps, ContinuingAStripWithTheOtherOrientationIsRecordedAndTurnsTheStripByItsFirstFlag) {
    const auto m = matrixOf({{0, 0}, {0, 0}});
    const TwoDInputArray v(m.get());
    ContourTracer t(v, v, v);
    const Point points[3] = {{0, 0}, {1, 0}, {2, 0}};
    t.addLineSegment(0, 1, points, true, true);
    EXPECT_FALSE(t.inconsistentLine());
    t.addLineSegment(1, 2, points, false, false);
    EXPECT_TRUE(t.inconsistentLine());
    t.flushLineStrip();
    const auto strips = stripsOf(t.lineStrips());
    ASSERT_EQ(strips.size(), 1u);
    ASSERT_EQ(strips[0].size(), 3u);
    EXPECT_EQ(strips[0][0].x, 2.0) << "the strip is reversed as its first segment asked";
    EXPECT_EQ(strips[0][2].x, 0.0);
}

TEST(StripBufferTest, AVertexCountPastTheUint32RangeIsRefused) {
    EXPECT_EQ(StripBuffer::kMaxVertices, count_t{UINT32_MAX} - 1)
        << "the closing start T+1 must fit in uint32";
    StripBuffer b(3);
    b.beginStrip();
    for (int i = 0; i < 3; ++i) b.append({1.0 * i, 0});
    EXPECT_EQ(errorOf([&] {
                  try {
                      b.append({9, 9});
                  } catch (const foundation::core::except::IMsgIDException& e) {
                      throw host::UserError(e.identifier(), "");
                  }
              }),
              "VEXTAL:contour:TooManyVertices");
    const StripOutput out = b.takeOutput();
    EXPECT_EQ(zqGetN(out.vertices.get()), 3u) << "nothing was written past the limit";
    EXPECT_EQ(static_cast<const std::uint32_t*>(zqGetData(out.starts.get()))[1], 4u);
}

}  // namespace

namespace {

// A growth ahead of need keeps the points written so far; one that would pass the vertex limit
// is not made, and the limit is still enforced where it was.
TEST(StripBufferTest, GrowingByProgressKeepsThePointsAndTheLimit) {
    StripBuffer b;
    b.beginStrip();
    for (int i = 0; i < 5000; ++i) b.append({1.0 * i, -1.0 * i});
    b.reserveByProgress(1, 32);  // a thirty-second done: room for far more is made at once
    for (int i = 5000; i < 10000; ++i) b.append({1.0 * i, -1.0 * i});
    const StripOutput out = b.takeOutput();
    ASSERT_EQ(zqGetN(out.vertices.get()), 10000u);
    const double* v = zqGetPr(out.vertices.get());
    for (int i = 0; i < 10000; ++i) {
        ASSERT_EQ(v[3 * i], 1.0 * i);
        ASSERT_EQ(v[3 * i + 1], -1.0 * i);
        ASSERT_EQ(v[3 * i + 2], 0.0);
    }

    StripBuffer limited(40);
    limited.beginStrip();
    for (int i = 0; i < 3; ++i) limited.append({1.0 * i, 0});
    limited.reserveByProgress(1, 32);  // projects 96 points, past the limit
    for (int i = 3; i < 40; ++i) limited.append({1.0 * i, 0});
    EXPECT_THROW(limited.append({0, 0}), foundation::core::except::IMsgIDException);
    EXPECT_EQ(limited.vertexCount(), 40u);
}

}  // namespace
