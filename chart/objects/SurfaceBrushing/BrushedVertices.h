// Which vertices of a surface the brushing highlights draw.
//
// Vertex (i, j) of an m-by-n grid has the number k = i + j*m (column-major, as Z and the brush
// bytes are stored) and bit k of each mask; a set bit leaves the vertex out. Cell (i, j), for
// i < m-1 and j < n-1, has the corners (i, j), (i+1, j), (i+1, j+1) and (i, j+1); it is fully
// brushed when all four are. A quad is drawn over each fully brushed cell whose corners are all
// shown (not hidden). A face vertex is a corner of such a cell, a point vertex any other brushed
// vertex that is shown, so every shown brushed vertex is drawn: by a quad or by a marker (a
// corner of fully brushed cells that each have a hidden corner is a point vertex).
#pragma once

#include <cstddef>
#include <cstdint>

#include "host/gqscene/VertexMask.h"
#include "host/zq/zqArray.h"

namespace graphics::chart::interaction {

struct BrushedVertices {
    gq::VertexMask faceMask;     // clear: a face vertex with finite coordinates
    gq::VertexMask pointMask;    // clear: a point vertex with finite coordinates
    std::size_t faceCount = 0;   // clear bits of faceMask
    std::size_t pointCount = 0;  // clear bits of pointMask
};

// Sorts the brushed vertices (non-zero `bytes`, m*n of them) of an m-by-n grid into face and
// point vertices, leaving out those `hidden` sets (m*n bits). With `noFaces` every shown brushed
// vertex is a point vertex.
BrushedVertices classifyBrushedVertices(const std::uint8_t* bytes, std::size_t m, std::size_t n, bool noFaces,
                                        const gq::VertexMask& hidden);

// A new 1-by-`count` uint32 array of k + 1 for each clear bit k of `mask`, ascending; `count` is
// the number of clear bits.
zqArray* clearBitIndexArray(const gq::VertexMask& mask, std::size_t count);

}  // namespace graphics::chart::interaction
