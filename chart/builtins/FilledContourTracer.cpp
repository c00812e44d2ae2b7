// The band step of the contour tracer: the part of each cell with lower <= z < upper as
// triangle-strip polygons, and the band's boundary at the upper level as line segments.
#include <bit>

#include "chart/builtins/ContourCases.h"
#include "chart/builtins/ContourTracerWalk.h"

namespace chart::contour_utils {
namespace {

using cases::CellPoint;
using cases::TrianglePoint;

// The edge (from, to) and level (0 lower, 1 upper) of each crossing of a cell, by CellPoint.
struct CrossingEdge {
    std::uint8_t from;
    std::uint8_t to;
    std::uint8_t upper;
};
constexpr CrossingEdge kCellCrossings[cases::kCellPointCount] = {
    {},        {},        {},        {},  // the corners
    {0, 1, 0}, {0, 1, 1}, {1, 2, 0}, {1, 2, 1}, {3, 2, 0}, {3, 2, 1}, {0, 3, 0}, {0, 3, 1},
};

// 0 below the band, 1 inside, 2 at or above its upper level.
int bandClass(double v, double lower, double upper) {
    return v >= upper ? 2 : (v >= lower ? 1 : 0);
}

constexpr int kPowersOfThree[4] = {1, 3, 9, 27};

// Emits the polygons and segments of one case from its points; `continueStrip` and
// `continueLine` say whether its first polygon and its segment from U03 may continue the open
// strips (the triangle fallback never does).
template <class Case, class PointId>
void emitCase(ContourTracer& tracer, const Case& c, const Point* points, bool continueStrip,
              bool continueLine, PointId lineContinuesFrom) {
    for (int p = 0; p < c.polygonCount; ++p) {
        Point polygon[8];
        const int size = c.polygonSize[p];
        for (int i = 0; i < size; ++i) polygon[i] = points[static_cast<int>(c.polygons[p][i])];
        tracer.addPolygon(polygon, size, !(p == 0 && continueStrip));
    }
    for (int s = 0; s < c.segmentCount; ++s) {
        const auto& segment = c.segments[s];
        const Point ends[2] = {points[static_cast<int>(segment.from)], points[static_cast<int>(segment.to)]};
        tracer.addLineSegment(0, 1, ends, !(continueLine && segment.from == lineContinuesFrom),
                              segment.reversed);
    }
}

}  // namespace

void ContourTracer::computeIntervalFill(double lower, double upper) {
    triangleStrips_.clear();
    lineStrips_.clear();
    const BandClassifier classifier{effectiveThreshold(lower), effectiveThreshold(upper)};
    zInput_.visitData(
        [&]<class T>(const T* z) { walk(z, classifier, [&] { traceIntervalCell(lower, upper); }); });
}

void ContourTracer::traceIntervalCell(double lower, double upper) {
    // Inside the band, continuing the strip of the previous cell: the commonest cell by far, told
    // apart before the code is formed. `v >= lower` fails for NaN, so a corner that passes both
    // tests is of class 1; with usable points the cell is code 40 with nothing bad.
    const double* v = cornerValues_;
    if (!newTriangleStrip_ && badPoints_ == 0 &&
        ((v[0] >= lower) & (v[0] < upper) & (v[1] >= lower) & (v[1] < upper) & (v[2] >= lower) &
         (v[2] < upper) & (v[3] >= lower) & (v[3] < upper))) {
        triangleStrips_.reserve(2);
        triangleStrips_.appendReserved(cornerPoints_[1]);
        triangleStrips_.appendReserved(cornerPoints_[2]);
        newLineStrip_ = true;
        return;
    }
    // A NaN value fails both comparisons: class 0, as the band requires.
    int code = 0;
    unsigned bad = 0;
    for (int k = 0; k < 4; ++k) {
        const double v = cornerValues_[k];
        code += ((v >= lower) + (v >= upper)) * kPowersOfThree[k];
        bad |= static_cast<unsigned>(std::isnan(v)) << k;
    }
    // All below (NaN corners count as below) or all above: nothing, and the strips stay open.
    if (code == 0 || code == 80) return;
    bad |= badPoints_;
    if (bad != 0) {
        // One bad corner (tested without a call: the build has no popcnt).
        if ((bad & (bad - 1)) == 0) traceIntervalTriangle(std::countr_zero(bad), lower, upper);
        newTriangleStrip_ = true;
        newLineStrip_ = true;
        return;
    }

    int centre = 0;
    if (cases::isBandSaddle(code)) centre = bandClass(saddleCentre(cornerValues_), lower, upper);
    const cases::BandCase& cell = cases::kBandCases[code][centre];

    Point points[cases::kCellPointCount];
    for (int k = 0; k < 4; ++k) points[k] = cornerPoints_[k];
    for (unsigned todo = cell.crossings; todo != 0; todo &= todo - 1) {
        const int id = std::countr_zero(todo);
        const CrossingEdge& e = kCellCrossings[id];
        points[id] =
            interpolateEdgePoint(cornerValues_, cornerPoints_, e.upper ? upper : lower, e.from, e.to);
    }
    emitCase(*this, cell, points, cell.continuesStrip && !newTriangleStrip_, !newLineStrip_, CellPoint::U03);
    newTriangleStrip_ = cell.newTriangleStripAfter;
    newLineStrip_ = cell.newLineStripAfter;
}

void ContourTracer::traceIntervalTriangle(int badCorner, double lower, double upper) {
    const int t[3] = {(badCorner + 1) % 4, (badCorner + 2) % 4, (badCorner + 3) % 4};
    const int code = bandClass(cornerValues_[t[0]], lower, upper) +
                     3 * bandClass(cornerValues_[t[1]], lower, upper) +
                     9 * bandClass(cornerValues_[t[2]], lower, upper);
    if (code == 0 || code == 26) return;
    const cases::TriangleCase& triangle = cases::kTriangleCases[code];

    // The two cell edges of the triangle are interpolated in their own direction (from the
    // corner with the smaller index), so that the neighbouring cells meet them exactly; the
    // diagonal runs from t0 to t2.
    auto edge = [](int a, int b) {
        const bool forward =
            (a == 0 && b == 1) || (a == 1 && b == 2) || (a == 3 && b == 2) || (a == 0 && b == 3);
        return forward ? CrossingEdge{static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b), 0}
                       : CrossingEdge{static_cast<std::uint8_t>(b), static_cast<std::uint8_t>(a), 0};
    };
    const CrossingEdge edges[3] = {edge(t[0], t[1]),
                                   edge(t[1], t[2]),
                                   {static_cast<std::uint8_t>(t[0]), static_cast<std::uint8_t>(t[2]), 0}};
    Point points[cases::kTrianglePointCount];
    for (int i = 0; i < 3; ++i) points[i] = cornerPoints_[t[i]];
    for (unsigned todo = triangle.crossings; todo != 0; todo &= todo - 1) {
        const int id = std::countr_zero(todo);  // L01 U01 L12 U12 L02 U02 follow the corners
        const CrossingEdge& e = edges[(id - 3) / 2];
        const double level = (id - 3) % 2 ? upper : lower;
        points[id] = interpolateEdgePoint(cornerValues_, cornerPoints_, level, e.from, e.to);
    }
    emitCase(*this, triangle, points, false, false, TrianglePoint::T0);
}

}  // namespace chart::contour_utils
