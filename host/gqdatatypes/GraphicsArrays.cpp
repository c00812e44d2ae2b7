// The rules of the host graphics array values.
#include "host/gqdatatypes/GraphicsArrays.h"

#include <cmath>

#include "host/gqdatatypes/HostDatatypes.h"

namespace graphics::datatype {
namespace {

bool hasShape(ArrayShape shape, const zqArray* a) {
    const std::size_t ndims = zqGetNumberOfDimensions(a);
    const zqIndex* dims = zqGetDimensions(a);
    switch (shape) {
        case ArrayShape::vector: return ndims == 2 && (dims[0] == 1 || dims[1] == 1);
        case ArrayShape::matrix: return ndims == 2;
        case ArrayShape::matrixOrPlanes: return ndims == 2 || (ndims == 3 && dims[2] == 3);
        case ArrayShape::planes: return ndims == 3 && dims[2] == 3;
    }
    return false;
}

bool elementFits(ElementRule rule, double v) {
    switch (rule) {
        case ElementRule::any: return true;
        case ElementRule::positive: return std::isfinite(v) && v > 0;
        case ElementRule::index: return std::isfinite(v) && v >= 1 && v == std::floor(v);
    }
    return false;
}

bool accepts(const ArrayRule& rule, const zqArray* a) {
    if (!a || zqIsComplex(a) || zqIsSparse(a)) return false;
    if (!zqIsNumeric(a) && !(rule.takesLogical && zqIsLogical(a))) return false;
    if (zqIsEmpty(a)) return true;
    if (!hasShape(rule.shape, a)) return false;
    if (rule.elements == ElementRule::any) return true;
    const std::size_t n = zqGetNumberOfElements(a);
    for (std::size_t k = 0; k < n; ++k)
        if (!elementFits(rule.elements, elementAsDouble(a, k))) return false;
    return true;
}

}  // namespace

bool followsArrayRule(const ArrayRule& rule, const zqArray* a, qvboost::exception_ptr& error) {
    if (accepts(rule, a)) return true;
    error = badValueError(rule.name);
    return false;
}

}  // namespace graphics::datatype
