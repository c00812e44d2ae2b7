// The contour tracer: walks the cells of a grid of X, Y and Z and turns them into line strips of
// one level, or into the triangle strips of a band with the band's upper boundary as line strips.
//
// Strips are joined only along a cell row: a segment continues the open line strip, and a band
// polygon the last triangle strip, when the previous cell of the row ended on the shared edge
// (`newLineStrip`, `newTriangleStrip` clear). Every row starts new strips.
#pragma once

#include "chart/builtins/ContourCellSteps.h"
#include "chart/builtins/ContourUtils.h"
#include "chart/builtins/StripBuffer.h"
#include "chart/builtins/StripJoiner.h"
#include "chart/builtins/TwoDInputArray.h"

namespace chart::contour_utils {

class StructMaker;

class ContourTracer {
  public:
    ContourTracer(const TwoDInputArray& x, const TwoDInputArray& y, const TwoDInputArray& z);
    ContourTracer(const ContourTracer&) = delete;  // one per call; owns its strips
    ContourTracer& operator=(const ContourTracer&) = delete;

    // The cell walks: every cell crossed by `level`, or touching lower <= z < upper (which
    // needs lower < upper), in rows, each row in increasing column order.
    void computeLevelLines(double level);
    void computeIntervalFill(double lower, double upper);

    // Packs the strips into the maker's fields ("TriangleVertices", "TriangleStripData",
    // "LineVertices", "LineStripData", each pair only when it has strips), after finishing the
    // open line strip. The strips are handed over: the tracer is left empty.
    void buildContourOutput(StructMaker& maker);

    // A segment continued a line strip of the other orientation.
    bool inconsistentLine() const { return joiner_.inconsistentLine(); }

    // The strips so far; the last line strip is the open one until `flushLineStrip`.
    const StripBuffer& triangleStrips() const { return triangleStrips_; }
    const StripBuffer& lineStrips() const { return lineStrips_; }

    // --- the steps of the walk, for the walk and for kernel tests ---

    // Moves to cell row `row` (1 <= row < M): both strip flags are set.
    void startRow(index_t row);
    // Loads cell `column` of the current row: its clamped corner values and its corner points.
    void setCell(index_t column, const double (&values)[4], const Point (&points)[4]) {
        column_ = column;
        cell_.badPoints = 0;
        for (int k = 0; k < 4; ++k) {
            cell_.values[k] = values[k];
            cell_.points[k] = points[k];
            cell_.badPoints |= static_cast<unsigned>(!isFinitePoint(points[k])) << k;
        }
    }

    void traceLevelCell(double level) { steps::traceLevelCell(cell_, flags_, joiner_, level); }
    void traceIntervalCell(double lower, double upper) {
        steps::traceIntervalCell(cell_, flags_, joiner_, lower, upper);
    }
    // The band on the triangle of the three usable corners that follow `badCorner`; leaves the
    // strip flags to its caller.
    void traceIntervalTriangle(int badCorner, double lower, double upper) {
        steps::traceIntervalTriangle(cell_, joiner_, badCorner, lower, upper);
    }

    // Adds the segment points[a] -> points[b]: as a new strip (the open one is finished first)
    // or continuing the open strip, whose last point is points[a].
    void addLineSegment(int a, int b, const Point* points, bool newStrip, bool reversed) {
        joiner_.addLineSegment(a, b, points, newStrip, reversed);
    }
    // Finishes the open line strip, turned round when it is reversed.
    void flushLineStrip() { joiner_.flushLineStrip(); }
    // Adds a polygon in triangle-strip order: as a new strip, or continuing the last strip,
    // which already ends with the polygon's first two points.
    void addPolygon(const Point* points, int count, bool newStrip) {
        joiner_.addPolygon(points, count, newStrip);
    }

  private:
    // Runs the cell walk over Z of element type T, loading each visited cell and calling
    // `trace()` on it (ContourTracerWalk.h).
    template <class T, class Classifier, class Trace>
    void walk(const T* z, const Classifier& classifier, Trace&& trace);
    // The walk in column order (ContourColumnWalk.h): false, with the strips to be discarded,
    // when a visited cell has a corner point that is not finite.
    template <class T, class Classifier, class Trace>
    bool walkByColumns(const T* z, const Classifier& classifier, Trace&& trace);

    const TwoDInputArray& xInput_;
    const TwoDInputArray& yInput_;
    const TwoDInputArray& zInput_;
    index_t row_ = 0;
    index_t column_ = 0;
    CellCorners cell_{};
    StripFlags flags_;
    StripBuffer triangleStrips_;
    StripBuffer lineStrips_;  // the open strip, if any, is its tail
    StripJoiner<StripBuffer> joiner_{triangleStrips_, lineStrips_};
};

}  // namespace chart::contour_utils
