// The contour built-ins: `generatecontourlevelImpl` (the contour lines of one level) and
// `fillcontourintervalImpl` (the band lower <= z < upper with its upper boundary lines).
#include <memory>

#include "chart/builtins/BuiltinGateway.h"
#include "chart/builtins/ContourEntryPoints.h"
#include "chart/builtins/ContourErrors.h"
#include "chart/builtins/ContourOutput.h"
#include "chart/builtins/ContourTracer.h"
#include "chart/builtins/TwoDInputArray.h"

namespace chart::contour_utils {
namespace {

struct ContourInputs {
    std::unique_ptr<TwoDInputArray> x;
    std::unique_ptr<TwoDInputArray> y;
    std::unique_ptr<TwoDInputArray> z;
};

// X, Y and Z from the first three inputs, each judged as it is wrapped, then their sizes.
ContourInputs readContourMatrices(const zqArray* const prhs[]) {
    ContourInputs in;
    in.x = makeTwoDInputArray(prhs[0]);
    in.y = makeTwoDInputArray(prhs[1]);
    in.z = makeTwoDInputArray(prhs[2]);
    if (!in.x || !in.y || !in.z || !contourSizesMatch(*in.x, *in.y, *in.z))
        throwContourError(ContourError::SizeMismatch);
    return in;
}

// Stores the tracer's strips in the first output slot, then reports a strip whose
// orientation changed (the host receives both).
void storeContourOutput(ContourTracer& tracer, zqArray* plhs[]) {
    MyStructMaker maker;
    tracer.buildContourOutput(maker);
    if (matrix::unique_array result = maker.makeStruct()) plhs[0] = result.release();
    if (tracer.inconsistentLine()) throwContourError(ContourError::ErrorProcessingContour);
}

}  // namespace
}  // namespace chart::contour_utils

void generatecontourlevelImpl(int nlhs, zqArray* plhs[], int nrhs, const zqArray* const prhs[]) {
    using namespace chart::contour_utils;
    chart::builtins::checkArgumentCounts(nlhs, 1, nrhs, 4, 4);
    const ContourInputs in = readContourMatrices(prhs);
    ContourTracer tracer(*in.x, *in.y, *in.z);
    const double level = readContourLevel(prhs[3]);
    tracer.computeLevelLines(level);
    storeContourOutput(tracer, plhs);
}

void fillcontourintervalImpl(int nlhs, zqArray* plhs[], int nrhs, const zqArray* const prhs[]) {
    using namespace chart::contour_utils;
    chart::builtins::checkArgumentCounts(nlhs, 1, nrhs, 5, 5);
    const ContourInputs in = readContourMatrices(prhs);
    ContourTracer tracer(*in.x, *in.y, *in.z);
    const double lower = readContourLevel(prhs[3]);
    const double upper = readContourLevel(prhs[4]);
    if (upper > lower) tracer.computeIntervalFill(lower, upper);  // false for NaN levels too
    storeContourOutput(tracer, plhs);
}
