// Filled contour bands through the built-in: hand-worked grids with exact vertices, strip
// continuation along a row, saddles, unusable corners, empty bands.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/chart/builtins/ContourTestSupport.h"

namespace {

using namespace contour_test;

// Runs hand-computed grids through the filled contour built-in and compares the result with exact
// equality. One loop covers the geometry: each table row's grid and bounds go through band, and
// the strips that come back are held against the triangles and lines written beside them. Two
// further tests check the order of the output fields with their strip offsets, and bands that
// contain nothing.
struct BandCase {
    const char* what;
    // The codes in the texts agree with one base-3 digit per corner, 0 below, 1 inside, 2 above,
    // weighted 1, 3, 9, 27 for the points (1,1), (2,1), (2,2), (1,2): 18 = 2*9 and 68 = 2 + 3 + 9
    // + 2*27.
    Rows z;
    double lower, upper;
    Strips triangles;
    // Segments lie on the upper level, not on the lower one: in the first case z runs from 0 to 2
    // along row 2 and reaches 1.5 at X = 1.75.
    Strips lines;
};

// X = column + 1, Y = row + 1.
const BandCase kBandCases[] = {
    {"code 18: the corner above the band is cut off",
     {{0, 0}, {0, 2}},
     0.5,
     1.5,
     {{{1.25, 2}, {1.75, 2}, {2, 1.25}, {2, 1.75}}},
     {{{1.75, 2}, {2, 1.75}}}},
    {"a row of cells inside the band is one strip, two points per further cell",
     {{1, 1, 1}, {1, 1, 1}},
     0.5,
     1.5,
     {{{1, 1}, {1, 2}, {2, 1}, {2, 2}, {3, 1}, {3, 2}}},
     {}},
    {"a value equal to lower is inside, one equal to upper is above",
     {{0.5, 0.5}, {1.5, 1.5}},
     0.5,
     1.5,
     {{{1, 1}, {1, 2}, {2, 1}, {2, 2}}},
     {{{1, 2}, {2, 2}}}},
    {"code 68 starts a new strip in the next cell although it ends with C1 C2",
     {{2, 1, 1}, {2, 1, 1}},
     0.5,
     1.5,
     {{{1.5, 1}, {1.5, 2}, {2, 1}, {2, 2}}, {{2, 1}, {2, 2}, {3, 1}, {3, 2}}},
     {{{1.5, 1}, {1.5, 2}}}},
    {"saddle 10 with m at or above lower joins the two band corners",
     {{1, 0}, {0, 1}},
     0.5,
     1.5,
     {{{1, 1}, {1, 1.5}, {1.5, 1}, {1.5, 2}, {2, 1.5}, {2, 2}}},
     {}},
    {"saddle 10 with m below lower keeps them apart",
     {{1, 0}, {0, 1}},
     0.75,
     1.5,
     {{{1, 1}, {1, 1.25}, {1.25, 1}}, {{1.75, 2}, {2, 2}, {2, 1.75}}},
     {}},
    {"saddle 20 with m at or above upper: the region above joins through the centre",
     {{2, 0}, {0, 2}},
     0.5,
     0.75,
     {{{1, 1.625}, {1, 1.75}, {1.375, 2}, {1.25, 2}}, {{1.75, 1}, {1.625, 1}, {2, 1.25}, {2, 1.375}}},
     {{{1.375, 2}, {1, 1.625}}, {{1.625, 1}, {2, 1.375}}}},
    {"one NaN corner: the band on the triangle of the others, as new strips",
     {{kNaN, 1}, {1, 1}},
     0.5,
     1.5,
     {{{2, 1}, {2, 2}, {1, 2}}},
     {}},
    {"two NaN corners: nothing", {{kNaN, 1}, {kNaN, 1}}, 0.5, 1.5, {}, {}},
    {"an infinite value is clamped: a large finite value above the band",
     {{-kInf, -kInf}, {kInf, kInf}},
     0,
     1,
     {{{1, 1.5}, {1, 1.5}, {2, 1.5}, {2, 1.5}}},
     {{{1, 1.5}, {2, 1.5}}}},
};

TEST(FilledContour, HandWorkedGrids) {
    for (const BandCase& c : kBandCases) {
        const ContourResult r = band(c.z, c.lower, c.upper);
        EXPECT_EQ(r.triangles, c.triangles) << c.what;
        EXPECT_EQ(r.lines, c.lines) << c.what;
        EXPECT_EQ(r.empty, c.triangles.empty() && c.lines.empty()) << c.what;
        // An empty band comes back as an empty matrix, so a first field is looked up only when
        // triangles are expected.
        if (!r.empty && !c.triangles.empty()) {
            EXPECT_EQ(r.fields[0], "TriangleVertices") << "the triangle fields come first: " << c.what;
        }
    }
}

TEST(FilledContour, OutputFieldsInOrder) {
    const auto x = columnNumbers(2, 2), y = rowNumbers(2, 2), z = matrixOf({{0, 0}, {0, 2}});
    const auto lo = scalar(0.5), hi = scalar(1.5);
    const auto out = call(fillcontourintervalImpl, {x.get(), y.get(), z.get(), lo.get(), hi.get()});
    EXPECT_EQ(
        readResult(out[0].get()).fields,
        (std::vector<std::string>{"TriangleVertices", "TriangleStripData", "LineVertices", "LineStripData"}));
    // One-based strip starts, closed by one past the last vertex: 4 triangle vertices give {1, 5},
    // 2 line vertices give {1, 3}.
    EXPECT_EQ(stripData(out[0].get(), "TriangleStripData"), (std::vector<std::uint32_t>{1, 5}));
    EXPECT_EQ(stripData(out[0].get(), "LineStripData"), (std::vector<std::uint32_t>{1, 3}));
}

TEST(FilledContour, EmptyBandsGiveAnEmptyDoubleMatrix) {
    const Rows z = {{0, 1}, {2, 3}};
    struct Case {
        double lower, upper;
    };
    // Equal, reversed and NaN bounds hold no value, not even the grid's 1 for the band from 1 to
    // 1; the last two bands lie wholly above and wholly below the grid's 0 to 3.
    for (const Case c : {Case{1, 1}, Case{2, 1}, Case{kNaN, 1}, Case{0, kNaN}, Case{5, 6}, Case{-3, -2}})
        EXPECT_TRUE(band(z, c.lower, c.upper).empty) << c.lower << " " << c.upper;
    EXPECT_TRUE(band({{kInf, kInf}, {kInf, kInf}}, 0, 1).empty) << "all above the band";
}

}  // namespace
