// The vertex grid of a surface in the graphics core (gq::surface_utils, gq::FindNonFinites,
// gq::stlConvert): which vertices a mask hides, the quads of the cells it leaves whole, and the
// marking of the non-finite elements of an array.
//
// Vertex (i, j) of an m-by-n grid, row i and column j, has the number k = i + j*m (column-major,
// as Z is stored); bit k of a vertex mask belongs to it, a set bit hides it. Cell (i, j), for
// i < m-1 and j < n-1, has the corners a = (i, j), b = (i+1, j), c = (i+1, j+1), d = (i, j+1).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "host/gqscene/VertexMask.h"
#include "host/zq/zqArray.h"

namespace gq::surface_utils {

// The hidden vertices of a grid.
class NanHandler {
  public:
    const VertexMask& getVertexMask() const { return mask_; }
    VertexMask& getVertexMask() { return mask_; }
    // Takes `mask` for an m-by-n grid. A mask of another size than m*n hides nothing usable:
    // quads and counts made from it are empty.
    void setVertexMask(VertexMask mask, std::size_t m, std::size_t n) {
        mask_ = std::move(mask);
        rows_ = m;
        cols_ = n;
    }
    std::size_t rows() const { return rows_; }
    std::size_t cols() const { return cols_; }

  private:
    VertexMask mask_;
    std::size_t rows_ = 0;
    std::size_t cols_ = 0;
};

// Bit k set where the cell whose corner a is vertex k has all four corners set in `corners`, the
// mask of an m-by-n grid (its size): whole mask blocks at a time, so cells of the last row or
// column, which have no such corners, are never set.
VertexMask wholeCells(const VertexMask& corners, std::size_t m);

// The 1-based vertex numbers a, b, c, d of every cell whose four corners `handler` leaves
// visible, cell after cell in column-major order ((0, 0), (1, 0), ...). Empty when the
// handler's mask does not have m*n bits. A grid whose vertex numbers do not fit 32 bits raises
// "VEXTAL:gq:GridTooLarge".
std::vector<std::uint32_t> createQuadVertexIndices(std::size_t m, std::size_t n, const NanHandler& handler);
// The same indices as a new 1-by-k uint32 array, written in place (no vector in between).
zqArray* createQuadVertexIndexArray(std::size_t m, std::size_t n, const NanHandler& handler);

}  // namespace gq::surface_utils

namespace gq {

// Sets the bit of every NaN or infinite element of `values` (the real parts of complex data) in
// `mask` and leaves the other bits as they are; integer and logical data have none. False, and
// nothing marked, when the mask's size is not the array's element count or the array is null or
// not numeric.
bool FindNonFinites(VertexMask& mask, const zqArray* values);

}  // namespace gq

namespace gq::stlConvert {

// A new 1-by-k uint32 array of the values.
zqArray* createZqArrayFromIndexVector(const std::vector<std::uint32_t>& values);

}  // namespace gq::stlConvert
