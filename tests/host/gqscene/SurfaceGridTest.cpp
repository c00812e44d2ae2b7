// The vertex grid of a surface: the quads of whole cells, the marking of non-finite elements
// (never outside the mask) and index vectors as host arrays.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <utility>
#include <vector>

#include "host/gqscene/SurfaceGrid.h"
#include "host/zq/matrix.h"
#include "tests/support/MessageIdAssertions.h"

namespace testing_support {
namespace {

using gq::surface_utils::createQuadVertexIndices;
using gq::surface_utils::NanHandler;

// Builds the handler for an m-by-n grid in which a set bit means a hidden vertex. `hidden` holds
// zero-based column-major vertex numbers. `bits` of 0 gives the mask its proper size m * n;
// another value makes a mask that does not fit the grid.
NanHandler handlerHiding(std::size_t m, std::size_t n, std::vector<std::size_t> hidden,
                         std::size_t bits = 0) {
    gq::VertexMask mask(bits ? bits : m * n);
    for (std::size_t k : hidden) mask.set(k);
    NanHandler h;
    h.setVertexMask(mask, m, n);
    return h;
}

// The expected indices are one-based and go round each cell: a vertex, the one below it, that
// one's right neighbour, then the right neighbour of the first. In a grid of 3 rows the cell at
// vertex 2 is 2, 3, 6, 5.
TEST(SurfaceGrid, QuadsOfTheCellsWhoseFourCornersAreVisible) {
    // 3-by-3 grid, vertex 4 (the centre) hidden: no cell is whole.
    EXPECT_TRUE(createQuadVertexIndices(3, 3, handlerHiding(3, 3, {4})).empty());
    // Vertex 0 hidden: the three cells without it remain, in column-major order.
    EXPECT_EQ(createQuadVertexIndices(3, 3, handlerHiding(3, 3, {0})),
              (std::vector<std::uint32_t>{2, 3, 6, 5, 4, 5, 8, 7, 5, 6, 9, 8}));
    // The smallest grid with a cell. The order 1, 2, 4, 3 follows the outline; 1, 2, 3, 4 would
    // cross over itself.
    EXPECT_EQ(createQuadVertexIndices(2, 2, handlerHiding(2, 2, {})),
              (std::vector<std::uint32_t>{1, 2, 4, 3}));
    // A row or a column has no cells; a mask of another size gives none.
    EXPECT_TRUE(createQuadVertexIndices(1, 5, handlerHiding(1, 5, {})).empty());
    // Eight bits for nine vertices: nothing is hidden, yet the size mismatch alone rules out every
    // quad.
    EXPECT_TRUE(createQuadVertexIndices(3, 3, handlerHiding(3, 3, {}, 8)).empty());
    // A handler that was never given a mask also yields no quads.
    EXPECT_TRUE(createQuadVertexIndices(3, 3, NanHandler()).empty());
}

// The quads found a mask block at a time equal the plain cell-by-cell rule on random masks,
// from grids of two vertices a side to grids whose columns straddle the mask's 64-bit blocks.
TEST(SurfaceGrid, QuadsEqualTheCellByCellRuleOnRandomMasks) {
    // The fixed seed repeats the same masks on each run, so a failure can be reproduced.
    std::mt19937_64 random(29);
    // Columns of 63, 64 and 65 vertices lie just below, on and just above the block size. Columns
    // of 130 span more than two blocks.
    const std::pair<std::size_t, std::size_t> sizes[] = {{2, 2},  {2, 9},  {7, 3},   {63, 5},
                                                         {64, 4}, {65, 3}, {130, 41}};
    for (const auto& [m, n] : sizes)
        for (const double hiddenShare : {0.0, 0.05, 0.5, 1.0}) {
            // The shares 0 and 1 give the extremes, a grid with everything visible and one with
            // everything hidden.
            std::bernoulli_distribution hide(hiddenShare);
            std::vector<std::size_t> hidden;
            for (std::size_t k = 0; k < m * n; ++k)
                if (hide(random)) hidden.push_back(k);
            const NanHandler handler = handlerHiding(m, n, hidden);
            const gq::VertexMask& mask = handler.getVertexMask();
            std::vector<std::uint32_t> expected;
            // Comparing j + 1 with n avoids n - 1, which would wrap round for an unsigned zero.
            for (std::size_t j = 0; j + 1 < n; ++j)
                for (std::size_t i = 0; i + 1 < m; ++i) {
                    // Zero-based column-major number: k + 1 is the next row and k + m the next
                    // column.
                    const std::size_t k = i + j * m;
                    if (mask.test(k) || mask.test(k + 1) || mask.test(k + m) || mask.test(k + m + 1))
                        continue;
                    // The step to one-based indices. In the 7-by-3 grid the cell at i = 0, j = 1
                    // has k = 7 and a = 8, giving 8, 9, 16, 15.
                    const auto a = static_cast<std::uint32_t>(k + 1), mm = static_cast<std::uint32_t>(m);
                    expected.insert(expected.end(), {a, a + 1, a + 1 + mm, a + mm});
                }
            EXPECT_EQ(createQuadVertexIndices(m, n, handler), expected)
                << m << "x" << n << ", " << hiddenShare;
        }
}

// Both functions must agree when there is nothing to draw too: the cases give 3 quads, 12 quads,
// and three times none, for a hidden centre, a single row and a mask of the wrong size.
TEST(SurfaceGrid, TheQuadArrayHoldsTheSameIndicesAsTheVector) {
    struct Case {
        std::size_t m, n;
        std::vector<std::size_t> hidden;
        std::size_t bits;
    };
    const Case cases[] = {{3, 3, {0}, 0}, {4, 5, {}, 0}, {3, 3, {4}, 0}, {1, 5, {}, 0}, {3, 3, {}, 8}};
    for (const Case& c : cases) {
        const NanHandler h = handlerHiding(c.m, c.n, c.hidden, c.bits);
        const matrix::unique_array a(gq::surface_utils::createQuadVertexIndexArray(c.m, c.n, h));
        // A fatal check, because the cast below reads the data as 32-bit integers.
        ASSERT_EQ(zqGetClassID(a.get()), zqUINT32_CLASS);
        EXPECT_EQ(zqGetM(a.get()), 1u);
        const auto* data = static_cast<const std::uint32_t*>(zqGetData(a.get()));
        // With no quads the column count is 0, so the range is empty and nothing is read.
        EXPECT_EQ(std::vector<std::uint32_t>(data, data + zqGetN(a.get())),
                  createQuadVertexIndices(c.m, c.n, h));
    }
}

TEST(SurfaceGrid, NonFiniteElementsAreMarkedOnlyInAMaskOfTheirSize) {
    const std::size_t n = 130;  // three mask blocks
    // Elements 1, 64 and 129 lie in blocks 0, 1 and 2; 64 is the first bit of its block and 129
    // the last bit of the mask.
    const matrix::unique_array v(zqCreateDoubleMatrix(1, n, zqREAL));
    zqGetPr(v.get())[1] = NAN;
    zqGetPr(v.get())[64] = INFINITY;
    zqGetPr(v.get())[129] = -INFINITY;
    gq::VertexMask mask(n);
    mask.set(5);  // kept
    ASSERT_TRUE(gq::FindNonFinites(mask, v.get()));
    // The three non-finite elements plus bit 5, set beforehand: marking adds to the mask and does
    // not clear it.
    EXPECT_EQ(mask.count(), 4u);
    EXPECT_TRUE(mask.test(1) && mask.test(5) && mask.test(64) && mask.test(129));

    // One bit short. Elements 1 and 64 would still fit, but a mask of the wrong size is left
    // wholly untouched.
    gq::VertexMask small(n - 1);
    EXPECT_FALSE(gq::FindNonFinites(small, v.get()));
    EXPECT_TRUE(small.none());
    // An empty mask is refused in the same way and is not grown to the array's size.
    gq::VertexMask empty;
    EXPECT_FALSE(gq::FindNonFinites(empty, v.get()));
    EXPECT_EQ(empty.size(), 0u);

    const matrix::unique_array single(zqCreateNumericMatrix(2, 1, zqSINGLE_CLASS, zqREAL));
    static_cast<float*>(zqGetData(single.get()))[1] = NAN;
    gq::VertexMask two(2);
    EXPECT_TRUE(gq::FindNonFinites(two, single.get()));
    EXPECT_EQ(two.count(), 1u);
    // Integers can't be non-finite, yet the result is true: it says that the array could be
    // examined, not that something was found.
    const matrix::unique_array ints(zqCreateNumericMatrix(1, 2, zqINT32_CLASS, zqREAL));
    gq::VertexMask none(2);
    EXPECT_TRUE(gq::FindNonFinites(none, ints.get()));
    EXPECT_TRUE(none.none());
    // Two characters match the two bits of the mask, so the refusal is due to the class and not to
    // the size.
    const matrix::unique_array text(zqCreateString("ab"));
    EXPECT_FALSE(gq::FindNonFinites(none, text.get()));
    EXPECT_FALSE(gq::FindNonFinites(none, nullptr));
}

TEST(SurfaceGrid, IndexVectorsBecomeUint32Rows) {
    const matrix::unique_array a(gq::stlConvert::createZqArrayFromIndexVector({3, 1, 4}));
    EXPECT_EQ(zqGetClassID(a.get()), zqUINT32_CLASS);
    EXPECT_EQ(zqGetM(a.get()), 1u);
    ASSERT_EQ(zqGetN(a.get()), 3u);
    EXPECT_EQ(static_cast<const std::uint32_t*>(zqGetData(a.get()))[2], 4u);
    // An empty vector gives an array with no columns.
    const matrix::unique_array none(gq::stlConvert::createZqArrayFromIndexVector({}));
    EXPECT_EQ(zqGetN(none.get()), 0u);
}

}  // namespace
}  // namespace testing_support
