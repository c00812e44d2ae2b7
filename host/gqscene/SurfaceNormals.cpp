// The normals of a surface.
//
// Vocabulary: the surface has m rows (i) and n columns (j) of vertices, column-major, vertex
// k = i + j*m; quad (i, j) has the corners (i, j), (i+1, j), (i, j+1), (i+1, j+1) and is stored
// at q = i + j*(m-1) of F = (m-1)*(n-1) quads. A normals array holds its three components as
// planes: component c of item k at k + c*count.
#include "host/gqscene/SurfaceNormals.h"

#include <cmath>
#include <vector>

#include "host/guiobj/InvalidArrayException.h"
#include "host/zq/matrix.h"

namespace gq::surface_utils {
namespace {

// The dimensions multiply, without overflow, to the element count the array holds: arrays are
// read by their dimensions here, so a record that says more than it holds is a shape error.
bool holdsItsDimensions(const zqArray* a) {
    zqIndex count = 1;
    for (std::size_t k = 0; k < zqGetNumberOfDimensions(a); ++k)
        if (__builtin_mul_overflow(count, zqGetDimensions(a)[k], &count)) return false;
    return count == zqGetNumberOfElements(a);
}

// A real numeric array read as contiguous doubles (converted once when it is not double).
class Doubles {
  public:
    explicit Doubles(const zqArray* a) {
        if (!a || !zqIsNumeric(a) || zqIsComplex(a) || zqIsSparse(a)) throw gui_objects::InvalidArrayClassException();
        if (!holdsItsDimensions(a)) throw gui_objects::InvalidArrayShapeException();
        converted_ = matrix::convert_if_needed(a, zqDOUBLE_CLASS);
        data_ = static_cast<const double*>(zqGetData(converted_ ? converted_.get() : a));
        count_ = zqGetNumberOfElements(a);
    }
    const double* data() const { return data_; }
    std::size_t size() const { return count_; }

