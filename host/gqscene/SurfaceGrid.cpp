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
    // Pass 1: count the whole cells; pass 2: write their corners.
    auto whole = [&](std::size_t k) {
        return !hidden.test(k) && !hidden.test(k + 1) && !hidden.test(k + m) && !hidden.test(k + m + 1);
    };
    const bool all = hidden.none();
    std::size_t cells = all ? (m - 1) * (n - 1) : 0;
    if (!all)
        for (std::size_t j = 0; j + 1 < n; ++j)
            for (std::size_t i = 0, k = j * m; i + 1 < m; ++i, ++k) cells += whole(k);
    std::uint32_t* out = allocate(cells);
    const auto mm = static_cast<std::uint32_t>(m);
    for (std::size_t j = 0; j + 1 < n; ++j) {
        for (std::size_t i = 0, k = j * m; i + 1 < m; ++i, ++k) {
            if (!all && !whole(k)) continue;
            const auto a = static_cast<std::uint32_t>(k + 1);
            out[0] = a;
            out[1] = a + 1;
            out[2] = a + 1 + mm;
            out[3] = a + mm;
            out += 4;
        }
    }
}

}  // namespace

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
