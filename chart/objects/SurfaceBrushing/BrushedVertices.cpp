// Which vertices of a surface the brushing highlights draw.
//
// Everything is done on whole mask blocks: the cells of the quads are the whole cells of the
// brushed vertices that are shown, and a cell's bit (at its first corner k) shifted by 0, 1, m and
// m+1 marks its four corners.
#include "chart/objects/SurfaceBrushing/BrushedVertices.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <iterator>
#include <vector>

#include "host/gqscene/SurfaceGrid.h"

namespace graphics::chart::interaction {
namespace {

using gq::VertexMask;
using Block = VertexMask::block_type;
constexpr std::size_t kBlockBits = VertexMask::bits_per_block;
static_assert(kBlockBits == 64, "masks are packed 64 vertices to a block");

// Bit b set for each non-zero byte b of the eight in `v` (little-endian): each byte's high bit
// becomes "not zero", then one multiplication gathers the eight bits into the top byte.
Block nonZeroBits8(std::uint64_t v) {
    const std::uint64_t low7 = 0x7F7F7F7F7F7F7F7FULL;
    const std::uint64_t high = (((v & low7) + low7) | v) & ~low7;
    return static_cast<Block>(((high >> 7) * 0x0102040810204080ULL) >> 56);
}

// Bit k set for each non-zero byte k of the `count` bytes.
VertexMask nonZero(const std::uint8_t* bytes, std::size_t count) {
    std::vector<Block> blocks((count + kBlockBits - 1) / kBlockBits, 0);
    for (std::size_t w = 0; w < blocks.size(); ++w) {
        const std::uint8_t* at = bytes + w * kBlockBits;
        const std::size_t used = std::min(kBlockBits, count - w * kBlockBits);
        Block bits = 0;
        std::size_t b = 0;
        for (std::uint64_t eight; b + 8 <= used; b += 8) {
            std::memcpy(&eight, at + b, 8);
            bits |= nonZeroBits8(eight) << b;
        }
        for (; b < used; ++b) bits |= static_cast<Block>(at[b] != 0) << b;
        blocks[w] = bits;
    }
    VertexMask mask(blocks.begin(), blocks.end());
    mask.resize(count);
    return mask;
}

// The corners of the fully brushed cells of an m-by-n grid.
VertexMask cellCorners(const VertexMask& brushed, std::size_t m) {
    const VertexMask cells = gq::surface_utils::wholeCells(brushed, m);
    return cells | (cells << 1) | (cells << m) | (cells << (m + 1));
}

}  // namespace

BrushedVertices classifyBrushedVertices(const std::uint8_t* bytes, std::size_t m, std::size_t n, bool noFaces,
                                        const VertexMask& hidden) {
    const std::size_t total = m * n;
    const VertexMask brushed = nonZero(bytes, total);
    const VertexMask face =
        !noFaces && m >= 2 && n >= 2 ? cellCorners(brushed - hidden, m) : VertexMask(total);
    BrushedVertices out;
    out.faceMask = ~face;
    out.pointMask = ~brushed | face | hidden;
    out.faceCount = total - out.faceMask.count();
    out.pointCount = total - out.pointMask.count();
    return out;
}

zqArray* clearBitIndexArray(const VertexMask& mask, std::size_t count) {
    zqArray* out = zqCreateNumericMatrix(1, count, zqUINT32_CLASS, zqREAL);
    auto* at = static_cast<std::uint32_t*>(zqGetData(out));
    std::uint32_t* const end = at + count;
    std::vector<Block> blocks;
    blocks.reserve(mask.num_blocks());
    boost::to_block_range(mask, std::back_inserter(blocks));
    for (std::size_t w = 0; w < blocks.size() && at != end; ++w) {
        Block clear = ~blocks[w];
        if (const std::size_t used = mask.size() - w * kBlockBits; used < kBlockBits)
            clear &= (Block(1) << used) - 1;
        for (; clear && at != end; clear &= clear - 1)
            *at++ = static_cast<std::uint32_t>(w * kBlockBits + std::countr_zero(clear) + 1);
    }
    return out;
}

}  // namespace graphics::chart::interaction
