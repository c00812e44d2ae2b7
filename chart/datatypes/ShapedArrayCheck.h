// The check of a shaped-array value: which arrays may become a value, and why not.
//
// Order: sparse, then complex, end the check at once. Otherwise the shape tests (two dimensions,
// one row, the type's column count), the class test (double or single) and the element scan
// all run, and each failure found replaces the one before in the caller's holder, so the last
// one wins: a class or element failure replaces a shape failure. The element scan stops at the
// first element that is not finite (NaN or Inf); for a 0-to-1 type each finite element outside
// the range stores the Range failure first, so an infinity stores Range and then Inf.
#pragma once

#include <cmath>
#include <cstddef>
#include <limits>
#include <type_traits>

#include "chart/datatypes/ShapedArrayShapes.h"
#include "chart/framework/HostArrayRoutines.h"
#include "chart/framework/MessageIdErrors.h"
#include "host/foundation/ExceptionPtr.h"

namespace chart::datatypes {

template <class Key>
void storeFailure(qvboost::exception_ptr& error) {
    error = foundation::core::except::makeExceptionPtr(MsgIdException<Key>(Key()));
}

// One pass over the elements in storage order, read in place in their own precision.
template <class Shape, class E>
bool scanElements(const E* data, std::size_t count, qvboost::exception_ptr& error) {
    bool ok = true;
    for (std::size_t k = 0; k < count; ++k) {
        const E x = data[k];
        if constexpr (Shape::zeroToOne) {
            if (x < E(0) || x > E(1)) {
                storeFailure<typename Shape::RangeKey>(error);
                ok = false;
            }
        }
        if (!(std::fabs(x) <= std::numeric_limits<E>::max())) {
            if (std::isnan(x))
                storeFailure<VEXTAL::gq::shaped_arrays::NaN>(error);
            else
                storeFailure<VEXTAL::gq::shaped_arrays::Inf>(error);
            return false;
        }
    }
    return ok;
}

// True when `a` is acceptable; otherwise false with the failure in `error`. A null array is
// refused with the type's Size failure.
template <class Shape>
bool checkShapedArray(const zqArray* a, qvboost::exception_ptr& error) {
    using Size = typename Shape::SizeKey;
    if (!a) {
        storeFailure<Size>(error);
        return false;
    }
    if (zqIsSparse(a)) {
        storeFailure<VEXTAL::gq::shaped_arrays::Sparse>(error);
        return false;
    }
    if (arrayIsComplex(a)) {
        storeFailure<VEXTAL::gq::shaped_arrays::Complex>(error);
        return false;
    }
    bool shapeOk = true;
    bool valuesOk = true;
    if (arrayDimensionCount(a) != 2) {
        storeFailure<Size>(error);
        shapeOk = false;
    }
    if (arrayFirstDimension(a) != 1) {
        storeFailure<Size>(error);
        shapeOk = false;
    }
    if (zqGetN(a) != Shape::columns) {
        storeFailure<Size>(error);
        shapeOk = false;
    }
    switch (arrayClassId(a)) {
        case zqDOUBLE_CLASS:
            valuesOk =
                scanElements<Shape>(static_cast<const double*>(arrayData(a)), arrayElementCount(a), error);
            break;
        case zqSINGLE_CLASS:
            valuesOk =
                scanElements<Shape>(static_cast<const float*>(arrayData(a)), arrayElementCount(a), error);
            break;
        default:
            storeFailure<typename Shape::TypeKey>(error);
            valuesOk = false;
            break;
    }
    return shapeOk && valuesOk;
}

}  // namespace chart::datatypes
