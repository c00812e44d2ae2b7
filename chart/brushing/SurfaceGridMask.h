// The grid of a surface and the vertices its coordinates hide.
//
// Vertex (i, j) of an m-by-n grid has the number k = i + j*m (column-major, as Z is stored); bit
// k of the vertex mask belongs to it, and a set bit hides it. A vertex is hidden when its Z is
// not finite, when its X or Y is not finite (per element for a matrix), when the X entry of its
// column is not finite (X a vector of n) or when the Y entry of its row is not finite (Y a
// vector of m).
#pragma once

#include <cstdint>

#include "host/gqscene/SurfaceGrid.h"
#include "host/zq/zqArray.h"

namespace chart {

struct SurfaceGridMask {
    std::uint64_t rows = 0;  // m
    std::uint64_t cols = 0;  // n
    bool xIsMatrix = false;  // false: X was a vector
    bool yIsMatrix = false;
    gq::surface_utils::NanHandler nanHandler;  // the vertex mask, m*n bits
};

// The grid of X, Y and Z. m and n come from X (a vector of n, or an m-by-n matrix) and Y (a
// vector of m, or an m-by-n matrix), which must agree. Shapes that do not (X or Y neither a
// vector nor a matrix, sizes that differ, a Z that does not hold m*n values, a missing array)
// answer the m and n found until then, both flags true and an empty mask, which hides nothing
// usable: nothing is drawn from it.
SurfaceGridMask makeSurfaceGridMask(const zqArray* x, const zqArray* y, const zqArray* z);

}  // namespace chart
