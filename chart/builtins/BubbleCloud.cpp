// The built-in `layoutBubbleCloud`: checks radii, ratio and start positions at the door, stores
// the positions in the output slot and places the circles into it.
#include "chart/builtins/BubbleCloud.h"

#include <string>

#include "chart/builtins/BubbleCloudLayout.h"
#include "chart/builtins/BubbleCloudMessages.h"
#include "chart/framework/HostArrayRoutines.h"

namespace chart::bubblecloud {
namespace {

bool isRealFullDouble(const zqArray* a) {
    return a && zqIsDouble(a) && !zqIsComplex(a) && !zqIsSparse(a);
}

void checkInputs(int nrhs, const zqArray* const prhs[]) {
    if (!isRealFullDouble(prhs[0])) throwLegacy(VEXTAL::bubbleCloud::InvalidRadii());
    // Only the first element is used as the ratio, so an array of several passes but an empty one,
    // which has no element to read, does not.
    if (nrhs >= 2 && (!isRealFullDouble(prhs[1]) || arrayElementCount(prhs[1]) == 0))
        throwLegacy(VEXTAL::bubbleCloud::InvalidAspectRatio());
    if (nrhs >= 3) {
        const zqArray* start = prhs[2];
        // The radii count by elements, whatever their shape: 5 radii, as a row or a column, need a
        // 2-by-5 start matrix.
        const std::size_t n = arrayElementCount(prhs[0]);
        if (!isRealFullDouble(start) || arrayDimensionCount(start) != 2 || arrayDimensions(start)[0] != 2 ||
            arrayDimensions(start)[1] != n)
            throwLegacy(VEXTAL::bubbleCloud::InvalidStartPositions(std::to_string(n)));
    }
}

}  // namespace
}  // namespace chart::bubblecloud

QVCHART_BUILTIN void layoutBubbleCloud(int nlhs, matrix::unique_array plhs[], int nrhs,
                                       const zqArray* const prhs[]) {
    using namespace chart::bubblecloud;
    // This goes first because checkInputs reads prhs[0] without testing nrhs.
    chart::builtins::checkArgumentCounts(nlhs, 1, nrhs, 1, 3);
    checkInputs(nrhs, prhs);

    const std::size_t n = chart::arrayElementCount(prhs[0]);
    const double* radii = zqGetPr(prhs[0]);
    const double ratio = nrhs >= 2 ? zqGetPr(prhs[1])[0] : 1.0;
    // The start positions are copied because the layout writes into this array, and the caller's
    // input must stay unchanged.
    plhs[0] =
        nrhs >= 3 ? chart::deepCopyArray(prhs[2]) : chart::createNumericMatrix(2, n, zqDOUBLE_CLASS, zqREAL);
    double* xy = zqGetPr(plhs[0].get());
    // The count is taken before placeBubbles writes to the same `xy`; without start positions it
    // is 0.
    const index_t k = nrhs >= 3 ? countPlacedCircles(xy, n) : 0;
    placeBubbles(xy, radii, n, ratio, k);
}
