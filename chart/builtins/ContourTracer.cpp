// The contour tracer: the cell walk, the contour lines of one level and the strip joining.
#include "chart/builtins/ContourTracer.h"

#include <bit>

#include "chart/builtins/ContourCases.h"
#include "chart/builtins/ContourTracerWalk.h"

namespace chart::contour_utils {
namespace {

using cases::Edge;

Point crossingOnEdge(const double* values, const Point* points, double level, Edge edge) {
    const auto& corners = cases::kEdgeCorners[static_cast<int>(edge)];
    return interpolateEdgePoint(values, points, level, corners[0], corners[1]);
}

// The crossing on the cell edge between neighbouring corners a and b, interpolated in the
// edge's own direction whatever the order of a and b.
Point crossingBetweenCorners(const double* values, const Point* points, double level, int a, int b) {
    const bool forward = (a == 0 && b == 1) || (a == 1 && b == 2) || (a == 3 && b == 2) || (a == 0 && b == 3);
    return forward ? interpolateEdgePoint(values, points, level, a, b)
                   : interpolateEdgePoint(values, points, level, b, a);
}

}  // namespace

ContourTracer::ContourTracer(const TwoDInputArray& x, const TwoDInputArray& y, const TwoDInputArray& z)
    : xInput_(x), yInput_(y), zInput_(z) {}

void ContourTracer::startRow(index_t row) {
    row_ = row;
    column_ = 0;
    newTriangleStrip_ = true;
    newLineStrip_ = true;
}

void ContourTracer::computeLevelLines(double level) {
    triangleStrips_.clear();
    lineStrips_.clear();
    const LevelClassifier classifier{effectiveThreshold(level)};
    zInput_.visitData([&]<class T>(const T* z) { walk(z, classifier, [&] { traceLevelCell(level); }); });
}

void ContourTracer::traceLevelCell(double level) {
    int code = 0;
    unsigned bad = 0;
    for (int k = 0; k < 4; ++k) {
        const double v = cornerValues_[k];
        if (std::isnan(v))
            bad |= 1u << k;
        else if (v >= level)
            code |= 1 << k;
    }
    if (code == 0 || code == 15) return;
    bad |= badPoints_;
    if ((bad & (bad - 1)) != 0) {  // two or more bad corners (no call: the build has no popcnt)
        newLineStrip_ = true;
        return;
    }
    if (bad != 0) {
        traceLevelTriangle(std::countr_zero(bad), level);
        return;
    }

    const bool centreAtOrAbove = (code == 5 || code == 10) && saddleCentre(cornerValues_) >= level;
    const cases::LevelCase& cell = cases::kLevelCases[code][centreAtOrAbove];
    for (int s = 0; s < cell.segmentCount; ++s) {
        const cases::LevelSegment& segment = cell.segments[s];
        // A segment from the left edge continues the strip that ended on that edge.
        const bool newStrip = segment.from != Edge::Left || newLineStrip_;
        Point points[2];
        if (newStrip) points[0] = crossingOnEdge(cornerValues_, cornerPoints_, level, segment.from);
        points[1] = crossingOnEdge(cornerValues_, cornerPoints_, level, segment.to);
        addLineSegment(0, 1, points, newStrip, segment.reversed);
    }
    newLineStrip_ = cell.segments[cell.segmentCount - 1].to != Edge::Right;
}

void ContourTracer::traceLevelTriangle(int badCorner, double level) {
    const int t[3] = {(badCorner + 1) % 4, (badCorner + 2) % 4, (badCorner + 3) % 4};
    const int code = (cornerValues_[t[0]] >= level) | (cornerValues_[t[1]] >= level) << 1 |
                     (cornerValues_[t[2]] >= level) << 2;
    const cases::TriangleSegment& segment = cases::kLevelTriangleCases[code];
    if (segment.present) {
        auto crossing = [&](cases::TriangleEdge edge) {
            switch (edge) {
                case cases::TriangleEdge::T0T1:
                    return crossingBetweenCorners(cornerValues_, cornerPoints_, level, t[0], t[1]);
                case cases::TriangleEdge::T1T2:
                    return crossingBetweenCorners(cornerValues_, cornerPoints_, level, t[1], t[2]);
                case cases::TriangleEdge::T0T2:
                    break;
            }
            return interpolateEdgePoint(cornerValues_, cornerPoints_, level, t[0], t[2]);  // the diagonal
        };
        const Point points[2] = {crossing(segment.from), crossing(segment.to)};
        addLineSegment(0, 1, points, true, segment.reversed);
    }
    newLineStrip_ = true;
}

void ContourTracer::addLineSegment(int a, int b, const Point* points, bool newStrip, bool reversed) {
    if (newStrip) {
        flushLineStrip();
        lineStrips_.reserve(2);
        openLineStart_ = lineStrips_.vertexCount();
        lineStrips_.beginStrip();
        lineStrips_.appendReserved(points[a]);
        lineStrips_.appendReserved(points[b]);
        lineOpen_ = true;
        lineStripReversed_ = reversed;
        return;
    }
    if (!lineOpen_) {
        // Nothing to continue: the point starts a strip of its own.
        openLineStart_ = lineStrips_.vertexCount();
        lineStrips_.beginStrip();
        lineOpen_ = true;
    }
    lineStrips_.append(points[b]);
    if (reversed != lineStripReversed_) inconsistentLine_ = true;
}

void ContourTracer::flushLineStrip() {
    if (!lineOpen_) return;
    if (lineStripReversed_) lineStrips_.reverseFrom(openLineStart_);
    lineOpen_ = false;
}

void ContourTracer::addPolygon(const Point* points, int count, bool newStrip) {
    if (count <= 2) return;
    int first = 2;  // a continuing polygon repeats the two points the strip ends with
    if (newStrip || triangleStrips_.empty()) {
        triangleStrips_.beginStrip();
        first = newStrip ? 0 : 2;
    }
    triangleStrips_.reserve(static_cast<count_t>(count - first));
    for (int i = first; i < count; ++i) triangleStrips_.appendReserved(points[i]);
}

}  // namespace chart::contour_utils