  private:
    matrix::unique_array converted_;
    const double* data_ = nullptr;
    std::size_t count_ = 0;
};

bool isMatrix(const zqArray* a, zqIndex m, zqIndex n) {
    return zqGetNumberOfDimensions(a) == 2 && zqGetM(a) == m && zqGetN(a) == n;
}

bool isVector(const zqArray* a, zqIndex length) {
    return zqGetNumberOfDimensions(a) == 2 && (zqGetM(a) == 1 || zqGetN(a) == 1) && zqGetNumberOfElements(a) == length;
}

// The grid size of Z: m-by-n with m, n >= 2.
void surfaceSize(const zqArray* z, zqIndex& m, zqIndex& n) {
    if (!z || zqGetNumberOfDimensions(z) != 2 || zqGetM(z) < 2 || zqGetN(z) < 2 || !holdsItsDimensions(z))
        throw gui_objects::InvalidArrayShapeException();
    m = zqGetM(z);
    n = zqGetN(z);
}

// A coordinate that is either one value per row or column (step 0 along the other index) or
// one value per vertex.
struct Coordinate {
    const double* data;
    std::size_t rowStep;     // per i
    std::size_t columnStep;  // per j
    double at(std::size_t i, std::size_t j) const { return data[i * rowStep + j * columnStep]; }
};

Coordinate coordinate(const Doubles& values, const zqArray* a, zqIndex m, zqIndex n, bool perColumn) {
    if (isMatrix(a, m, n)) return {values.data(), 1, m};
    if (isVector(a, perColumn ? n : m)) return perColumn ? Coordinate{values.data(), 0, 1} : Coordinate{values.data(), 1, 0};
    throw gui_objects::InvalidArrayShapeException();
}

// One division per normal: three multiplications by its reciprocal length.
void normalise(double& x, double& y, double& z) {
    const double length = std::sqrt(x * x + y * y + z * z);
    if (length > 0) {
        const double inverse = 1.0 / length;
        x *= inverse;
        y *= inverse;
        z *= inverse;
    }
}

matrix::unique_array planes(zqIndex m, zqIndex n) {
    const zqIndex dims[3] = {m, n, 3};
    return matrix::unique_array(zqCreateNumericArray(3, dims, zqDOUBLE_CLASS, zqREAL));
}

}  // namespace

zqArray* createSurfaceFaceNormals(const zqArray* x, const zqArray* y, const zqArray* z) {
    zqIndex m = 0, n = 0;
    surfaceSize(z, m, n);
    if (!x || !y) throw gui_objects::InvalidArrayShapeException();
    const Doubles zs(z), xs(x), ys(y);
    const Coordinate cx = coordinate(xs, x, m, n, true);
    const Coordinate cy = coordinate(ys, y, m, n, false);
    const double* zd = zs.data();

    const zqIndex fm = m - 1;
    const std::size_t count = fm * (n - 1);
    matrix::unique_array out = planes(fm, n - 1);
    double* nx = zqGetPr(out.get());
    double* ny = nx + count;
    double* nz = ny + count;
    for (zqIndex j = 0; j + 1 < n; ++j) {
        const double* zj = zd + j * m;  // column j; column j+1 follows at +m
        for (zqIndex i = 0; i < fm; ++i) {
            // d1 runs (i, j) -> (i+1, j+1), d2 runs (i+1, j) -> (i, j+1); d2 x d1 faces +Z.
            const double d1x = cx.at(i + 1, j + 1) - cx.at(i, j);
            const double d1y = cy.at(i + 1, j + 1) - cy.at(i, j);
            const double d1z = zj[m + i + 1] - zj[i];
            const double d2x = cx.at(i, j + 1) - cx.at(i + 1, j);
            const double d2y = cy.at(i, j + 1) - cy.at(i + 1, j);
            const double d2z = zj[m + i] - zj[i + 1];
            double a = d2y * d1z - d2z * d1y;
            double b = d2z * d1x - d2x * d1z;
            double c = d2x * d1y - d2y * d1x;
            normalise(a, b, c);
            const std::size_t q = i + j * fm;
            nx[q] = a;
            ny[q] = b;
            nz[q] = c;
        }
    }
    return out.release();
}

zqArray* createSurfaceVertexNormals(const zqArray* faceNormals, const zqArray* z) {
    zqIndex m = 0, n = 0;
    surfaceSize(z, m, n);
    const zqIndex fm = m - 1;
    const zqIndex fn = n - 1;
    if (!faceNormals || zqGetNumberOfDimensions(faceNormals) != 3 || zqGetDimensions(faceNormals)[0] != fm ||
        zqGetDimensions(faceNormals)[1] != fn || zqGetDimensions(faceNormals)[2] != 3)
        throw gui_objects::InvalidArrayShapeException();
    const Doubles faces(faceNormals);
    const std::size_t fcount = fm * fn;
    const std::size_t count = m * n;
    matrix::unique_array out = planes(m, n);
    const double* f[3] = {faces.data(), faces.data() + fcount, faces.data() + 2 * fcount};
    double* v[3] = {zqGetPr(out.get()), zqGetPr(out.get()) + count, zqGetPr(out.get()) + 2 * count};
    // Each vertex gathers the quads it bounds, in the order (i-1, j-1), (i, j-1), (i-1, j), (i, j),
    // and is written once: one pass over the output instead of four scattered adds per quad.
    for (zqIndex j = 0; j < n; ++j) {
        const bool hasLeft = j > 0, hasRight = j < fn;
        const std::size_t left = hasLeft ? (j - 1) * fm : 0, right = j * fm;
        for (zqIndex i = 0; i < m; ++i) {
            const bool hasUp = i > 0, hasDown = i < fm;
            double sum[3];
            for (int c = 0; c < 3; ++c) {
                double value = 0;
                if (hasLeft && hasUp) value += f[c][left + i - 1];
                if (hasLeft && hasDown) value += f[c][left + i];
                if (hasRight && hasUp) value += f[c][right + i - 1];
                if (hasRight && hasDown) value += f[c][right + i];
                sum[c] = value;
            }
            normalise(sum[0], sum[1], sum[2]);
            const std::size_t k = i + j * m;
            v[0][k] = sum[0];
            v[1][k] = sum[1];
            v[2][k] = sum[2];
        }
    }
    return out.release();
}

}  // namespace gq::surface_utils
