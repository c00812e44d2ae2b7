// Contour lines at one level through the built-in: hand-worked grids with exact vertices,
// strip joining, orientation, saddles, unusable corners and the output's shape.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/chart/builtins/ContourTestSupport.h"

namespace {

using namespace contour_test;

struct LinesCase {
    const char* what;
    Rows z;
    double level;
    Strips expected;
};

// X = column + 1, Y = row + 1. A finished strip has the values at or above the level on its
// right in a view with rows increasing downwards.
const LinesCase kLinesCases[] = {
    {"one cell, code 12", {{0, 0}, {1, 1}}, 0.5, {{{1, 1.5}, {2, 1.5}}}},
    {"a row of two cells joins into one strip",
     {{0, 0, 0}, {1, 1, 1}},
     0.5,
     {{{1, 1.5}, {2, 1.5}, {3, 1.5}}}},
    {"each cell row has its own strips; a flagged one is turned round",
     {{0, 0}, {1, 1}, {0, 0}},
     0.5,
     {{{1, 1.5}, {2, 1.5}}, {{2, 2.5}, {1, 2.5}}}},
    {"saddle 5 with the centre at the level: the low corners are cut off",
     {{1, 0}, {0, 1}},
     0.5,
     {{{1.5, 2}, {1, 1.5}}, {{1.5, 1}, {2, 1.5}}}},
    {"saddle 5 with the centre below the level: the high corners are cut off",
     {{1, 0}, {0, 1}},
     0.75,
     {{{1.25, 1}, {1, 1.25}}, {{1.75, 2}, {2, 1.75}}}},
    {"saddle 10 with the centre at the level",
     {{0, 1}, {1, 0}},
     0.5,
     {{{1, 1.5}, {1.5, 1}}, {{2, 1.5}, {1.5, 2}}}},
    {"a corner at the level counts as above, and the line passes through it",
     {{0, 0}, {0.5, 1}},
     0.5,
     {{{1, 2}, {2, 1.5}}}},
    {"a vertical line crossing two cell rows comes out as two strips",
     {{0, 1}, {0, 1}, {0, 1}},
     0.5,
     {{{1.5, 2}, {1.5, 1}}, {{1.5, 3}, {1.5, 2}}}},
    {"a line continues into the next cell of its row through the shared edge",
     {{0, 0, 1}, {0, 1, 1}},
     0.5,
     {{{1.5, 2}, {2, 1.5}, {2.5, 1}}}},
    {"one NaN corner: the segment of the triangle of the others",
     {{kNaN, 0}, {1, 1}},
     0.5,
     {{{1.5, 1.5}, {2, 1.5}}}},
    {"two NaN corners: nothing in that cell", {{kNaN, 0, 0}, {kNaN, 1, 1}}, 0.5, {{{2, 1.5}, {3, 1.5}}}},
    {"an infinite value is clamped and interpolated against",
     {{-kInf, -kInf}, {kInf, kInf}},
     0,
     {{{1, 1.5}, {2, 1.5}}}},
};

TEST(ContourLines, HandWorkedGrids) {
    for (const LinesCase& c : kLinesCases) {
        const ContourResult r = levelLines(c.z, c.level);
        EXPECT_EQ(r.lines, c.expected) << c.what;
        EXPECT_EQ(r.fields, (std::vector<std::string>{"LineVertices", "LineStripData"})) << c.what;
    }
}

TEST(ContourLines, OutputShapeAndStripStarts) {
    const auto x = columnNumbers(2, 2), y = rowNumbers(2, 2), z = matrixOf({{0, 0}, {1, 1}}), l = scalar(0.5);
    const auto out = call(generatecontourlevelImpl, {x.get(), y.get(), z.get(), l.get()});
    const zqArray* v = zqGetField(out[0].get(), 0, "LineVertices");
    ASSERT_EQ(zqGetM(v), 3u);
    ASSERT_EQ(zqGetN(v), 2u);
    const double* d = zqGetPr(v);
    EXPECT_EQ(std::vector<double>(d, d + 6), (std::vector<double>{1, 1.5, 0, 2, 1.5, 0}));
    EXPECT_EQ(stripData(out[0].get(), "LineStripData"), (std::vector<std::uint32_t>{1, 3}));

    // Strips of 2 and 3 points.
    const Rows twoStrips = {{0, 1, 1}, {1, 1, 1}, {0, 0, 0}};
    const auto z2 = matrixOf(twoStrips), x2 = columnNumbers(3, 3), y2 = rowNumbers(3, 3);
    const auto out2 = call(generatecontourlevelImpl, {x2.get(), y2.get(), z2.get(), l.get()});
    EXPECT_EQ(stripData(out2[0].get(), "LineStripData"), (std::vector<std::uint32_t>{1, 3, 6}));
}

TEST(ContourLines, NothingTracedGivesAnEmptyDoubleMatrix) {
    const Rows z = {{0, 1}, {2, 3}};
    for (double level : {-1.0, 3.5, kNaN, kInf, -kInf}) EXPECT_TRUE(levelLines(z, level).empty) << level;
    // No usable corners at all.
    EXPECT_TRUE(levelLines({{kNaN, kNaN}, {kNaN, kNaN}}, 0).empty);
}

TEST(ContourLines, NonFiniteCoordinatesMakeTheirCornerBad) {
    const auto y = rowNumbers(2, 2), z = matrixOf({{0, 0}, {1, 1}});
    // Corner 2 (bottom right) is bad: the triangle of corners 3, 0, 1 keeps the left crossing
    // and meets the diagonal 3 -> 1.
    const auto x = matrixOf({{1, 2}, {1, kInf}});
    EXPECT_EQ(levelLines(x.get(), y.get(), z.get(), 0.5).lines, (Strips{{{1, 1.5}, {1.5, 1.5}}}));
    const auto xx = matrixOf({{1, kNaN}, {1, kInf}});
    EXPECT_TRUE(levelLines(xx.get(), y.get(), z.get(), 0.5).empty);
}

TEST(ContourLines, SaddleCentreOfValuesNearTheClampDoesNotOverflow) {
    // Corners 0 and 2 clamp to C, corners 1 and 3 are 0.9 C: the centre is 0.95 C, below the
    // level 0.96 C, so the high corners are cut off (left -> top, then bottom -> right). Summing
    // the corners before scaling would reach infinity and join them through the centre instead.
    constexpr double c = 5.992310449541053e+307;
    const Strips lines = levelLines({{kInf, 0.9 * c}, {0.9 * c, kInf}}, 0.96 * c).lines;
    ASSERT_EQ(lines.size(), 2u);
    // The first segment is flagged, so it comes out top -> left; the second bottom -> right.
    EXPECT_EQ(lines[0][0].y, 1.0) << "on the top edge";
    EXPECT_EQ(lines[0][1].x, 1.0) << "on the left edge";
    EXPECT_EQ(lines[1][0].y, 2.0) << "on the bottom edge";
    EXPECT_EQ(lines[1][1].x, 2.0) << "on the right edge";
}

TEST(ContourLines, ZeroOutputsStillStoreTheResultInTheFirstSlot) {
    const auto x = columnNumbers(2, 2), y = rowNumbers(2, 2), z = matrixOf({{0, 0}, {1, 1}}), l = scalar(0.5);
    const auto out = call(generatecontourlevelImpl, {x.get(), y.get(), z.get(), l.get()}, 0);
    ASSERT_EQ(out.size(), 1u);
    ASSERT_NE(out[0], nullptr);
    EXPECT_EQ(readResult(out[0].get()).lines, (Strips{{{1, 1.5}, {2, 1.5}}}));
}

// Z of every numeric class gives the same lines.
template <class T>
class ContourLinesOfClass : public ::testing::Test {};
using NumericTypes = ::testing::Types<double, float, std::int8_t, std::uint8_t, std::int16_t, std::uint16_t,
                                      std::int32_t, std::uint32_t, std::int64_t, std::uint64_t>;
TYPED_TEST_SUITE(ContourLinesOfClass, NumericTypes);

TYPED_TEST(ContourLinesOfClass, ReadsZOfThisClass) {
    const auto z = matrixOf<TypeParam>({{0, 0, 4}, {2, 2, 4}});
    const auto x = matrixOf<TypeParam>({{1, 2, 3}, {1, 2, 3}}),
               y = matrixOf<TypeParam>({{1, 1, 1}, {2, 2, 2}});
    EXPECT_EQ(levelLines(x.get(), y.get(), z.get(), 1).lines, (Strips{{{1, 1.5}, {2, 1.5}, {2.25, 1}}}));
}

}  // namespace
