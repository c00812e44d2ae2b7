// The real values of a host array as contiguous doubles, for loops that read them once each: the
// array's own data when it holds real doubles, else a converted copy (null, sparse and
// non-numeric arrays: no values).
#pragma once

#include <cstddef>
#include <vector>

#include "host/gqdatatypes/NumericReader.h"

namespace gq {

class DoubleValues {
  public:
    explicit DoubleValues(const zqArray* a) {
        const graphics::datatype::NumericReader reader(a);
        size_ = reader.size();
        data_ = reader.dataAs<double>();
        if (data_ || size_ == 0) return;
        copy_.resize(size_);
        for (std::size_t k = 0; k < size_; ++k) copy_[k] = reader(k);
        data_ = copy_.data();
    }
    DoubleValues(const DoubleValues&) = delete;
    DoubleValues& operator=(const DoubleValues&) = delete;

    const double* data() const { return data_; }
    std::size_t size() const { return size_; }
    double operator[](std::size_t k) const { return data_[k]; }

  private:
    const double* data_ = nullptr;
    std::size_t size_ = 0;
    std::vector<double> copy_;
};

}  // namespace gq
