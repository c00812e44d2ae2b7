// The band step of the contour tracer: the part of each cell with lower <= z < upper as
// triangle-strip polygons, and the band's boundary at the upper level as line segments.
#include "chart/builtins/ContourColumnWalk.h"
#include "chart/builtins/ContourTracerWalk.h"

namespace chart::contour_utils {

void ContourTracer::computeIntervalFill(double lower, double upper) {
    triangleStrips_.clear();
    lineStrips_.clear();
    const BandClassifier classifier{effectiveThreshold(lower), effectiveThreshold(upper)};
    zInput_.visitData([&]<class T>(const T* z) {
        const auto traceCell = [&](auto& row, bool insideBand, CellCorners& cell, auto&& loadValues) {
            traceBandCell(row, insideBand, cell, loadValues, lower, upper);
        };
        if (walkByColumns(z, classifier, traceCell)) return;
        // A visited cell has a point that is not finite: the row-by-row walk handles it.
        triangleStrips_.clear();
        lineStrips_.clear();
        walk(z, classifier, [&] { traceIntervalCell(lower, upper); });
    });
}

}  // namespace chart::contour_utils
