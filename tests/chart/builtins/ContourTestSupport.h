// Helpers of the contour tests: matrices written row by row, calls of the two built-ins as the
// host makes them, and the output structure read back as strips of points.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "chart/builtins/ContourEntryPoints.h"
#include "chart/builtins/StripBuffer.h"
#include "host/zq/Gateway.h"

namespace contour_test {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

using Rows = std::vector<std::vector<double>>;

// An M-by-N matrix of class T from its rows (stored column-major, as the host does).
template <class T = double>
matrix::unique_array matrixOf(const Rows& rows) {
    const std::size_t m = rows.size(), n = rows.empty() ? 0 : rows[0].size();
    matrix::unique_array a(zqCreateNumericMatrix(m, n, matrix::class_id_of<T>::value, zqREAL));
    T* data = static_cast<T*>(zqGetData(a.get()));
    for (std::size_t i = 0; i < m; ++i)
        for (std::size_t j = 0; j < n; ++j) data[j * m + i] = static_cast<T>(rows[i][j]);
    return a;
}

inline matrix::unique_array scalar(double v) {
    return matrix::unique_array(zqCreateDoubleScalar(v));
}

// X(i, j) = j + 1 and Y(i, j) = i + 1 of an M-by-N grid.
inline matrix::unique_array columnNumbers(std::size_t m, std::size_t n) {
    Rows r(m, std::vector<double>(n));
    for (std::size_t i = 0; i < m; ++i)
        for (std::size_t j = 0; j < n; ++j) r[i][j] = static_cast<double>(j + 1);
    return matrixOf(r);
}
inline matrix::unique_array rowNumbers(std::size_t m, std::size_t n) {
    Rows r(m, std::vector<double>(n));
    for (std::size_t i = 0; i < m; ++i)
        for (std::size_t j = 0; j < n; ++j) r[i][j] = static_cast<double>(i + 1);
    return matrixOf(r);
}

struct P {
    double x, y;
    bool operator==(const P&) const = default;  // exact: the kernels promise bit-identical points
};
inline std::ostream& operator<<(std::ostream& os, const P& p) {
    return os << "(" << p.x << ", " << p.y << ")";
}
using Strip = std::vector<P>;
using Strips = std::vector<Strip>;

// One vertices/strip-data pair of the output, as strips; checks the shapes on the way.
inline Strips readStrips(const zqArray* vertices, const zqArray* starts) {
    EXPECT_EQ(zqGetClassID(vertices), zqDOUBLE_CLASS);
    EXPECT_EQ(zqGetM(vertices), 3u);
    EXPECT_EQ(zqGetClassID(starts), zqUINT32_CLASS);
    EXPECT_EQ(zqGetM(starts), 1u);
    const double* v = zqGetPr(vertices);
    const auto* s = static_cast<const std::uint32_t*>(zqGetData(starts));
    const std::size_t count = zqGetN(starts);
    EXPECT_EQ(s[count - 1], zqGetN(vertices) + 1) << "the closing entry is T+1";
    Strips out;
    for (std::size_t k = 0; k + 1 < count; ++k) {
        Strip strip;
        for (std::uint32_t col = s[k]; col < s[k + 1]; ++col) {
            EXPECT_EQ(v[3 * (col - 1) + 2], 0.0) << "z of every vertex is 0";
            strip.push_back({v[3 * (col - 1)], v[3 * (col - 1) + 1]});
        }
        out.push_back(strip);
    }
    return out;
}

inline std::vector<std::uint32_t> stripData(const zqArray* result, const char* field) {
    const zqArray* a = zqGetField(result, 0, field);
    const auto* s = static_cast<const std::uint32_t*>(zqGetData(a));
    return std::vector<std::uint32_t>(s, s + zqGetN(a));
}

// The output of one call: empty (the 0-by-0 double array) or the strips of each pair.
struct ContourResult {
    bool empty = false;
    std::vector<std::string> fields;
    Strips triangles;
    Strips lines;
};

inline ContourResult readResult(const zqArray* result) {
    ContourResult r;
    if (zqGetClassID(result) == zqDOUBLE_CLASS) {
        EXPECT_EQ(zqGetM(result), 0u);
        EXPECT_EQ(zqGetN(result), 0u);
        r.empty = true;
        return r;
    }
    EXPECT_EQ(zqGetClassID(result), zqSTRUCT_CLASS);
    EXPECT_EQ(zqGetNumberOfElements(result), 1u);
    for (int f = 0; f < zqGetNumberOfFields(result); ++f)
        r.fields.emplace_back(zqGetFieldNameByNumber(result, f));
    if (zqGetFieldNumber(result, "TriangleVertices") >= 0)
        r.triangles =
            readStrips(zqGetField(result, 0, "TriangleVertices"), zqGetField(result, 0, "TriangleStripData"));
    if (zqGetFieldNumber(result, "LineVertices") >= 0)
        r.lines = readStrips(zqGetField(result, 0, "LineVertices"), zqGetField(result, 0, "LineStripData"));
    return r;
}

inline std::vector<matrix::unique_array> call(host::BuiltinFn fn, std::vector<const zqArray*> inputs,
                                              int nlhs = 1) {
    return host::callBuiltin(fn, nlhs, inputs);
}

inline ContourResult levelLines(const zqArray* x, const zqArray* y, const zqArray* z, double level) {
    const auto l = scalar(level);
    return readResult(call(generatecontourlevelImpl, {x, y, z, l.get()})[0].get());
}

inline ContourResult band(const zqArray* x, const zqArray* y, const zqArray* z, double lower, double upper) {
    const auto lo = scalar(lower), hi = scalar(upper);
    return readResult(call(fillcontourintervalImpl, {x, y, z, lo.get(), hi.get()})[0].get());
}

// On the grid X = column + 1, Y = row + 1.
inline ContourResult levelLines(const Rows& z, double level) {
    const auto zz = matrixOf(z);
    const auto x = columnNumbers(z.size(), z[0].size()), y = rowNumbers(z.size(), z[0].size());
    return levelLines(x.get(), y.get(), zz.get(), level);
}
inline ContourResult band(const Rows& z, double lower, double upper) {
    const auto zz = matrixOf(z);
    const auto x = columnNumbers(z.size(), z[0].size()), y = rowNumbers(z.size(), z[0].size());
    return band(x.get(), y.get(), zz.get(), lower, upper);
}

// The identifier of the host error that `f` raises, or "" when it raises none.
template <class F>
std::string errorOf(F&& f) {
    try {
        f();
    } catch (const host::UserError& e) {
        return e.identifier();
    }
    return "";
}

}  // namespace contour_test
