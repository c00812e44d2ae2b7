// The built-in `isosurf`: checks its five inputs at the door, runs the isosurface kernel with
// progress text, and returns vertices, 1-based faces and colours.
#include <climits>
#include <cmath>
#include <cstdint>

#include "chart/builtins/Isosurface.h"
#include "chart/builtins/IsosurfaceErrors.h"
#include "chart/builtins/IsosurfaceKernel.h"
#include "chart/framework/HostArrayRoutines.h"
#include "host/util/utUtil.h"
#include "host/zq/zqSetData.h"

namespace chart::isosurface {
namespace {

// Rejects bad input before any data is read, so the kernel call and the scalar reads can index
// without further checks. The volume and optional colours are passed to the kernel as bare
// pointers in a VolumeView, and the mesh it fills is then handed to host matrices by giving up its
// buffers. Faces and colours are converted only when the caller asks for them.
constexpr int kInputs = 5;
constexpr int kMaxOutputs = 3;

bool isFullDouble(const zqArray* a) {
    return a && zqIsDouble(a) && !zqIsSparse(a);
}

// A flag read as a 32-bit integer, truncated toward zero. NaN and values outside the 32-bit
// range have no such value; they count as nonzero (INT_MIN, the processor's "indefinite").
std::int32_t truncateFlag(double value) {
    // The test is negated so that NaN, which fails both comparisons, takes this branch. The lower
    // bound lies one below INT32_MIN because -2147483648.5 still truncates to a valid value.
    if (!(value > -2147483649.0 && value < 2147483648.0)) return INT32_MIN;
    return static_cast<std::int32_t>(value);
}

// The order matters: the input count is checked before prhs is indexed, null before the dimensions
// are queried, and the dimension count before dims[2] is read. The first failed check decides
// which error is raised.
void checkInputs(int nlhs, int nrhs, const zqArray* const prhs[]) {
    if (nrhs != kInputs) raise(kWrongNumberOfInputs);
    if (nlhs > kMaxOutputs) raise(kWrongNumberOfOutputs);
    const zqArray* volume = prhs[0];
    if (!volume) raise(kInvalidVolume);
    if (arrayDimensionCount(volume) != 3) raise(kWrongNumberOfDimensions);
    const std::size_t* dims = arrayDimensions(volume);
    if (dims[0] < 2 || dims[1] < 2 || dims[2] < 2) raise(kWrongDimensionSizes);
    if (!isFullDouble(volume) || !dimensionsMatchElementCount(volume)) raise(kInvalidVolume);
    const zqArray* colors = prhs[1];
    if (!colors) raise(kInvalidColors);
    // An empty array of any class passes and means no colours. Otherwise only the element count is
    // compared with the volume, so another shape or surplus elements are accepted.
    if (arrayElementCount(colors) != 0 &&
        (!isFullDouble(colors) || arrayElementCount(colors) < arrayElementCount(volume)))
        raise(kInvalidColors);
    // Listed in the order of inputs 2, 3 and 4, so slot - 2 picks the matching error. A null input
    // fails isFullDouble and gets the same error.
    const IsosurfError* scalarErrors[] = {&kInvalidIsovalue, &kInvalidNoShare, &kInvalidVerbose};
    for (int slot = 2; slot < kInputs; ++slot) {
        const zqArray* a = prhs[slot];
        if (!isFullDouble(a) || arrayElementCount(a) == 0) raise(*scalarErrors[slot - 2]);
    }
}

// The buffer's block becomes the data of a new rows-by-columns double matrix, without a copy.
matrix::unique_array adoptIntoMatrix(DoubleBuffer& buffer, std::size_t rows, std::uint64_t columns) {
    matrix::unique_array out(zqCreateDoubleMatrix(0, 0, zqREAL));
    // An empty mesh still gives a 3-by-0 matrix, and the buffer keeps whatever block it has.
    if (rows == 0 || columns == 0) {
        zqSetDataAndSize(out.get(), nullptr, rows, columns);
        return out;
    }
    zqSetDataAndSize(out.get(), buffer.release(rows * columns), rows, columns);
    return out;
}

void printHeader(std::size_t pages) {
    utPrintf("ISOSURFACE: Computing triangles and vertices...\n");
    // One space for each layer of cells between neighbouring pages: 5 pages give 4 spaces.
    for (std::size_t p = 1; p < pages; ++p) utPrintf(" ");
    utPrintf("V-done\n");
}

}  // namespace
}  // namespace chart::isosurface

QVCHART_BUILTIN void isosurf(int nlhs, zqArray* plhs[], int nrhs, const zqArray* const prhs[]) {
    using namespace chart::isosurface;
    checkInputs(nlhs, nrhs, prhs);

    // These RealData objects stay in scope until the kernel is done, because the view holds only
    // pointers obtained from them.
    const chart::RealData volume = chart::arrayRealData(prhs[0]);
    const bool hasColors = chart::arrayElementCount(prhs[1]) != 0;
    const chart::RealData colors = chart::arrayRealData(prhs[1]);
    const double isovalue = chart::arrayRealData(prhs[2]).data()[0];
    const std::int32_t noShare = truncateFlag(chart::arrayRealData(prhs[3]).data()[0]);
    const double verbose = chart::arrayRealData(prhs[4]).data()[0];
    // The raw and the truncated value are both used: 0.5 prints the header and the totals, but no
    // dots and no closing line break.
    const std::int32_t verboseInt = truncateFlag(verbose);

    const std::size_t* dims = chart::arrayDimensions(prhs[0]);
    VolumeView view;
    view.values = volume.data();
    view.colors = hasColors ? colors.data() : nullptr;
    view.rows = dims[0];
    view.columns = dims[1];
    view.pages = dims[2];

    if (verbose != 0) printHeader(view.pages);
    IsosurfaceMesh mesh;
    ExtractOptions options;
    options.isovalue = isovalue;
    options.noShare = noShare != 0;
    options.printDots = verboseInt != 0;
    extractIsosurface(view, options, mesh);
    if (verboseInt != 0) utPrintf("\n");
    if (verbose != 0)
        utPrintf("ISOSURFACE: number of vertices=%llu   number of triangles=%llu\n",
                 static_cast<unsigned long long>(mesh.vertexCount),
                 static_cast<unsigned long long>(mesh.faceCount));

    matrix::unique_array vertices = adoptIntoMatrix(mesh.vertices, 3, mesh.vertexCount);
    matrix::unique_array faces = nlhs >= 2 ? adoptIntoMatrix(mesh.faces, 3, mesh.faceCount) : nullptr;
    matrix::unique_array colorRow;
    if (nlhs >= 3)
        colorRow = hasColors ? adoptIntoMatrix(mesh.colors, 1, mesh.vertexCount)
                             : matrix::unique_array(zqCreateDoubleMatrix(0, 0, zqREAL));
    // Ownership passes to plhs only after every output has been built, so an exception while
    // building one frees the others and leaves plhs untouched.
    plhs[0] = vertices.release();
    if (nlhs >= 2) plhs[1] = faces.release();
    if (nlhs >= 3) plhs[2] = colorRow.release();
}
