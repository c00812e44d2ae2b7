// Rows of numbers of any class for tests, and the special values they are often made of.
#pragma once

#include <limits>
#include <vector>

#include "host/zq/matrix.h"

namespace testing_support {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// A 1-by-n row of class T.
template <class T = double>
matrix::unique_array rowOf(const std::vector<double>& values) {
    matrix::unique_array a(zqCreateNumericMatrix(1, values.size(), matrix::class_id_of<T>::value, zqREAL));
    T* data = static_cast<T*>(zqGetData(a.get()));
    for (std::size_t k = 0; k < values.size(); ++k) data[k] = static_cast<T>(values[k]);
    return a;
}

}  // namespace testing_support
