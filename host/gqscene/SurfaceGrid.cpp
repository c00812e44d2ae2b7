// The vertex grid of a surface.
#include "host/gqscene/SurfaceGrid.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "host/gqdatatypes/NumericReader.h"
#include "host/zq/matrix.h"
#include "host/zq/zqErrors.h"

namespace gq::surface_utils {

namespace {

// Writes the corners of the whole cells through `allocate(cells)`, which answers where the
// 4 * cells indices go; nothing is allocated when the mask does not fit the grid.
template <class Allocate>
void writeQuadVertexIndices(std::size_t m, std::size_t n, const NanHandler& handler, Allocate allocate) {
    const VertexMask& hidden = handler.getVertexMask();
    if (m < 2 || n < 2 || hidden.size() != m * n) return void(allocate(0));
    if (m * n > std::numeric_limits<std::uint32_t>::max()) zq::raise("VEXTAL:gq", "GridTooLarge");
    const VertexMask whole = wholeCells(~hidden, m);
    std::uint32_t* out = allocate(whole.count());
    const auto mm = static_cast<std::uint32_t>(m);
    for (std::size_t k = whole.find_first(); k != VertexMask::npos; k = whole.find_next(k), out += 4) {
        const auto a = static_cast<std::uint32_t>(k + 1);
        out[0] = a;
        out[1] = a + 1;
        out[2] = a + 1 + mm;
        out[3] = a + mm;
    }
}

}  // namespace

VertexMask wholeCells(const VertexMask& corners, std::size_t m) {
    if (m == 0) return VertexMask(corners.size());
    // Bit k of pairs: vertices k and k+1, rows i and i+1 of one column, are both set; the last
    // row's bits would pair with the next column's first row and are cleared.
    VertexMask pairs = corners & (corners >> 1);
    for (std::size_t k = m - 1; k < pairs.size(); k += m) pairs.reset(k);
    return pairs &= pairs >> m;  // and so are rows i and i+1 of the next column
}

std::vector<std::uint32_t> createQuadVertexIndices(std::size_t m, std::size_t n, const NanHandler& handler) {
    std::vector<std::uint32_t> quads;
    writeQuadVertexIndices(m, n, handler, [&](std::size_t cells) {
        quads.resize(4 * cells);
        return quads.data();
    });
    return quads;
}

zqArray* createQuadVertexIndexArray(std::size_t m, std::size_t n, const NanHandler& handler) {
    matrix::unique_array quads;
    writeQuadVertexIndices(m, n, handler, [&](std::size_t cells) {
        quads.reset(zqCreateNumericMatrix(1, 4 * cells, zqUINT32_CLASS, zqREAL));
        return static_cast<std::uint32_t*>(zqGetData(quads.get()));
    });
    return quads.release();
}

}  // namespace gq::surface_utils

namespace gq {
namespace {

using Block = VertexMask::block_type;
constexpr std::size_t kBlockBits = VertexMask::bits_per_block;

// The non-finite elements as mask blocks, 64 elements per block.
template <class T>
std::vector<Block> nonFiniteBlocks(const T* v, std::size_t n, std::size_t stride) {
    std::vector<Block> blocks((n + kBlockBits - 1) / kBlockBits, 0);
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        const std::size_t end = std::min(n, (b + 1) * kBlockBits);
        Block bits = 0;
        for (std::size_t k = b * kBlockBits; k < end; ++k)
            bits |= static_cast<Block>(!std::isfinite(v[k * stride])) << (k - b * kBlockBits);
        blocks[b] = bits;
    }
    return blocks;
}

}  // namespace

bool FindNonFinites(VertexMask& mask, const zqArray* values) {
    if (!values || zqIsSparse(values)) return false;
    const graphics::datatype::NumericReader reader(values);
    const std::size_t n = zqGetNumberOfElements(values);
    if ((reader.empty() && n != 0) || mask.size() != n) return false;
    if (n == 0 || reader.alwaysFinite()) return true;
    const std::size_t stride = zqIsComplex(values) ? 2 : 1;
    const std::vector<Block> blocks =
        reader.classId() == zqDOUBLE_CLASS
            ? nonFiniteBlocks(static_cast<const double*>(zqGetData(values)), n, stride)
            : nonFiniteBlocks(static_cast<const float*>(zqGetData(values)), n, stride);
    VertexMask found(n);
    boost::from_block_range(blocks.begin(), blocks.end(), found);
    mask |= found;
    return true;
}

}  // namespace gq

namespace gq::stlConvert {

zqArray* createZqArrayFromIndexVector(const std::vector<std::uint32_t>& values) {
    zqArray* a = zqCreateNumericMatrix(1, values.size(), zqUINT32_CLASS, zqREAL);
    if (!values.empty()) std::memcpy(zqGetData(a), values.data(), values.size() * sizeof(std::uint32_t));
    return a;
}

}  // namespace gq::stlConvert
