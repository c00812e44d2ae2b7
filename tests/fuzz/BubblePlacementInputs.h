// Bubble layouts made from a byte stream for comparing the indexed placement with the plain rule:
// radii across tiny, zero, equal, huge and mixed scales, a ratio, and start positions. Shared by
// the differential fuzz target and the seeded test table.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "chart/builtins/BubbleCloudLayout.h"
#include "tests/fuzz/FuzzedArrays.h"

namespace fuzzing {

struct BubbleLayoutInput {
    std::vector<double> radii;
    double ratio = 1;
    std::vector<double> start;  // 2-by-n, column-major
    bool given = false;         // the start positions came as an input: leading circles stay
};

// One radius: `base` stands for the layout's repeated value (equal radii give equal keys).
inline double nextRadius(ByteStream& in, double base) {
    const std::uint8_t kind = in.byte();
    const double f = in.byte() / 256.0;
    switch (kind % 10) {
        case 0:
            return 1 + 9 * f * f;  // the benchmarks' radii
        case 1:
            return 0.0;
        case 2:
            return base;
        case 3:
            return base * (1 + f * 1e-9);  // nearly equal
        case 4:
            return 1e-12 * (1 + f);  // tiny beside the others: near-tangent pairs
        case 5:
            return 1e6 * (1 + f);  // huge
        case 6:
            return std::pow(10.0, -15 + 23 * f);  // any scale
        case 7:
            return 1 + f / 16;  // near 1
        case 8:
            return std::ldexp(1 + f, kind / 10 - 12);  // powers of two, exact sums
        default:
            return in.number();  // negative, NaN, infinite, extreme
    }
}

inline double nextRatio(ByteStream& in) {
    constexpr double kRatios[] = {1, 0.5, 2, 0, 0.7, 1.3, 1e-3, 1e3, 1e-300};
    const std::uint8_t kind = in.byte();
    return kind % 10 < 9 ? kRatios[kind % 10] : in.number();
}

inline std::vector<double> placed(const BubbleLayoutInput& l, bool indexed) {
    std::vector<double> xy = l.start;
    const std::size_t n = l.radii.size();
    const std::size_t k = l.given ? chart::bubblecloud::countPlacedCircles(xy.data(), n) : 0;
    (indexed ? chart::bubblecloud::placeBubbles : chart::bubblecloud::placeBubblesPlain)(
        xy.data(), l.radii.data(), n, l.ratio, k);
    return xy;
}

// Start positions: none (zeros, as the built-in makes them); the layout of the first k radii,
// shifted, with NaN after it (so the rest is placed against it) or with values that stay where
// nothing fits; or values throughout.
inline void nextStart(ByteStream& in, BubbleLayoutInput& l) {
    const std::size_t n = l.radii.size();
    const std::uint8_t mode = in.byte() % 6;
    l.given = mode > 2;
    if (!l.given) {
        l.start.assign(2 * n, 0.0);
        return;
    }
    l.start.assign(2 * n, std::numeric_limits<double>::quiet_NaN());
    const std::size_t k = mode == 5 ? 0 : in.byte() % (n + 1);
    if (k > 0) {
        const BubbleLayoutInput prefix{
            {l.radii.begin(), l.radii.begin() + k}, l.ratio, std::vector<double>(2 * k, 0.0), false};
        const std::vector<double> xy = placed(prefix, false);
        const double dx = in.number(), dy = in.number();
        for (std::size_t j = 0; j < k; ++j) {
            l.start[2 * j] = xy[2 * j] + (std::isfinite(dx) ? dx : 0);
            l.start[2 * j + 1] = xy[2 * j + 1] + (std::isfinite(dy) ? dy : 0);
        }
    }
    if (mode >= 4)
        for (std::size_t j = 2 * k; j < 2 * n; ++j) l.start[j] = in.number();
}

inline BubbleLayoutInput nextBubbleLayout(ByteStream& in, std::size_t maxCircles) {
    BubbleLayoutInput l;
    const std::size_t n = 4 + in.byte() % (maxCircles - 3);
    const double base = nextRadius(in, 1.0);
    for (std::size_t j = 0; j < n; ++j) l.radii.push_back(nextRadius(in, base));
    l.ratio = nextRatio(in);
    nextStart(in, l);
    return l;
}

// The first circle whose centre differs in any bit between the two placements, or n.
inline std::size_t firstDifferingCircle(const BubbleLayoutInput& l) {
    const std::vector<double> indexed = placed(l, true), plain = placed(l, false);
    for (std::size_t j = 0; j < indexed.size(); ++j)
        if (std::memcmp(&indexed[j], &plain[j], sizeof(double)) != 0) return j / 2;
    return l.radii.size();
}

}  // namespace fuzzing
