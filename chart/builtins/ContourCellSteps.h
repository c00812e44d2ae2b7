// The cell steps of the contour kernels: the segments of one level in a cell, and the band
// polygons and upper-level segments of a cell, handed to a StripJoiner (StripJoiner.h). Whether
// the joiner writes points or only counts them, the steps take the same decisions: the counting
// pass and the writing pass of a walk agree by construction.
//
// A step reads the cell's clamped corner values, corner points and bad-point mask (CellCorners)
// and the row's two strip flags (StripFlags); a joiner that writes no points is handed point
// arrays it never reads, and no crossing is computed for it.
#pragma once

#include <bit>
#include <cmath>

#include "chart/builtins/ContourCases.h"
#include "chart/builtins/ContourUtils.h"

namespace chart::contour_utils {

// The current cell: corner values clamped (NaN kept), corner points, and bit k set when corner
// k's point has a coordinate that is not finite.
// Left uninitialised by default: a walk fills every field of each cell it loads.
struct CellCorners {
    double values[4];
    Point points[4];
    unsigned badPoints;
};

// The strip state a cell row carries from cell to cell: the next band polygon that starts
// with the left pair opens a new triangle strip, the next segment from the left edge (U03 for
// a band) opens a new line strip. Both are set at the start of every row.
struct StripFlags {
    bool newTriangleStrip = true;
    bool newLineStrip = true;
};

namespace steps {

using cases::CellPoint;
using cases::Edge;
using cases::TrianglePoint;

inline Point crossingOnEdge(const CellCorners& cell, double level, Edge edge) {
    const auto& corners = cases::kEdgeCorners[static_cast<int>(edge)];
    return interpolateEdgePoint(cell.values, cell.points, level, corners[0], corners[1]);
}

// The crossing on the cell edge between neighbouring corners a and b, interpolated in the
// edge's own direction (from the corner with the smaller row or column index), so that the
// neighbouring cell meets it exactly, whatever the order of a and b.
inline bool isForwardEdge(int a, int b) {
    return (a == 0 && b == 1) || (a == 1 && b == 2) || (a == 3 && b == 2) || (a == 0 && b == 3);
}
inline Point crossingBetweenCorners(const CellCorners& cell, double level, int a, int b) {
    return isForwardEdge(a, b) ? interpolateEdgePoint(cell.values, cell.points, level, a, b)
                               : interpolateEdgePoint(cell.values, cell.points, level, b, a);
}

// The three usable corners of a cell with one bad corner, in cyclic order after it.
struct TriangleCorners {
    int t[3];
    explicit TriangleCorners(int badCorner)
        : t{(badCorner + 1) % 4, (badCorner + 2) % 4, (badCorner + 3) % 4} {}
};

template <class Out>
void traceLevelTriangle(const CellCorners& cell, Out& out, int badCorner, double level) {
    const TriangleCorners tri(badCorner);
    const int* t = tri.t;
    const int code =
        (cell.values[t[0]] >= level) | (cell.values[t[1]] >= level) << 1 | (cell.values[t[2]] >= level) << 2;
    const cases::TriangleSegment& segment = cases::kLevelTriangleCases[code];
    if (!segment.present) return;
    Point points[2];
    if constexpr (Out::kWritesPoints) {
        auto crossing = [&](cases::TriangleEdge edge) {
            switch (edge) {
                case cases::TriangleEdge::T0T1:
                    return crossingBetweenCorners(cell, level, t[0], t[1]);
                case cases::TriangleEdge::T1T2:
                    return crossingBetweenCorners(cell, level, t[1], t[2]);
                case cases::TriangleEdge::T0T2:
                    break;
            }
            return interpolateEdgePoint(cell.values, cell.points, level, t[0], t[2]);  // the diagonal
        };
        points[0] = crossing(segment.from);
        points[1] = crossing(segment.to);
    }
    out.addLineSegment(0, 1, points, true, segment.reversed);
}

// The segments of `level` in the cell.
template <class Out>
void traceLevelCell(const CellCorners& cell, StripFlags& flags, Out& out, double level) {
    int code = 0;
    unsigned bad = 0;
    for (int k = 0; k < 4; ++k) {
        const double v = cell.values[k];
        if (std::isnan(v))
            bad |= 1u << k;
        else if (v >= level)
            code |= 1 << k;
    }
    if (code == 0 || code == 15) return;
    bad |= cell.badPoints;
    if ((bad & (bad - 1)) != 0) {  // two or more bad corners (no call: the build has no popcnt)
        flags.newLineStrip = true;
        return;
    }
    if (bad != 0) {
        traceLevelTriangle(cell, out, std::countr_zero(bad), level);
        flags.newLineStrip = true;
        return;
    }

    const bool centreAtOrAbove = (code == 5 || code == 10) && saddleCentre(cell.values) >= level;
    const cases::LevelCase& c = cases::kLevelCases[code][centreAtOrAbove];
    for (int s = 0; s < c.segmentCount; ++s) {
        const cases::LevelSegment& segment = c.segments[s];
        // A segment from the left edge continues the strip that ended on that edge.
        const bool newStrip = segment.from != Edge::Left || flags.newLineStrip;
        Point points[2] = {};  // a continuing segment has no start of its own
        if constexpr (Out::kWritesPoints) {
            if (newStrip) points[0] = crossingOnEdge(cell, level, segment.from);
            points[1] = crossingOnEdge(cell, level, segment.to);
        }
        out.addLineSegment(0, 1, points, newStrip, segment.reversed);
    }
    flags.newLineStrip = c.segments[c.segmentCount - 1].to != Edge::Right;
}

// The edge (from, to) and level (0 lower, 1 upper) of each crossing of a cell, by CellPoint.
struct CrossingEdge {
    std::uint8_t from;
    std::uint8_t to;
    std::uint8_t upper;
};
inline constexpr CrossingEdge kCellCrossings[cases::kCellPointCount] = {
    {},        {},        {},        {},  // the corners
    {0, 1, 0}, {0, 1, 1}, {1, 2, 0}, {1, 2, 1}, {3, 2, 0}, {3, 2, 1}, {0, 3, 0}, {0, 3, 1},
};

// 0 below the band, 1 inside, 2 at or above its upper level.
inline int bandClass(double v, double lower, double upper) {
    return v >= upper ? 2 : (v >= lower ? 1 : 0);
}

inline constexpr int kPowersOfThree[4] = {1, 3, 9, 27};

// Emits the polygons and segments of one case from its points; `continueStrip` and
// `continueLine` say whether its first polygon and its segment from `lineContinuesFrom` may
// continue the open strips (the triangle fallback never does).
template <class Case, class PointId, class Out>
void emitCase(Out& out, const Case& c, const Point* points, bool continueStrip, bool continueLine,
              PointId lineContinuesFrom) {
    for (int p = 0; p < c.polygonCount; ++p) {
        Point polygon[8];
        const int size = c.polygonSize[p];
        if constexpr (Out::kWritesPoints)
            for (int i = 0; i < size; ++i) polygon[i] = points[static_cast<int>(c.polygons[p][i])];
        out.addPolygon(polygon, size, !(p == 0 && continueStrip));
    }
    for (int s = 0; s < c.segmentCount; ++s) {
        const auto& segment = c.segments[s];
        Point ends[2];
        if constexpr (Out::kWritesPoints) {
            ends[0] = points[static_cast<int>(segment.from)];
            ends[1] = points[static_cast<int>(segment.to)];
        }
        out.addLineSegment(0, 1, ends, !(continueLine && segment.from == lineContinuesFrom),
                           segment.reversed);
    }
}

// The band on the triangle of the three usable corners that follow `badCorner`; the strip
// flags are left to the caller.
template <class Out>
void traceIntervalTriangle(const CellCorners& cell, Out& out, int badCorner, double lower, double upper) {
    const TriangleCorners tri(badCorner);
    const int* t = tri.t;
    const int code = bandClass(cell.values[t[0]], lower, upper) +
                     3 * bandClass(cell.values[t[1]], lower, upper) +
                     9 * bandClass(cell.values[t[2]], lower, upper);
    if (code == 0 || code == 26) return;
    const cases::TriangleCase& triangle = cases::kTriangleCases[code];

    Point points[cases::kTrianglePointCount];
    if constexpr (Out::kWritesPoints) {
        // The two cell edges of the triangle are interpolated in their own direction; the
        // diagonal runs from t0 to t2.
        auto edge = [](int a, int b) {
            return isForwardEdge(a, b)
                       ? CrossingEdge{static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b), 0}
                       : CrossingEdge{static_cast<std::uint8_t>(b), static_cast<std::uint8_t>(a), 0};
        };
        const CrossingEdge edges[3] = {edge(t[0], t[1]),
                                       edge(t[1], t[2]),
                                       {static_cast<std::uint8_t>(t[0]), static_cast<std::uint8_t>(t[2]), 0}};
        for (int i = 0; i < 3; ++i) points[i] = cell.points[t[i]];
        for (unsigned todo = triangle.crossings; todo != 0; todo &= todo - 1) {
            const int id = std::countr_zero(todo);  // L01 U01 L12 U12 L02 U02 follow the corners
            const CrossingEdge& e = edges[(id - 3) / 2];
            const double level = (id - 3) % 2 ? upper : lower;
            points[id] = interpolateEdgePoint(cell.values, cell.points, level, e.from, e.to);
        }
    }
    emitCase(out, triangle, points, false, false, TrianglePoint::T0);
}

// The band in a cell that is not inside it continuing the strip (traceIntervalCell).
template <class Out>
[[gnu::noinline]] void traceIntervalCase(const CellCorners& cell, StripFlags& flags, Out& out, double lower,
                                         double upper) {
    const double* v = cell.values;
    // A NaN value fails both comparisons: class 0, as the band requires.
    int code = 0;
    unsigned bad = 0;
    for (int k = 0; k < 4; ++k) {
        code += ((v[k] >= lower) + (v[k] >= upper)) * kPowersOfThree[k];
        bad |= static_cast<unsigned>(std::isnan(v[k])) << k;
    }
    // All below (NaN corners count as below) or all above: nothing, and the strips stay open.
    if (code == 0 || code == 80) return;
    bad |= cell.badPoints;
    if (bad != 0) {
        // One bad corner (tested without a call: the build has no popcnt).
        if ((bad & (bad - 1)) == 0) traceIntervalTriangle(cell, out, std::countr_zero(bad), lower, upper);
        flags.newTriangleStrip = true;
        flags.newLineStrip = true;
        return;
    }

    int centre = 0;
    if (cases::isBandSaddle(code)) centre = bandClass(saddleCentre(cell.values), lower, upper);
    const cases::BandCase& c = cases::kBandCases[code][centre];

    Point points[cases::kCellPointCount];
    if constexpr (Out::kWritesPoints) {
        for (int k = 0; k < 4; ++k) points[k] = cell.points[k];
        for (unsigned todo = c.crossings; todo != 0; todo &= todo - 1) {
            const int id = std::countr_zero(todo);
            const CrossingEdge& e = kCellCrossings[id];
            points[id] =
                interpolateEdgePoint(cell.values, cell.points, e.upper ? upper : lower, e.from, e.to);
        }
    }
    emitCase(out, c, points, c.continuesStrip && !flags.newTriangleStrip, !flags.newLineStrip,
             CellPoint::U03);
    flags.newTriangleStrip = c.newTriangleStripAfter;
    flags.newLineStrip = c.newLineStripAfter;
}

// The band lower <= z < upper in the cell (lower < upper).
template <class Out>
inline void traceIntervalCell(const CellCorners& cell, StripFlags& flags, Out& out, double lower,
                              double upper) {
    // Inside the band, continuing the strip of the previous cell: the commonest cell by far, told
    // apart before the code is formed. `v >= lower` fails for NaN, so a corner that passes both
    // tests is of class 1; with usable points the cell is code 40 with nothing bad.
    const double* v = cell.values;
    if (!flags.newTriangleStrip && cell.badPoints == 0 &&
        ((v[0] >= lower) & (v[0] < upper) & (v[1] >= lower) & (v[1] < upper) & (v[2] >= lower) &
         (v[2] < upper) & (v[3] >= lower) & (v[3] < upper))) {
        out.continueStrip(cell.points[1], cell.points[2]);
        flags.newLineStrip = true;
        return;
    }
    traceIntervalCase(cell, flags, out, lower, upper);
}

}  // namespace steps
}  // namespace chart::contour_utils
