// Data extents of lines, surfaces and value arrays: stand-ins for missing coordinates, limit
// switches, positive-only constraints, transforms, and only finite values counting.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "host/gqdatatypes/GraphicsDatatypes.h"
#include "host/gqscene/DataExtentsWithCache.h"
#include "host/gqscene/Limits.h"
#include "host/zq/matrix.h"
#include "tests/support/Rows.h"

namespace testing_support {
namespace {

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

}  // namespace
}  // namespace testing_support
