// The points of a line's data as the range check reads them: n points of X (or 1..n), Y and
// Z (or 0), each array in its own class. It borrows the arrays: the caller keeps them alive
// while it reads them.
#pragma once

#include <algorithm>
#include <cstddef>

#include "host/gqdatatypes/NumericReader.h"

namespace gq {

class SimplePointsIterator {
  public:
    // x and z may be null (absent).
    SimplePointsIterator(std::size_t n, const zqArray* x, const zqArray* y, const zqArray* z)
        : n_(n), x_(x), y_(y), z_(z), hasX_(x != nullptr), hasZ_(z != nullptr) {}

    std::size_t size() const { return n_; }
    // The leading points that every present array reaches: the rest lie past an array's end.
    std::size_t coveredCount() const {
        std::size_t covered = std::min(n_, y_.size());
        if (hasX_) covered = std::min(covered, x_.size());
        if (hasZ_) covered = std::min(covered, z_.size());
        return covered;
    }
    const graphics::datatype::NumericReader* x() const { return hasX_ ? &x_ : nullptr; }
    const graphics::datatype::NumericReader& y() const { return y_; }
    const graphics::datatype::NumericReader* z() const { return hasZ_ ? &z_ : nullptr; }

  private:
    std::size_t n_;
    graphics::datatype::NumericReader x_, y_, z_;
    bool hasX_, hasZ_;
};

}  // namespace gq
