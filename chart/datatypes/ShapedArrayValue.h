// The shared base of the three shaped-array value classes: an ArrayBase whose arrays must pass
// the type's check, allocated with the chart values' allocation pair.
#pragma once

#include <string>

#include "chart/datatypes/DatatypeExport.h"
#include "chart/datatypes/ShapedArrayCheck.h"
#include "chart/datatypes/ValueBlock.h"
#include "host/gqdatatypes/ArrayBase.h"
#include "host/zq/zqReThrow.h"

namespace chart::datatypes {

// The rules come from ShapeT at compile time, and the class adds no data members to ArrayBase. The
// same check is reached in two ways: the array constructor raises its failure, while isValid
// reports it through the holder.
template <class ShapeT>
class QVCHART_DATATYPE_EXPORT ShapedArrayValue : public graphics::datatype::ArrayBase {
public:
    using Shape = ShapeT;

    ShapedArrayValue();
    ShapedArrayValue(const ShapedArrayValue& o);  // no check
    // Validating: raises the check's failure. Types that exempt null and empty accept a null
    // array and a 0-by-0 empty one unchecked.
    explicit ShapedArrayValue(const zqArray* a);
    ~ShapedArrayValue() override;
    // Copy and swap.
    ShapedArrayValue& operator=(const ShapedArrayValue& o);

    static void* operator new(std::size_t n);
    static void* operator new(std::size_t n, void* p);
    static void operator delete(void* p);
    static void operator delete(void* p, void* q);
    static void* operator new[](std::size_t n);
    static void* operator new[](std::size_t n, void* p);
    static void operator delete[](void* p);
    static void operator delete[](void* p, void* q);

    static std::string getClassName();

protected:
    static bool check(const zqArray* a, qvboost::exception_ptr& error);
    // The check on the value's own array, its failure dropped.
    bool checkOwnArray() const;

private:
    static bool isExemptEmpty(const zqArray* a);
    bool isValid(const zqArray* a, qvboost::exception_ptr& error) const override;
};

template <class S>
ShapedArrayValue<S>::ShapedArrayValue() = default;

template <class S>
ShapedArrayValue<S>::ShapedArrayValue(const ShapedArrayValue& o) : ArrayBase(o) {}

// The base takes the array first and the check follows in this body, because a virtual call made
// while ArrayBase is being constructed would not reach this class's isValid. If the check raises,
// the base part is destroyed again and no value comes into being.
template <class S>
ShapedArrayValue<S>::ShapedArrayValue(const zqArray* a) : ArrayBase(a) {
    // With a null array, ScribePosition returns here, while TipInterpolationFactorType goes on to
    // the check and raises its Size failure.
    if constexpr (S::exemptsNullAndEmpty) {
        if (!a || isExemptEmpty(a)) return;
    }
    qvboost::exception_ptr error;
    if (!check(a, error)) zqReThrowException(error);
}

template <class S>
ShapedArrayValue<S>::~ShapedArrayValue() = default;

template <class S>
ShapedArrayValue<S>& ShapedArrayValue<S>::operator=(const ShapedArrayValue& o) {
    // The copy is made before this value changes, so an exception while copying leaves it as it
    // was, and self-assignment works. After the swap, the former contents go away with the local.
    ShapedArrayValue copy(o);
    swap(copy);
    return *this;
}

template <class S>
void* ShapedArrayValue<S>::operator new(std::size_t n) {
    return allocateValueBlock(n);
}
template <class S>
void* ShapedArrayValue<S>::operator new(std::size_t, void* p) {
    return p;
}
template <class S>
void ShapedArrayValue<S>::operator delete(void* p) {
    releaseValueBlock(p);
}
// Runs when a constructor throws after placement new; the memory belongs to the caller, so nothing
// is released.
template <class S>
void ShapedArrayValue<S>::operator delete(void*, void*) {}
template <class S>
void* ShapedArrayValue<S>::operator new[](std::size_t n) {
    return allocateValueBlock(n);
}
template <class S>
void* ShapedArrayValue<S>::operator new[](std::size_t, void* p) {
    return p;
}
template <class S>
void ShapedArrayValue<S>::operator delete[](void* p) {
    releaseValueBlock(p);
}
template <class S>
void ShapedArrayValue<S>::operator delete[](void*, void*) {}

template <class S>
std::string ShapedArrayValue<S>::getClassName() {
    return S::shortName;
}

template <class S>
bool ShapedArrayValue<S>::check(const zqArray* a, qvboost::exception_ptr& error) {
    return checkShapedArray<S>(a, error);
}

// Unlike isValid, this applies no exemption: a ColorbarTickLength holding a null or 0-by-0 array
// gives false here although isValid accepts that array.
template <class S>
bool ShapedArrayValue<S>::checkOwnArray() const {
    qvboost::exception_ptr dropped;
    return check(getPtr(), dropped);
}

template <class S>
bool ShapedArrayValue<S>::isExemptEmpty(const zqArray* a) {
    // Both dimensions must be 0, so a 1-by-0 or 0-by-3 array is not exempt and fails the check on
    // its shape. Callers test for null first.
    return ArrayBase::isEmpty(a) && arrayFirstDimension(a) == 0 && zqGetN(a) == 0;
}

template <class S>
bool ShapedArrayValue<S>::isValid(const zqArray* a, qvboost::exception_ptr& error) const {
    if constexpr (S::exemptsNullAndEmpty) {
        // An exempt array returns with the error holder untouched.
        if (!a || isExemptEmpty(a)) return true;
    }
    return check(a, error);
}

}  // namespace chart::datatypes
