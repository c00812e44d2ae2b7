// Vocabulary of the contour built-ins: index types, points, the value clamp and the edge
// interpolation that every contour kernel shares.
//
// Grid. X, Y and Z are M-by-N host matrices, column-major: element (row i, column j) is at
// linear index k = i + j*M. Cell (r, c), 1 <= r < M and 1 <= c < N, lies between matrix rows
// r-1 and r and matrix columns c-1 and c. Its corners, in a view with columns increasing to the
// right and rows increasing downwards:
//
//     0 = (r-1, c-1) --top--> 1 = (r-1, c)
//        |                      |
//      left                   right
//        v                      v
//     3 = (r, c-1) --bottom--> 2 = (r, c)
//
// Every cell edge is interpolated from the corner with the smaller row or column index (the
// arrows), so the two cells that share an edge compute bit-identical crossings, and strips can
// be continued from one cell into the next.
//
// Values. Z values are clamped to [-C, C] (C = largest double / 3) so that infinities act as
// large finite values and the difference of two values never overflows; NaN stays NaN and
// makes its corner unusable ("bad"), as does a non-finite x or y.
//
// Orientation. A finished line strip has the values at or above its level on its right-hand
// side in the view above.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace chart::contour_utils {

using index_t = std::size_t;    // rows, columns, linear indices
using count_t = std::uint64_t;  // vertex and strip counts

// A point of the output; its z is always 0 and is written only when the output is packed.
struct Point {
    double x;
    double y;
};

inline constexpr double kClampLimit = 5.992310449541053e+307;  // largest double / 3

// NaN stays NaN; every other value is limited to [-C, C].
inline double clampToFiniteRange(double value) {
    // Each comparison is false for NaN, which passes through both (and compiles to maxsd/minsd).
    const double atLeast = value < -kClampLimit ? -kClampLimit : value;
    return atLeast > kClampLimit ? kClampLimit : atLeast;
}

// The point on the edge a -> b where the value equals `level`: P_a + t * (P_b - P_a) with
// t = (level - v_a) / (v_b - v_a), computed as difference, scaling and sum (no fused
// multiply-add: the build uses -ffp-contract=off).
inline Point interpolateEdgePoint(const double* values, const Point* points, double level, int a, int b) {
    const double t = (level - values[a]) / (values[b] - values[a]);
    return {points[a].x + t * (points[b].x - points[a].x), points[a].y + t * (points[b].y - points[a].y)};
}

// The centre value of a saddle cell. Each corner is scaled before the sum so that four values
// near the clamp limit cannot overflow to infinity; scaling by 0.25 is exact, so for normal
// values this equals ((v1 + v0) + v2) + v3 times 0.25.
inline double saddleCentre(const double* v) {
    return ((0.25 * v[1] + 0.25 * v[0]) + 0.25 * v[2]) + 0.25 * v[3];
}

inline bool isFinitePoint(const Point& p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

}  // namespace chart::contour_utils
