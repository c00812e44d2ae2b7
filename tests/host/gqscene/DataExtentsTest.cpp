// Data extents of lines, surfaces and value arrays: stand-ins for missing coordinates, limit
// switches, positive-only constraints, transforms, and only finite values counting.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "host/gqdatatypes/GraphicsDatatypes.h"
#include "host/gqdatatypes/NumericReader.h"
#include "host/gqscene/DataExtentsWithCache.h"
#include "host/gqscene/Limits.h"
#include "host/zq/matrix.h"
#include "tests/support/Rows.h"
#include "tests/support/SplitMix64.h"

namespace testing_support {
namespace {

using graphics::datatype::NumericReader;
using graphics::datatype::VectorData;
using gui_objects::DataExtents;

VectorData values(std::vector<double> v, std::size_t rows = 1) {
    const matrix::unique_array a(zqCreateDoubleMatrix(rows, v.size() / rows, zqREAL));
    std::copy(v.begin(), v.end(), zqGetPr(a.get()));
    return VectorData(a.get());
}

void expectRange(const DataExtents& e, double lo, double hi) {
    EXPECT_EQ(e.min, lo);
    EXPECT_EQ(e.max, hi);
}

TEST(DataExtents, ALineWithoutXOrZStandsOnItsPositionsInThePlane) {
    const gui_objects::Matrix4x4d identity;
    const auto e = gq::getLineXYZDataExtentsWithCache(VectorData(), values({3, NAN, -2, 5}), VectorData(), true,
                                                      true, true, identity, {});
    expectRange(e.x, 1, 4);
    expectRange(e.y, -2, 5);
    EXPECT_EQ(e.y.minPositive, 3);
    expectRange(e.z, 0, 0);

    const auto off = gq::getLineXYZDataExtentsWithCache(VectorData(), values({3, 4}), VectorData(), false, true,
                                                        false, identity, {});
    EXPECT_TRUE(off.x.isEmpty());
    EXPECT_TRUE(off.z.isEmpty());
    EXPECT_TRUE(gq::getLineXYZDataExtentsWithCache(VectorData(), VectorData(), VectorData(), true, true, true,
                                                   identity, {})
                    .x.isEmpty());
}

TEST(DataExtents, ConstraintsTransformsAndLongerArraysAreHonoured) {
    const gui_objects::Matrix4x4d identity;
    gui_objects::XYZDataConstraints logY;
    logY.positiveOnly = {false, true, false};
    const auto positive = gq::getLineXYZDataExtentsWithCache(values({1, 2, 3}), values({-1, 0.5, 4}), VectorData(),
                                                             true, true, true, identity, logY);
    expectRange(positive.y, 0.5, 4);

    // x = 2 * data x + 1; z past the end of y does not count.
    gui_objects::Matrix4x4d t;
    t(0, 0) = 2;
    t(0, 3) = 1;
    const auto mapped = gq::getLineXYZDataExtentsWithCache(values({1, 2, 3}), values({5, 6, 7}), values({0, 1, 2, 99}),
                                                           true, true, true, t, {});
    expectRange(mapped.x, 3, 7);
    expectRange(mapped.z, 0, 2);
    const auto longZ = gq::getLineXYZDataExtentsWithCache(values({1, 2}), values({5, 6}), values({0, 1, 99}), true,
                                                          true, true, identity, {});
    expectRange(longZ.z, 0, 1);

    // Mapped, each array in its class: single X, int16 Y, and a Z shorter than Y whose missing
    // points count in no dimension.
    const auto classes = gq::getLineXYZDataExtentsWithCache(
        VectorData(rowOf<float>({1, 2, 3}).get()), VectorData(rowOf<std::int16_t>({-4, 6, 9}).get()),
        values({0.5, 1.5}), true, true, true, t, {});
    expectRange(classes.x, 3, 5);
    expectRange(classes.y, -4, 6);
    expectRange(classes.z, 0.5, 1.5);
}

TEST(DataExtents, ASurfaceTakesVectorsPerColumnAndRowAndPositionsWithoutThem) {
    const gui_objects::Matrix4x4d identity;
    const VectorData z = values({1, 2, 3, 4, NAN, NAN}, 2);  // 2-by-3, the last column not finite
    const auto plain = gq::getSurfaceXYZDataExtentsWithCache(VectorData(), VectorData(), z, true, true, true, identity);
    expectRange(plain.x, 1, 3);
    expectRange(plain.y, 1, 2);
    expectRange(plain.z, 1, 4);
    gui_objects::Matrix4x4d t;
    t(1, 1) = -1;
    const auto flipped = gq::getSurfaceXYZDataExtentsWithCache(values({10, 20, 30}), values({7, 8}), z, true, true,
                                                               true, t);
    expectRange(flipped.x, 10, 20);  // vertices with a NaN Z do not count
    expectRange(flipped.y, -8, -7);
    EXPECT_TRUE(gq::getSurfaceXYZDataExtentsWithCache(VectorData(), VectorData(), VectorData(), true, true, true,
                                                      identity)
                    .z.isEmpty());
}

TEST(DataExtents, LimitsCountFiniteValuesOfEveryNumericClass) {
    const matrix::unique_array bytes(zqCreateNumericMatrix(1, 3, zqUINT8_CLASS, zqREAL));
    std::uint8_t* b = static_cast<std::uint8_t*>(zqGetData(bytes.get()));
    b[0] = 9, b[1] = 0, b[2] = 200;
    expectRange(gq::Limits::computeExtents(bytes.get()), 0, 200);
    EXPECT_EQ(gq::Limits::computeExtents(bytes.get()).minPositive, 9);
    const VectorData inf = values({INFINITY, -INFINITY, NAN});
    EXPECT_TRUE(gq::Limits::computeExtents(inf.getPtr()).isEmpty());
    const matrix::unique_array text(zqCreateString("abc"));
    EXPECT_TRUE(gq::Limits::computeExtents(text.get()).isEmpty());
    EXPECT_TRUE(gq::Limits::computeExtents(nullptr).isEmpty());
}

// The extents of one line read point by point through the generic reader: what both roads of
// the line's extents (the cached one for the identity, the per-class reader otherwise) must
// answer. The line's points are the leading ones that Y and every present X and Z reach.
// Without a transform each coordinate counts where it is finite itself; under one, a point
// counts where all three are, since each mapped coordinate mixes them.
gui_objects::XYZDataExtents plainLineExtents(const zqArray* x, const zqArray* y, const zqArray* z,
                                             const gui_objects::Matrix4x4d& t, bool perCoordinate) {
    const NumericReader xs(x), ys(y), zs(z);
    std::size_t n = ys.size();
    if (!xs.empty()) n = std::min(n, xs.size());
    if (!zs.empty()) n = std::min(n, zs.size());
    double lo[3] = {INFINITY, INFINITY, INFINITY}, hi[3] = {-INFINITY, -INFINITY, -INFINITY};
    double pos[3] = {INFINITY, INFINITY, INFINITY};
    for (std::size_t k = 0; k < n; ++k) {
        const double p[3] = {xs.empty() ? static_cast<double>(k + 1) : xs(k), ys(k), zs.empty() ? 0.0 : zs(k)};
        if (perCoordinate) {
            for (int r = 0; r < 3; ++r) {
                if (!std::isfinite(p[r])) continue;
                lo[r] = std::min(lo[r], p[r]);
                hi[r] = std::max(hi[r], p[r]);
                if (p[r] > 0) pos[r] = std::min(pos[r], p[r]);
            }
            continue;
        }
        if (!std::isfinite(p[0]) || !std::isfinite(p[1]) || !std::isfinite(p[2])) continue;
        for (int r = 0; r < 3; ++r) {
            const double w = t(r, 0) * p[0] + t(r, 1) * p[1] + t(r, 2) * p[2] + t(r, 3);
            lo[r] = std::min(lo[r], w);
            hi[r] = std::max(hi[r], w);
            if (w > 0) pos[r] = std::min(pos[r], w);
        }
    }
    DataExtents e[3];
    for (int r = 0; r < 3; ++r)
        if (lo[r] <= hi[r]) e[r] = DataExtents{lo[r], hi[r], std::isfinite(pos[r]) ? pos[r] : NAN};
    return {e[0], e[1], e[2]};
}

// A random row of `n` values of one numeric class, with a few non-finite ones in the floating classes.
matrix::unique_array randomRow(zqClassID cls, std::size_t n, std::uint64_t& state) {
    matrix::unique_array a(zqCreateNumericMatrix(1, n, cls, zqREAL));
    for (std::size_t k = 0; k < n; ++k) {
        const double u = uniform(state);
        double v = std::floor((uniform(state) - 0.5) * 400.0);
        if (u < 0.02) v = NAN;
        else if (u < 0.03) v = INFINITY;
        switch (cls) {
            case zqDOUBLE_CLASS: static_cast<double*>(zqGetData(a.get()))[k] = v; break;
            case zqSINGLE_CLASS: static_cast<float*>(zqGetData(a.get()))[k] = static_cast<float>(v); break;
            case zqINT16_CLASS:
                static_cast<std::int16_t*>(zqGetData(a.get()))[k] = std::isfinite(v) ? static_cast<std::int16_t>(v) : 0;
                break;
            default:
                static_cast<std::uint8_t*>(zqGetData(a.get()))[k] =
                    std::isfinite(v) ? static_cast<std::uint8_t>(std::fabs(v) / 2) : 0;
        }
    }
    return a;
}

bool sameExtents(const DataExtents& a, const DataExtents& b) {
    const auto same = [](double p, double q) { return p == q || (std::isnan(p) && std::isnan(q)); };
    return same(a.min, b.min) && same(a.max, b.max) && same(a.minPositive, b.minPositive);
}

// X and Z of Y's length in even rounds, else a few values shorter or longer (Y then has values
// past the line's last point, or X and Z have).
std::size_t lengthBeside(std::size_t n, int round, std::uint64_t& state) {
    if (round % 2 == 0) return n;
    const std::size_t delta = 1 + splitmix(state) % 3;
    return splitmix(state) % 2 ? n + delta : n - std::min(n, delta);
}

TEST(DataExtents, BothRoadsOfALineAgreeWithAPlainReadOnRandomLines) {
    std::uint64_t state = 20261228;
    const zqClassID classes[] = {zqDOUBLE_CLASS, zqSINGLE_CLASS, zqINT16_CLASS, zqUINT8_CLASS};
    for (std::size_t n : {std::size_t{0}, std::size_t{1}, std::size_t{2}, std::size_t{17}, std::size_t{4096},
                          std::size_t{200000}}) {
        for (int round = 0; round < 12; ++round) {
            const zqClassID cx = classes[splitmix(state) % 4], cy = classes[splitmix(state) % 4],
                            cz = classes[splitmix(state) % 4];
            const bool withX = round % 4 < 2, withZ = round % 3 != 0;
            const std::size_t nx = lengthBeside(n, round, state), nz = lengthBeside(n, round, state);
            const matrix::unique_array x = withX ? randomRow(cx, nx, state) : matrix::unique_array();
            const matrix::unique_array y = randomRow(cy, n, state);
            const matrix::unique_array z = withZ ? randomRow(cz, nz, state) : matrix::unique_array();
            gui_objects::Matrix4x4d mapped;
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 4; ++c) mapped(r, c) = std::floor((uniform(state) - 0.5) * 8.0);
            for (const gui_objects::Matrix4x4d& t : {gui_objects::Matrix4x4d{}, mapped}) {
                const bool identity = t == gui_objects::Matrix4x4d{};
                SCOPED_TRACE(testing::Message() << "n " << n << " nx " << nx << " nz " << nz << " round " << round
                                                 << (identity ? " identity" : ""));
                const auto got = gq::getLineXYZDataExtentsWithCache(
                    x ? VectorData(x.get()) : VectorData(), VectorData(y.get()), z ? VectorData(z.get()) : VectorData(),
                    true, true, true, t, {});
                const auto want = plainLineExtents(x.get(), y.get(), z.get(), t, identity);
                EXPECT_TRUE(sameExtents(got.x, want.x));
                EXPECT_TRUE(sameExtents(got.y, want.y));
                EXPECT_TRUE(sameExtents(got.z, want.z));
            }
        }
    }
}

}  // namespace
}  // namespace testing_support
