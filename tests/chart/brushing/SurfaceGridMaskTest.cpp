// The grid mask of a surface: m and n from X and Y, the vertices that non-finite X, Y or Z hide
// (a vector entry hides its whole column or row), and an empty mask for shapes that disagree.
#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

#include "chart/brushing/SurfaceGridMask.h"
#include "host/zq/matrix.h"

namespace {

using chart::makeSurfaceGridMask;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// An m-by-n double matrix of 1s with `bad` (vertex numbers) set to NaN or Inf in turn.
matrix::unique_array grid(zqIndex m, zqIndex n, std::initializer_list<std::size_t> bad = {}) {
    matrix::unique_array a(zqCreateDoubleMatrix(m, n, zqREAL));
    // Elements are numbered down the columns, so index k here is the same vertex number that the
    // mask uses.
    for (std::size_t k = 0; k < m * n; ++k) zqGetPr(a.get())[k] = 1.0;
    bool nan = true;
    // The flag flips before it is tested, so the first listed vertex gets NaN, the second Inf, the
    // third NaN. A case with a single bad entry therefore tests NaN only.
    for (std::size_t k : bad) zqGetPr(a.get())[k] = (nan = !nan) ? kInf : kNaN;
    return a;
}

// The vertex numbers a mask hides, ascending.
std::vector<std::size_t> hidden(const chart::SurfaceGridMask& g) {
    std::vector<std::size_t> out;
    const gq::VertexMask& mask = g.nanHandler.getVertexMask();
    // Walking the set bits upwards gives a sorted list, which can be compared directly with the
    // expected one.
    for (std::size_t k = mask.find_first(); k != gq::VertexMask::npos; k = mask.find_next(k)) out.push_back(k);
    return out;
}

struct GridRow {
    const char* name;
    matrix::unique_array x, y, z;
    std::uint64_t rows, cols;
    bool xIsMatrix, yIsMatrix;
    // Expected length of the mask, rows times cols, counting visible vertices as well as hidden
    // ones.
    std::size_t bits;
    std::vector<std::size_t> hidden;
};

std::vector<GridRow> gridRows() {
    std::vector<GridRow> rows;
    // m = 3 rows, n = 2 columns: vertex (i, j) is k = i + 3j.
    rows.push_back({"matrices: each bad element hides its own vertex", grid(3, 2, {1}), grid(3, 2, {4}),
                    grid(3, 2, {5}), 3, 2, true, true, 6, {1, 4, 5}});
    // X entry 1 belongs to column j = 1, so it hides k = 0 + 3, 1 + 3 and 2 + 3.
    rows.push_back({"a bad vector X entry hides its column", grid(1, 2, {1}), grid(3, 1), grid(3, 2), 3, 2, false,
                    false, 6, {3, 4, 5}});
    // Y entry 2 hides row i = 2, which is k = 2 and 2 + 3 = 5; Z adds its own vertex 0.
    rows.push_back({"a bad vector Y entry hides its row", grid(1, 2), grid(1, 3, {2}), grid(3, 2, {0}), 3, 2, false,
                    false, 6, {0, 2, 5}});
    // X entry 0 hides column 0, k = 0 to 2. Y's bad vertex 1 lies in that column already, so
    // overlapping causes must still list it once.
    rows.push_back({"a column vector X of n, a matrix Y", grid(2, 1, {0}), grid(3, 2, {1}), grid(3, 2), 3, 2, false,
                    true, 6, {0, 1, 2}});
    rows.push_back({"a matrix X, a vector Y of m", grid(3, 2), grid(3, 1, {1}), grid(3, 2), 3, 2, true, false, 6,
                    {1, 4}});
    rows.push_back({"one row: no cell, vertices still masked", grid(1, 4), grid(1, 1), grid(1, 4, {2}), 1, 4, false,
                    false, 4, {2}});
    // A 0-by-0 X or Y counts as a matrix, not a vector. The expected values equal those of the "no
    // X" error row below.
    rows.push_back({"empty data", grid(0, 0), grid(0, 0), grid(0, 0), 0, 0, true, true, 0, {}});
    return rows;
}

TEST(SurfaceGridMask, TheGridAndItsHiddenVerticesComeFromXYAndZ) {
    for (const GridRow& row : gridRows()) {
        const chart::SurfaceGridMask g = makeSurfaceGridMask(row.x.get(), row.y.get(), row.z.get());
        EXPECT_EQ(g.rows, row.rows) << row.name;
        EXPECT_EQ(g.cols, row.cols) << row.name;
        EXPECT_EQ(g.xIsMatrix, row.xIsMatrix) << row.name;
        EXPECT_EQ(g.yIsMatrix, row.yIsMatrix) << row.name;
        // The length is checked apart from the hidden list, because a mask with no bits and a mask
        // that hides nothing both give an empty list.
        EXPECT_EQ(g.nanHandler.getVertexMask().size(), row.bits) << row.name;
        EXPECT_EQ(g.nanHandler.rows(), row.rows) << row.name;
        EXPECT_EQ(g.nanHandler.cols(), row.cols) << row.name;
        EXPECT_EQ(hidden(g), row.hidden) << row.name;
    }
}

// Has no columns for the matrix flags or the mask length, since the test expects the same values
// for each row.
struct ShapeErrorRow {
    const char* name;
    matrix::unique_array x, y, z;
    std::uint64_t rows, cols;  // as found before the error
};

std::vector<ShapeErrorRow> shapeErrorRows() {
    const zqIndex cube[] = {2, 2, 2};
    std::vector<ShapeErrorRow> rows;
    // X is judged first, so the valid Y adds nothing and both sizes stay 0.
    rows.push_back({"X neither vector nor matrix", matrix::unique_array(zqCreateNumericArray(3, cube, zqDOUBLE_CLASS, zqREAL)),
                    grid(2, 1), grid(2, 2), 0, 0});
    rows.push_back({"a vector Y of another m", grid(3, 2), grid(1, 4), grid(3, 2), 3, 2});
    rows.push_back({"a matrix Y of other rows", grid(3, 2), grid(2, 2), grid(3, 2), 3, 2});
    // The vector X gives n = 2 and Y has 3 columns. The mismatch is found before m is taken from
    // Y, so rows stays 0.
    rows.push_back({"a matrix Y of other columns", grid(1, 2), grid(3, 3), grid(3, 2), 0, 2});
    rows.push_back({"Y neither vector nor matrix", grid(1, 2),
                    matrix::unique_array(zqCreateNumericArray(3, cube, zqDOUBLE_CLASS, zqREAL)), grid(2, 2), 0, 2});
    // Z has 9 elements where the grid needs 3 * 2 = 6; both sizes are known by then.
    rows.push_back({"a Z of another count than m*n", grid(1, 2), grid(1, 3), grid(3, 3), 3, 2});
    // Two long vectors would ask for 10^12 bits: Z must back them.
    rows.push_back({"vectors whose grid no Z holds", grid(1, 1000000), grid(1, 1000000), grid(1, 1), 1000000, 1000000});
    rows.push_back({"no Z", grid(1, 2), grid(1, 3), nullptr, 3, 2});
    rows.push_back({"no X", nullptr, grid(1, 3), grid(3, 2), 0, 0});
    return rows;
}

TEST(SurfaceGridMask, ShapesThatDisagreeGiveAnEmptyMaskWithTheSizesFoundSoFar) {
    for (const ShapeErrorRow& row : shapeErrorRows()) {
        const chart::SurfaceGridMask g = makeSurfaceGridMask(row.x.get(), row.y.get(), row.z.get());
        EXPECT_EQ(g.rows, row.rows) << row.name;
        EXPECT_EQ(g.cols, row.cols) << row.name;
        // Both flags are true after an error even where X or Y was a vector, so they say nothing
        // about the inputs' shape in that case.
        EXPECT_TRUE(g.xIsMatrix) << row.name;
        EXPECT_TRUE(g.yIsMatrix) << row.name;
        // The sizes can be non-zero while the mask has no bits, so code that indexes the mask must
        // go by its length, not by rows and cols.
        EXPECT_EQ(g.nanHandler.getVertexMask().size(), 0u) << row.name;
    }
}

}  // namespace
