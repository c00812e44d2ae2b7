// The normals of a surface: unit face normals from the quads' diagonals for vector and matrix
// coordinates of any numeric class, vertex normals from the quads around each vertex, and the
// shape error for arrays that give no surface.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <utility>
#include <vector>

#include "host/gqscene/SurfaceNormals.h"
#include "host/guiobj/InvalidArrayException.h"
#include "tests/chart/datatypes/DatatypeTestSupport.h"
#include "tests/support/ForgedArrays.h"

namespace datatype_tests {
namespace {

using gq::surface_utils::createSurfaceFaceNormals;
using gq::surface_utils::createSurfaceVertexNormals;

// Component c of item k of a normals array of `count` items.
double component(const zqArray* normals, std::size_t k, int c) {
    const std::size_t count = zqGetNumberOfElements(normals) / 3;
    return zqGetPr(normals)[k + c * count];
}

void expectNormal(const zqArray* normals, std::size_t k, double x, double y, double z) {
    EXPECT_NEAR(component(normals, k, 0), x, 1e-12) << "item " << k;
    EXPECT_NEAR(component(normals, k, 1), y, 1e-12) << "item " << k;
    EXPECT_NEAR(component(normals, k, 2), z, 1e-12) << "item " << k;
}

TEST(SurfaceNormals, AFlatGridFacesUpAndASlopeTiltsItsNormals) {
    // 2 rows, 3 columns; X along the columns, Y along the rows.
    const matrix::unique_array x = doubles(1, 3, {0, 1, 2});
    const matrix::unique_array y = doubles(2, 1, {0, 1});
    const matrix::unique_array flat = doubles(2, 3);
    const matrix::unique_array faces(createSurfaceFaceNormals(x.get(), y.get(), flat.get()));
    ASSERT_EQ(zqGetNumberOfDimensions(faces.get()), 3u);
    EXPECT_EQ(zqGetDimensions(faces.get())[0], 1u);
    EXPECT_EQ(zqGetDimensions(faces.get())[1], 2u);
    expectNormal(faces.get(), 0, 0, 0, 1);
    expectNormal(faces.get(), 1, 0, 0, 1);

    // z = x as int16 matrices of X and Y: every quad faces (-1, 0, 1)/sqrt(2).
    const matrix::unique_array xm = numeric<std::int16_t>(2, 3, {0, 0, 1, 1, 2, 2});
    const matrix::unique_array ym = numeric<std::int16_t>(2, 3, {0, 1, 0, 1, 0, 1});
    const matrix::unique_array slope = doubles(2, 3, {0, 0, 1, 1, 2, 2});
    const matrix::unique_array tilted(createSurfaceFaceNormals(xm.get(), ym.get(), slope.get()));
    const double r = 1 / std::sqrt(2.0);
    expectNormal(tilted.get(), 0, -r, 0, r);
    expectNormal(tilted.get(), 1, -r, 0, r);

    // Quads collapsed to a point have no direction: a zero normal, not a division by zero.
    const matrix::unique_array same = doubles(1, 3, {1, 1, 1});
    const matrix::unique_array collapsed(createSurfaceFaceNormals(same.get(), doubles(2, 1, {1, 1}).get(), flat.get()));
    expectNormal(collapsed.get(), 0, 0, 0, 0);
}

TEST(SurfaceNormals, VertexNormalsAreTheUnitSumsOfTheQuadsAroundEachVertex) {
    // Two quads side by side, one flat (+Z), one facing +X: the shared vertices lean between.
    const matrix::unique_array z = doubles(2, 3);
    matrix::unique_array faces(createSurfaceFaceNormals(doubles(1, 3, {0, 1, 2}).get(), doubles(2, 1, {0, 1}).get(), z.get()));
    double* f = zqGetPr(faces.get());
    f[1 + 0 * 2] = 1;  // quad 1, x (two quads per plane)
    f[1 + 2 * 2] = 0;  // quad 1, z
    const matrix::unique_array vertices(createSurfaceVertexNormals(faces.get(), z.get()));
    EXPECT_EQ(zqGetNumberOfElements(vertices.get()), 18u);
    const double r = 1 / std::sqrt(2.0);
    expectNormal(vertices.get(), 0, 0, 0, 1);  // (0, 0): quad 0 only
    expectNormal(vertices.get(), 2, r, 0, r);  // (0, 1): both quads
    expectNormal(vertices.get(), 5, 1, 0, 0);  // (1, 2): quad 1 only
}

// The plain rule the one-pass gather must equal: each quad adds its normal to its four corners,
// quads in storage order, then every vertex sum is made unit length (zero stays zero).
std::vector<double> scatteredVertexNormals(const zqArray* faces, std::size_t m, std::size_t n) {
    const std::size_t fm = m - 1, fcount = fm * (n - 1), count = m * n;
    std::vector<double> sums(3 * count, 0.0);
    const double* f = zqGetPr(faces);
    for (std::size_t j = 0; j + 1 < n; ++j)
        for (std::size_t i = 0; i < fm; ++i)
            for (const std::size_t k : {i + j * m, i + 1 + j * m, i + (j + 1) * m, i + 1 + (j + 1) * m})
                for (int c = 0; c < 3; ++c) sums[k + c * count] += f[i + j * fm + c * fcount];
    for (std::size_t k = 0; k < count; ++k) {
        const double length = std::sqrt(sums[k] * sums[k] + sums[k + count] * sums[k + count] +
                                        sums[k + 2 * count] * sums[k + 2 * count]);
        if (length > 0)
            for (int c = 0; c < 3; ++c) sums[k + c * count] /= length;
    }
    return sums;
}

TEST(SurfaceNormals, VertexNormalsEqualEachQuadAddingItsNormalToItsCornersOnRandomGrids) {
    std::mt19937 random(17);
    std::uniform_real_distribution<double> height(-3, 3);
    for (const auto& [m, n] : std::vector<std::pair<std::size_t, std::size_t>>{{2, 2}, {2, 7}, {9, 2}, {31, 17}}) {
        matrix::unique_array x = doubles(1, n), y = doubles(m, 1), z = doubles(m, n);
        for (std::size_t j = 0; j < n; ++j) zqGetPr(x.get())[j] = double(j) + height(random) / 10;
        for (std::size_t i = 0; i < m; ++i) zqGetPr(y.get())[i] = double(i) + height(random) / 10;
        for (std::size_t k = 0; k < m * n; ++k) zqGetPr(z.get())[k] = height(random);
        // A NaN corner spoils the last quad and, through it, the vertices around it.
        zqGetPr(z.get())[m * n - 1] = std::nan("");
        const matrix::unique_array faces(createSurfaceFaceNormals(x.get(), y.get(), z.get()));
        const std::vector<double> expected = scatteredVertexNormals(faces.get(), m, n);
        const matrix::unique_array vertices(createSurfaceVertexNormals(faces.get(), z.get()));
        ASSERT_EQ(zqGetNumberOfElements(vertices.get()), expected.size());
        for (std::size_t k = 0; k < expected.size(); ++k) {
            const double got = zqGetPr(vertices.get())[k];
            if (std::isnan(expected[k]))
                EXPECT_TRUE(std::isnan(got)) << m << "x" << n << " item " << k;
            else
                EXPECT_DOUBLE_EQ(got, expected[k]) << m << "x" << n << " item " << k;
        }
    }
}

TEST(SurfaceNormals, ArraysThatGiveNoSurfaceRaiseTheShapeError) {
    const matrix::unique_array z = doubles(2, 3);
    const matrix::unique_array row = doubles(1, 3);
    const matrix::unique_array column = doubles(2, 1);
    struct Case {
        const char* what;
        const zqArray* x;
        const zqArray* y;
        const zqArray* z;
    };
    const matrix::unique_array tooShort = doubles(1, 2);
    const matrix::unique_array single = doubles(1, 1);
    // 4 values whose dimensions say 2^63 + 2 by 2: a double Z, and an int8 X that is converted.
    const matrix::unique_array overflowing = doubles(4, 1);
    const matrix::unique_array overflowingInt8(zqCreateNumericMatrix(4, 1, zqINT8_CLASS, zqREAL));
    for (const zqArray* a : {overflowing.get(), overflowingInt8.get()})
        testing_support::forgeDimensions(const_cast<zqArray*>(a), {testing_support::halfWrap(2), 2});
    for (const Case& c : {Case{"one row of Z", row.get(), column.get(), row.get()},
                          Case{"X of the wrong length", tooShort.get(), column.get(), z.get()},
                          Case{"Y of the wrong length", row.get(), single.get(), z.get()},
                          Case{"no X", nullptr, column.get(), z.get()}, Case{"no Z", row.get(), column.get(), nullptr},
                          Case{"Z multiplying past its elements", row.get(), column.get(), overflowing.get()},
                          Case{"X multiplying past its elements", overflowingInt8.get(), column.get(), z.get()}}) {
        SCOPED_TRACE(c.what);
        EXPECT_THROW(createSurfaceFaceNormals(c.x, c.y, c.z), gui_objects::InvalidArrayShapeException);
    }
    EXPECT_THROW(createSurfaceVertexNormals(z.get(), z.get()), gui_objects::InvalidArrayShapeException);
    EXPECT_THROW(createSurfaceFaceNormals(row.get(), column.get(), matrix::unique_array(zqCreateLogicalMatrix(2, 3)).get()),
                 gui_objects::InvalidArrayClassException);
}

}  // namespace
}  // namespace datatype_tests
