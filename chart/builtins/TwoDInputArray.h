// The input side of the contour built-ins: a read-only view of a numeric matrix with its
// validity, the choice of its element type (made once per matrix), the level argument and the
// size agreement of X, Y and Z.
#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>

#include "chart/builtins/ContourUtils.h"
#include "host/zq/matrix.h"

namespace chart::contour_utils {

// Names the element reader in the host's class rejections.
struct GetValue {};

// Calls `f(std::type_identity<T>{})` with the element type of class `classId`. Classes without a
// conversion to double (cell, struct, logical, char, function, opaque, object) are refused by
// the host's class rejection, identifiers that name no class by its invalid-class rejection.
template <class F>
decltype(auto) visitElementType(zqClassID classId, F&& f) {
    switch (classId) {
        case zqDOUBLE_CLASS:
            return f(std::type_identity<double>{});
        case zqSINGLE_CLASS:
            return f(std::type_identity<float>{});
        case zqINT8_CLASS:
            return f(std::type_identity<std::int8_t>{});
        case zqUINT8_CLASS:
            return f(std::type_identity<std::uint8_t>{});
        case zqINT16_CLASS:
            return f(std::type_identity<std::int16_t>{});
        case zqUINT16_CLASS:
            return f(std::type_identity<std::uint16_t>{});
        case zqINT32_CLASS:
            return f(std::type_identity<std::int32_t>{});
        case zqUINT32_CLASS:
            return f(std::type_identity<std::uint32_t>{});
        case zqINT64_CLASS:
            return f(std::type_identity<std::int64_t>{});
        case zqUINT64_CLASS:
            return f(std::type_identity<std::uint64_t>{});
        case zqCELL_CLASS:
        case zqSTRUCT_CLASS:
        case zqLOGICAL_CLASS:
        case zqCHAR_CLASS:
        case zqFUNCTION_CLASS:
        case zqOPAQUE_CLASS:
        case zqOBJECT_CLASS:
            matrix::detail::rejectClassId(typeid(GetValue), classId);
        default:
            matrix::detail::rejectInvalidClassId(typeid(GetValue), classId);
    }
}

// An element as double: exact for every class but int64 and uint64, which round to the nearest
// double, ties to even (the conversion of the default rounding mode).
template <class T>
inline double toDouble(T value) {
    return static_cast<double>(value);
}

// A read-only view of one numeric matrix. It is valid when the array is a real, non-empty,
// two-dimensional numeric matrix of at least 2-by-2 (sparse matrices pass; they are refused at
// their first read). Rows and columns are 0 while not valid.
class TwoDInputArray {
  public:
    explicit TwoDInputArray(const zqArray* array);
    TwoDInputArray(const TwoDInputArray&) = delete;  // a view of one call's input; never copied
    TwoDInputArray& operator=(const TwoDInputArray&) = delete;

    const zqArray* array() const { return array_; }
    index_t rows() const { return rows_; }
    index_t columns() const { return columns_; }
    bool valid() const { return valid_; }

    // Element (row, column) as double. One class dispatch per call: for single reads only; the
    // kernels choose the element type once with `visitData`.
    double getValue(index_t column, index_t row) const;

    // Calls `f(const T* data)` with the matrix's elements, the element type chosen once. Opening
    // the data is the first read: a complex or sparse matrix is refused here.
    template <class F>
    decltype(auto) visitData(F&& f) const {
        if (zqIsComplex(array_)) matrix::detail::rejectClassId(typeid(GetValue), zqGetClassID(array_));
        return visitElementType(zqGetClassID(array_), [&]<class T>(std::type_identity<T>) -> decltype(auto) {
            return f(matrix::typed_array<T>(array_).data());
        });
    }

  private:
    const zqArray* array_;
    index_t rows_ = 0;
    index_t columns_ = 0;
    bool valid_ = false;
};

// A new view over `array`, or an empty pointer when `array` is null. Raises
// "VEXTAL:contour:InvalidNumericMatrix" when the matrix fails the numeric-matrix test.
std::unique_ptr<TwoDInputArray> makeTwoDInputArray(const zqArray* array);

// The level argument: a numeric scalar of any class (NaN and infinities included), else
// "VEXTAL:contour:InvalidLevel".
double readContourLevel(const zqArray* array);

// All three views valid and of equal rows and columns.
bool contourSizesMatch(const TwoDInputArray& x, const TwoDInputArray& y, const TwoDInputArray& z);

}  // namespace chart::contour_utils
