// Placing data coordinates in the world.
#include "host/gqscene/WorldPlacement.h"

#include <algorithm>
#include <limits>

namespace gq {

// Works out, per dimension, the range of data values whose world coordinates stay finite in single
// precision. Each row shares what its translation leaves equally among three terms, and a
// dimension keeps the tightest bound of the three rows. A zero factor sets no bound.
std::array<Interval, 3> WorldPlacement::placeableIntervals() const {
    constexpr double kMax = std::numeric_limits<double>::max();
    constexpr double kSingleMax = std::numeric_limits<float>::max();
    const Interval none{kMax, -kMax};
    std::array<double, 3> bound{kMax, kMax, kMax};  // the largest |s(v)| per dimension
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 4; ++c)
            if (!std::isfinite(transform(r, c))) return {none, none, none};
        const double room = (kSingleMax - std::abs(transform(r, 3))) / 3;
        if (room < 0) return {none, none, none};
        for (int j = 0; j < 3; ++j) {
            const double factor = std::abs(transform(r, j));
            if (factor > 0)
                bound[static_cast<std::size_t>(j)] =
                    std::min(bound[static_cast<std::size_t>(j)], room / factor);
        }
    }
    std::array<Interval, 3> in{};
    for (std::size_t j = 0; j < 3; ++j) {
        // With an identity transform the bound is about 1.13e38, so the powers give 0 and
        // infinity; the clamps turn these into the smallest positive and the largest finite
        // double.
        if (logarithmic[j])
            in[j] = {std::max(std::pow(10.0, -bound[j]), std::numeric_limits<double>::denorm_min()),
                     std::min(std::pow(10.0, bound[j]), kMax)};
        else
            in[j] = {-bound[j], bound[j]};
    }
    return in;
}

}  // namespace gq
