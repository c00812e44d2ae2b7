// The cell walk of the contour tracer: loads each visited cell's corner values and points,
// carrying the right-hand corners of a cell into the next one of its row.
#pragma once

#include "chart/builtins/ContourCellWalk.h"
#include "chart/builtins/ContourTracer.h"
#include "chart/builtins/CornerPointReader.h"

namespace chart::contour_utils {

template <class T, class Classifier, class Trace>
void ContourTracer::walk(const T* z, const Classifier& classifier, Trace&& trace) {
    const index_t m = zInput_.rows();
    const index_t n = zInput_.columns();
    CornerPointReader pointReader(xInput_, yInput_);
    walkCells(
        z, m, n, classifier,
        [&](index_t r) {
            // Rows 1 to r-1 of the m-1 cell rows are done.
            triangleStrips_.reserveByProgress(r - 1, m - 1);
            lineStrips_.reserveByProgress(r - 1, m - 1);
            startRow(r);
        },
        [&](index_t r, index_t c) {
            const index_t right = c * m + (r - 1);
            if (c == column_ + 1 && r == row_ && column_ != 0) {
                CellCorners& cell = cell_;
                cell.values[0] = cell.values[1];
                cell.values[3] = cell.values[2];
                cell.points[0] = cell.points[1];
                cell.points[3] = cell.points[2];
                cell.values[1] = clampToFiniteRange(toDouble(z[right]));
                cell.values[2] = clampToFiniteRange(toDouble(z[right + 1]));
                pointReader.readRight(right, cell.points[1], cell.points[2]);
                // Corner 1 becomes corner 0 and corner 2 corner 3.
                cell.badPoints = (cell.badPoints >> 1 & 1u) | (cell.badPoints >> 2 & 1u) << 3 |
                                 static_cast<unsigned>(!isFinitePoint(cell.points[1])) << 1 |
                                 static_cast<unsigned>(!isFinitePoint(cell.points[2])) << 2;
            } else {
                const index_t left = right - m;
                const double values[4] = {
                    clampToFiniteRange(toDouble(z[left])), clampToFiniteRange(toDouble(z[right])),
                    clampToFiniteRange(toDouble(z[right + 1])), clampToFiniteRange(toDouble(z[left + 1]))};
                Point points[4];
                pointReader.read(left, right, points);
                setCell(c, values, points);
            }
            column_ = c;
            trace();
        },
        [&](index_t r, index_t c) {
            const index_t right = c * m + (r - 1);
            __builtin_prefetch(z + right);
            __builtin_prefetch(z + right - m);
            pointReader.prefetch(right - m, right);
        });
}

}  // namespace chart::contour_utils
