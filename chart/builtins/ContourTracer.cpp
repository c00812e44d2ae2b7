// The contour tracer: its row state and the walk of the contour lines of one level.
#include "chart/builtins/ContourTracer.h"

#include "chart/builtins/ContourTracerWalk.h"

namespace chart::contour_utils {

ContourTracer::ContourTracer(const TwoDInputArray& x, const TwoDInputArray& y, const TwoDInputArray& z)
    : xInput_(x), yInput_(y), zInput_(z) {}

void ContourTracer::startRow(index_t row) {
    row_ = row;
    column_ = 0;
    flags_ = StripFlags{};
}

void ContourTracer::computeLevelLines(double level) {
    triangleStrips_.clear();
    lineStrips_.clear();
    const LevelClassifier classifier{effectiveThreshold(level)};
    zInput_.visitData([&]<class T>(const T* z) { walk(z, classifier, [&] { traceLevelCell(level); }); });
}

}  // namespace chart::contour_utils
