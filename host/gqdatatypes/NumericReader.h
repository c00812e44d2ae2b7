// A read-only view of the real parts of a dense numeric or logical host array, its element
// class dispatched once per array: loops written for one class take the data pointer of that
// class (`dataAs`), any other class is read through one reader chosen up front.
#pragma once

#include <cstddef>
#include <type_traits>

#include "host/zq/zqArray.h"

namespace graphics::datatype {

class NumericReader {
  public:
    using ReadFn = double (*)(const void* data, std::size_t i);

    NumericReader() = default;  // no elements
    // Null, sparse and non-numeric arrays (char, cell, struct, ...) have no elements here:
    // nothing reads their storage as numbers.
    explicit NumericReader(const zqArray* a);
    // `count` elements of `classId` at `data`, interleaved (real, imaginary) pairs when `complex`.
    NumericReader(const void* data, zqClassID classId, std::size_t count, bool complex);

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    zqClassID classId() const { return classId_; }
    // Element i (its real part), converted to double; i below size().
    double operator()(std::size_t i) const { return read_(data_, i); }
    // The elements as a T array when they are real and of T's class, else null.
    template <class T>
    const T* dataAs() const;
    // True when no element can be NaN or infinite: integer and logical classes.
    bool alwaysFinite() const { return classId_ == zqLOGICAL_CLASS || classId_ >= zqINT8_CLASS; }
    // True when at least one element is finite (one pass over floating-point data).
    bool hasFinite() const;

  private:
    const void* data_ = nullptr;
    std::size_t size_ = 0;
    zqClassID classId_ = zqUNKNOWN_CLASS;
    bool complex_ = false;
    ReadFn read_ = nullptr;
};

template <class T>
const T* NumericReader::dataAs() const {
    constexpr zqClassID wanted = std::is_same_v<T, double>  ? zqDOUBLE_CLASS
                                 : std::is_same_v<T, float> ? zqSINGLE_CLASS
                                                            : zqUNKNOWN_CLASS;
    static_assert(wanted != zqUNKNOWN_CLASS,
                  "dataAs reads double or single data; other classes use the reader");
    return classId_ == wanted && !complex_ ? static_cast<const T*>(data_) : nullptr;
}

}  // namespace graphics::datatype
