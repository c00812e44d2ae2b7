// Numeric data values with cached answers about their elements.
#include "host/gqdatatypes/MinMaxArrayBase.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "host/gqdatatypes/NumericReader.h"

namespace graphics::datatype {
namespace {

// Finds the smallest, largest and smallest positive finite elements of numeric data in one pass
// and remembers the answers per value. dataExtentsOf feeds each element to a Range, directly for
// real double or single data and through NumericReader otherwise. The two member queries compute
// on first use and store the address of the data block with the answer, so a later call on the
// same block returns at once. Each query has its own stored address, so asking one does not
// compute the other.
struct Range {
    double min = std::numeric_limits<double>::infinity();
    double max = -std::numeric_limits<double>::infinity();
    double minPositive = std::numeric_limits<double>::infinity();

    // NaN and infinities fail the finite test; a NaN never reaches the comparisons.
    void take(double v) {
        if (!std::isfinite(v)) return;
        min = std::min(min, v);
        max = std::max(max, v);
        if (v > 0) minPositive = std::min(minPositive, v);
    }
    gui_objects::DataExtents extents() const {
        gui_objects::DataExtents e;
        // Without a finite element min is still +infinity and max -infinity, so the extents stay
        // unset. For {-2, NaN, 3} they become min -2, max 3 and minPositive 3.
        if (min <= max) {
            e.min = min;
            e.max = max;
        }
        if (std::isfinite(minPositive)) e.minPositive = minPositive;
        return e;
    }
};

template <class T>
Range rangeOf(const T* v, std::size_t n) {
    Range r;
    for (std::size_t i = 0; i < n; ++i) r.take(static_cast<double>(v[i]));
    return r;
}

}  // namespace

gui_objects::DataExtents dataExtentsOf(const zqArray* a) {
    return dataExtentsOf(a, SIZE_MAX);
}

gui_objects::DataExtents dataExtentsOf(const zqArray* a, std::size_t count) {
    const NumericReader values(a);
    // A count beyond the array is cut to its size, which is how SIZE_MAX means all elements.
    const std::size_t n = std::min(count, values.size());
    if (n == 0) return {};
    // Double and single data are read as themselves; other classes through the reader.
    if (const double* d = values.dataAs<double>()) return rangeOf(d, n).extents();
    if (const float* f = values.dataAs<float>()) return rangeOf(f, n).extents();
    Range r;
    for (std::size_t i = 0; i < n; ++i) r.take(values(i));
    return r.extents();
}

gui_objects::DataExtents MinMaxArrayBase::getDataExtents() const {
    const zqArray* a = getPtr();
    const void* block = a ? zqGetData(a) : nullptr;
    if (!block) return {};
    if (extentsFor_ != block) {
        extents_ = dataExtentsOf(a);
        extentsFor_ = block;
    }
    return extents_;
}

bool MinMaxArrayBase::hasFinite() const {
    const zqArray* a = getPtr();
    const void* block = a ? zqGetData(a) : nullptr;
    if (!block) return false;  // no array, or no elements
    if (finiteFor_ != block) {
        hasFinite_ = NumericReader(a).hasFinite();
        finiteFor_ = block;
    }
    return hasFinite_;
}

}  // namespace graphics::datatype
