// Which vertices of a surface the brushing highlights draw.
#include "chart/objects/SurfaceBrushing/BrushedVertices.h"

#include <algorithm>
#include <bit>
#include <iterator>
#include <vector>

namespace graphics::chart::interaction {
namespace {

using Block = gq::VertexMask::block_type;
constexpr std::size_t kBlockBits = gq::VertexMask::bits_per_block;

std::vector<Block> blocksOf(const gq::VertexMask& mask) {
    std::vector<Block> blocks;
    blocks.reserve(mask.num_blocks());
    boost::to_block_range(mask, std::back_inserter(blocks));
    return blocks;
}

// One byte per vertex, 1 for the corners of fully brushed cells. Column pair (j, j+1) is walked
// row by row, carrying whether row i has both of its vertices brushed, so each byte is read once
// per pair.
std::vector<std::uint8_t> faceVertices(const std::uint8_t* bytes, std::size_t m, std::size_t n) {
    std::vector<std::uint8_t> face(m * n, 0);
    if (m < 2 || n < 2) return face;
    for (std::size_t j = 0; j + 1 < n; ++j) {
        const std::uint8_t* left = bytes + j * m;
        const std::uint8_t* right = left + m;
        std::uint8_t* corner = face.data() + j * m;
        bool rowBrushed = left[0] != 0 && right[0] != 0;
        for (std::size_t i = 0; i + 1 < m; ++i) {
            const bool nextBrushed = left[i + 1] != 0 && right[i + 1] != 0;
            if (rowBrushed && nextBrushed) corner[i] = corner[i + 1] = corner[i + m] = corner[i + m + 1] = 1;
            rowBrushed = nextBrushed;
        }
    }
    return face;
}

gq::VertexMask maskOf(const std::vector<Block>& blocks, std::size_t bits) {
    gq::VertexMask mask(blocks.begin(), blocks.end());
    mask.resize(bits);  // clears the bits past the grid
    return mask;
}

}  // namespace

BrushedVertices classifyBrushedVertices(const std::uint8_t* bytes, std::size_t m, std::size_t n, bool noFaces,
                                        const gq::VertexMask& hidden) {
    const std::size_t total = m * n;
    const std::vector<std::uint8_t> face = noFaces ? std::vector<std::uint8_t>() : faceVertices(bytes, m, n);
    const std::vector<Block> grid = blocksOf(hidden);
    std::vector<Block> notFace(grid.size()), notPoint(grid.size());
    for (std::size_t w = 0; w < grid.size(); ++w) {
        const std::size_t first = w * kBlockBits;
        const std::size_t count = std::min(kBlockBits, total - first);
        Block isFace = 0, isBrushed = 0;
        for (std::size_t b = 0; b < count; ++b) {
            isBrushed |= static_cast<Block>(bytes[first + b] != 0) << b;
            if (!face.empty()) isFace |= static_cast<Block>(face[first + b]) << b;
        }
        notFace[w] = ~isFace | grid[w];
        notPoint[w] = ~(isBrushed & ~isFace) | grid[w];
    }
    BrushedVertices out{maskOf(notFace, total), maskOf(notPoint, total), 0, 0};
    out.faceCount = total - out.faceMask.count();
    out.pointCount = total - out.pointMask.count();
    return out;
}

zqArray* clearBitIndexArray(const gq::VertexMask& mask, std::size_t count) {
    zqArray* out = zqCreateNumericMatrix(1, count, zqUINT32_CLASS, zqREAL);
    auto* at = static_cast<std::uint32_t*>(zqGetData(out));
    std::uint32_t* const end = at + count;
    const std::vector<Block> blocks = blocksOf(mask);
    const std::size_t bits = mask.size();
    for (std::size_t w = 0; w < blocks.size() && at != end; ++w) {
        Block clear = ~blocks[w];
        if (const std::size_t used = bits - w * kBlockBits; used < kBlockBits) clear &= (Block(1) << used) - 1;
        for (; clear && at != end; clear &= clear - 1)
            *at++ = static_cast<std::uint32_t>(w * kBlockBits + std::countr_zero(clear) + 1);
    }
    return out;
}

}  // namespace graphics::chart::interaction
