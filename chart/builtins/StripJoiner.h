// Joins the polygons and segments of a cell row into strips: a polygon continues the last
// triangle strip, and a segment the open line strip, when the cell before it ended on the shared
// edge; a line strip is turned round when it is finished, if its first segment asked for that.
//
// The strips go to a sink: a StripBuffer that grows as points come (the tracer's own walk), a
// row's place in a StripBuffer whose size was counted beforehand, or a counter (the counting
// pass, which needs no points). A sink offers beginStrip(), reserve(n), appendReserved(p),
// vertexCount(), reverseFrom(first), empty() and kWritesPoints.
#pragma once

#include "chart/builtins/ContourUtils.h"

namespace chart::contour_utils {

template <class Sink>
class StripJoiner {
  public:
    static constexpr bool kWritesPoints = Sink::kWritesPoints;

    StripJoiner(Sink& triangles, Sink& lines) : triangles_(&triangles), lines_(&lines) {}

    // Adds a polygon in triangle-strip order: as a new strip, or continuing the last strip,
    // which already ends with the polygon's first two points.
    void addPolygon(const Point* points, int count, bool newStrip) {
        if (count <= 2) return;
        int first = 2;  // a continuing polygon repeats the two points the strip ends with
        if (newStrip || triangles_->empty()) {
            triangles_->beginStrip();
            first = newStrip ? 0 : 2;
        }
        triangles_->reserve(static_cast<count_t>(count - first));
        for (int i = first; i < count; ++i) triangles_->appendReserved(points[i]);
    }

    // The polygon C0 C3 C1 C2 continuing the last strip: only its last two points.
    [[gnu::always_inline]] void continueStrip(const Point& c1, const Point& c2) {
        triangles_->reserve(2);
        triangles_->appendReserved(c1);
        triangles_->appendReserved(c2);
    }

    // Adds the segment points[a] -> points[b]: as a new strip (the open one is finished first)
    // or continuing the open strip, whose last point is points[a].
    void addLineSegment(int a, int b, const Point* points, bool newStrip, bool reversed) {
        if (newStrip) {
            flushLineStrip();
            lines_->reserve(2);
            openLineStart_ = lines_->vertexCount();
            lines_->beginStrip();
            lines_->appendReserved(points[a]);
            lines_->appendReserved(points[b]);
            lineOpen_ = true;
            lineStripReversed_ = reversed;
            return;
        }
        if (!lineOpen_) {
            // Nothing to continue: the point starts a strip of its own.
            openLineStart_ = lines_->vertexCount();
            lines_->beginStrip();
            lineOpen_ = true;
        }
        lines_->reserve(1);
        lines_->appendReserved(points[b]);
        if (reversed != lineStripReversed_) inconsistentLine_ = true;
    }

    // Finishes the open line strip, turned round when it is reversed.
    void flushLineStrip() {
        if (!lineOpen_) return;
        if (lineStripReversed_) lines_->reverseFrom(openLineStart_);
        lineOpen_ = false;
    }

    // A segment continued a line strip of the other orientation.
    bool inconsistentLine() const { return inconsistentLine_; }
    // Takes over what joiners of single rows found.
    void mergeInconsistency(bool inconsistent) { inconsistentLine_ = inconsistentLine_ || inconsistent; }

  private:
    Sink* triangles_;
    Sink* lines_;
    count_t openLineStart_ = 0;  // the open line strip is the tail of the lines from here
    bool lineOpen_ = false;
    bool lineStripReversed_ = false;
    bool inconsistentLine_ = false;
};

}  // namespace chart::contour_utils
