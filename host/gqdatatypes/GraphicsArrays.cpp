// The rules of the host graphics array values.
#include "host/gqdatatypes/GraphicsArrays.h"

#include <cmath>
#include <cstdint>

#include "host/gqdatatypes/HostDatatypes.h"

namespace graphics::datatype {
namespace {

// Decides whether a host array may be held under a given rule. followsArrayRule asks accepts,
// which checks storage and class first, then emptiness, then shape, and scans the elements last.
// The order matters, because the scan reads the data as a plain run of real numbers, which complex
// or sparse storage would not give. The error is written only on refusal.
bool hasShape(ArrayShape shape, const zqArray* a) {
    const std::size_t ndims = zqGetNumberOfDimensions(a);
    const zqIndex* dims = zqGetDimensions(a);
    switch (shape) {
        // 1-by-5, 5-by-1 and 1-by-1 pass; 2-by-2 does not.
        case ArrayShape::vector: return ndims == 2 && (dims[0] == 1 || dims[1] == 1);
        case ArrayShape::matrix: return ndims == 2;
        // dims[2] exists only once ndims is known to be 3, so the count is tested first.
        case ArrayShape::matrixOrPlanes: return ndims == 2 || (ndims == 3 && dims[2] == 3);
        case ArrayShape::planes: return ndims == 3 && dims[2] == 3;
        case ArrayShape::points: return ndims == 2 && dims[0] == 3;
    }
    return false;
}

bool isPositive(double v) {
    return std::isfinite(v) && v > 0;
}
bool isIndex(double v) {
    // Infinity equals its own floor, so the finite test is needed. 3.0 passes, while 2.5 and 0
    // fail.
    return std::isfinite(v) && v >= 1 && v == std::floor(v);
}

template <class T, class Fits>
bool allFit(const void* data, std::size_t n, Fits fits) {
    // T must match the array's class. Large 64-bit integers may round on the way to double, but
    // they stay whole and keep their sign, so both tests still answer correctly.
    const T* d = static_cast<const T*>(data);
    for (std::size_t k = 0; k < n; ++k)
        if (!fits(static_cast<double>(d[k]))) return false;
    return true;
}

// The class is dispatched once for the whole array.
template <class Fits>
bool elementsFit(const zqArray* a, Fits fits) {
    const void* d = zqGetData(a);
    const std::size_t n = zqGetNumberOfElements(a);
    switch (zqGetClassID(a)) {
        case zqDOUBLE_CLASS: return allFit<double>(d, n, fits);
        case zqSINGLE_CLASS: return allFit<float>(d, n, fits);
        case zqINT8_CLASS: return allFit<std::int8_t>(d, n, fits);
        case zqUINT8_CLASS: return allFit<std::uint8_t>(d, n, fits);
        case zqINT16_CLASS: return allFit<std::int16_t>(d, n, fits);
        case zqUINT16_CLASS: return allFit<std::uint16_t>(d, n, fits);
        case zqINT32_CLASS: return allFit<std::int32_t>(d, n, fits);
        case zqUINT32_CLASS: return allFit<std::uint32_t>(d, n, fits);
        case zqINT64_CLASS: return allFit<std::int64_t>(d, n, fits);
        case zqUINT64_CLASS: return allFit<std::uint64_t>(d, n, fits);
        case zqLOGICAL_CLASS: return allFit<bool>(d, n, fits);
        default: return false;
    }
}

bool accepts(const ArrayRule& rule, const zqArray* a) {
    if (!a || zqIsComplex(a) || zqIsSparse(a)) return false;
    if (!zqIsNumeric(a) && !(rule.takesLogical && zqIsLogical(a))) return false;
    // Comes before the shape test, since a 0-by-0 array would fail as a vector, and after the
    // class test, so an empty array of a refused class is still refused.
    if (zqIsEmpty(a)) return true;
    if (!hasShape(rule.shape, a)) return false;
    switch (rule.elements) {
        case ElementRule::any: return true;
        case ElementRule::positive: return elementsFit(a, isPositive);
        case ElementRule::index: return elementsFit(a, isIndex);
    }
    return false;
}

}  // namespace

bool followsArrayRule(const ArrayRule& rule, const zqArray* a, qvboost::exception_ptr& error) {
    if (accepts(rule, a)) return true;
    error = badValueError(rule.name);
    return false;
}

}  // namespace graphics::datatype
