// The order in which a world primitive visits its vertices, read one way by every reader of the
// host (the SVG writer, the drivers' counts): its 1-based numbers as vertex numbers, its index
// order, and the quads of a Quadrilateral.
//
// The index order is the primitive's VertexIndices, or its vertices 0, 1, ... in order when it
// has none. A Quadrilateral's quads follow its strip data (1-based starts into the index order,
// the last one just past the end of the last strip; fewer than two starts is no strip data):
//   - with strip data each strip is a quad strip, a run of vertex pairs v(0) v(1), v(2) v(3), ...:
//     quad k of the strip is v(2k), v(2k+1), v(2k+3), v(2k+2), so a strip of 2p vertices holds
//     p - 1 quads (a strip of fewer than four vertices none, an odd last vertex closes nothing);
//   - without strip data every four indices are one quad a, b, c, d, in order (a last group of
//     fewer than four is none).
// The quads come strip after strip, each with its corners in order round it; a quad's place in
// that sequence is its number for colours and normals bound per quad. A number that names no
// vertex stays in place, as kNoVertex or past the vertices, so that each reader drops that quad
// (or breaks that strip) itself while the other quads keep their numbers.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "host/zq/zqArray.h"

namespace graphics::primitive::world {
class Quadrilateral;
}

namespace gq {

// What a number that is no vertex number (below 1, NaN, 2^53 or more) becomes; a fraction counts
// as its whole part.
inline constexpr std::size_t kNoVertex = static_cast<std::size_t>(-1);

// The number of vertices a 3-by-n vertex array holds: n when its numeric data fill it, else 0.
std::size_t vertexCount(const zqArray* vertices);

// 1-based numbers (of any numeric class) as 0-based ones, one per element.
std::vector<std::size_t> zeroBased(const zqArray* numbers);

// The vertices as `indices` visit them (0-based), or 0 .. vertexCount - 1 when they are none.
std::vector<std::size_t> indexOrder(const zqArray* indices, std::size_t vertexCount);

// One quad: its four corners' vertex numbers (0-based) in order round it.
using QuadCorners = std::array<std::size_t, 4>;

// The quads of the index order `order` under the strip starts `strips` (null or empty: none).
std::vector<QuadCorners> quadsOf(const std::vector<std::size_t>& order, const zqArray* strips);
// The quads of a Quadrilateral: its index order over its vertices, read by its strip data.
std::vector<QuadCorners> quadsOf(const graphics::primitive::world::Quadrilateral& quad);

}  // namespace gq
