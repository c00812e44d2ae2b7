// The input side of the contour built-ins.
#include "chart/builtins/TwoDInputArray.h"

#include "chart/builtins/ContourErrors.h"
#include "chart/framework/HostArrayRoutines.h"

namespace chart::contour_utils {
namespace {

// Tested in this order: numeric, real, not empty, two dimensions, at least 2-by-2, and M·N the
// element count the array holds.
bool isNumericMatrix(const zqArray* a) {
    return zqIsNumeric(a) && !zqIsComplex(a) && !zqIsEmpty(a) && zqGetNumberOfDimensions(a) == 2 &&
           zqGetM(a) >= 2 && zqGetN(a) >= 2 && ::chart::dimensionsMatchElementCount(a);
}

}  // namespace

TwoDInputArray::TwoDInputArray(const zqArray* array) : array_(array) {
    if (!isNumericMatrix(array)) return;
    rows_ = zqGetM(array);
    columns_ = zqGetN(array);
    valid_ = true;
}

double TwoDInputArray::getValue(index_t column, index_t row) const {
    const index_t index = column * rows_ + row;
    return visitData([index]<class T>(const T* data) { return toDouble(data[index]); });
}

std::unique_ptr<TwoDInputArray> makeTwoDInputArray(const zqArray* array) {
    if (!array) return nullptr;
    auto view = std::make_unique<TwoDInputArray>(array);
    if (!view->valid()) throwContourError(ContourError::InvalidNumericMatrix);
    return view;
}

double readContourLevel(const zqArray* array) {
    if (!array || !zqIsNumeric(array) || !zqIsScalar(array)) throwContourError(ContourError::InvalidLevel);
    return zqGetScalar(array);
}

bool contourSizesMatch(const TwoDInputArray& x, const TwoDInputArray& y, const TwoDInputArray& z) {
    return x.valid() && y.valid() && z.valid() && x.columns() == y.columns() && x.columns() == z.columns() &&
           x.rows() == y.rows() && x.rows() == z.rows();
}

}  // namespace chart::contour_utils
