// The order in which a world primitive visits its vertices.
#include "host/gqscene/VertexOrder.h"

#include <algorithm>

#include "host/gqdatatypes/NumericReader.h"
#include "host/gqscene/Quadrilateral.h"

namespace gq {

std::size_t vertexCount(const zqArray* vertices) {
    const graphics::datatype::NumericReader v(vertices);
    if (v.empty() || zqGetM(vertices) != 3) return 0;
    const std::size_t n = zqGetN(vertices);
    return n == v.size() / 3 ? n : 0;  // a shape its data do not fill holds none
}

std::vector<std::size_t> zeroBased(const zqArray* numbers) {
    const graphics::datatype::NumericReader r(numbers);
    std::vector<std::size_t> out(r.size());
    for (std::size_t k = 0; k < r.size(); ++k) {
        const double v = r(k);  // 2^53 bounds every count an array can hold
        out[k] = v >= 1 && v < 0x1p53 ? static_cast<std::size_t>(v) - 1 : kNoVertex;
    }
    return out;
}

std::vector<std::size_t> indexOrder(const zqArray* indices, std::size_t vertexCount) {
    std::vector<std::size_t> order = zeroBased(indices);
    if (order.empty())
        for (std::size_t k = 0; k < vertexCount; ++k) order.push_back(k);
    return order;
}

std::vector<QuadCorners> quadsOf(const std::vector<std::size_t>& order, const zqArray* strips) {
    std::vector<QuadCorners> quads;
    const std::vector<std::size_t> starts = zeroBased(strips);
    if (starts.size() < 2) {
        for (std::size_t p = 0; p + 3 < order.size(); p += 4)
            quads.push_back({order[p], order[p + 1], order[p + 2], order[p + 3]});
        return quads;
    }
    for (std::size_t s = 0; s + 1 < starts.size(); ++s) {
        // A start past the order (kNoVertex among them) or after its end makes an empty strip.
        const std::size_t first = starts[s], end = std::min(starts[s + 1], order.size());
        for (std::size_t p = first; p < end && end - p >= 4; p += 2)
            quads.push_back({order[p], order[p + 1], order[p + 3], order[p + 2]});
    }
    return quads;
}

std::vector<QuadCorners> quadsOf(const graphics::primitive::world::Quadrilateral& quad) {
    return quadsOf(indexOrder(quad.getVertexIndices().getPtr(), vertexCount(quad.getVertexData().getPtr())),
                   quad.getStripData().getPtr());
}

}  // namespace gq
