// The members of the shaped-array datatype and conversion templates; included only where they
// are instantiated.
#pragma once

#include <memory>

#include "chart/datatypes/ParseFailure.h"
#include "chart/datatypes/ShapedArrayDataType.h"
#include "chart/framework/HostArrayRoutines.h"
#include "chart/framework/MessageIdErrors.h"
#include "host/foundation/vrk/Detail.h"
#include "host/guiobj/ConvertFromString.h"

namespace chart::datatypes {

// --- datatype ---

template <class V>
ShapedArrayDataType<V>::ShapedArrayDataType() : tlox::COSDataType(0) {}

template <class V>
ShapedArrayDataType<V>::~ShapedArrayDataType() = default;

template <class V>
const char* ShapedArrayDataType<V>::getDataTypeName() {
    return V::Shape::fullName;
}

template <class V>
tlox::COSDataType* ShapedArrayDataType<V>::getType() {
    if (omGetTloxUsingVRK() && !foundation::vrk::Detail::isRequiredContextActive()) return nullptr;
    return DatatypeCell<VRKData>::get([] { return std::make_unique<ShapedArrayDataType>(); });
}

template <class V>
bool ShapedArrayDataType<V>::areNonStringValuesAllowed() {
    return true;
}

template <class V>
const char* ShapedArrayDataType<V>::getDeclarationName() const {
    return V::Shape::shortName;
}

template <class V>
const char* ShapedArrayDataType<V>::getName() const {
    return V::Shape::shortName;
}

template <class V>
tlox::COSValue ShapedArrayDataType<V>::getDefaultValue() const {
    // A throwing first parse leaves the static unset, so the next call parses again.
    static const tlox::COSValue value =
        ShapedArraySC<V>().from(tlox::COSValue::fromPointer(V::Shape::defaultText));
    return value;
}

template <class V>
tlox::COSStorageType ShapedArrayDataType<V>::getStorageType() const {
    return tlox::COSStorageType{7};
}

template <class V>
const char* ShapedArrayDataType<V>::getCategoryName() const {
    return "Fundamental";
}

template <class V>
std::uint64_t ShapedArrayDataType<V>::getSizeInBits() const {
    return 64;
}

template <class V>
bool ShapedArrayDataType<V>::isEqual(tlox::COSValue a, tlox::COSValue b) const {
    const V* x = a.as<const V>();
    const V* y = b.as<const V>();
    if (!x || !y) return x == y;
    return *x == *y;
}

template <class V>
tlox::COSOrderRelation ShapedArrayDataType<V>::compare(tlox::COSValue a, tlox::COSValue b) const {
    return isEqual(a, b) ? tlox::COSOrderRelation{0} : tlox::COSOrderRelation{2};
}

template <class V>
std::uint64_t ShapedArrayDataType<V>::getValueSizeInBytes(tlox::COSValue) const {
    return 8;
}

template <class V>
tlox::COSValue ShapedArrayDataType<V>::copy(tlox::COSValue v) const {
    const V* p = v.as<const V>();
    return tlox::COSValue::fromPointer(p ? new V(*p) : nullptr);
}

template <class V>
void ShapedArrayDataType<V>::destroy(tlox::COSValue v) const {
    delete v.as<V>();
}

// --- host-array conversion ---

template <class V>
ShapedArrayQC<V>::ShapedArrayQC() = default;
template <class V>
ShapedArrayQC<V>::ShapedArrayQC(const ShapedArrayQC&) = default;
template <class V>
ShapedArrayQC<V>::ShapedArrayQC(ShapedArrayQC&&) = default;
template <class V>
ShapedArrayQC<V>& ShapedArrayQC<V>::operator=(const ShapedArrayQC&) = default;
template <class V>
ShapedArrayQC<V>& ShapedArrayQC<V>::operator=(ShapedArrayQC&&) = default;
template <class V>
ShapedArrayQC<V>::~ShapedArrayQC() = default;

inline tlox::COSValue newEmptyDouble() {
    return tlox::COSValue::fromPointer(zqCreateNumericMatrix(0, 0, zqDOUBLE_CLASS, zqREAL));
}

template <class V>
tlox::COSValue ShapedArrayQC<V>::to(tlox::COSValue value) const {
    const V* v = value.as<const V>();
    if constexpr (V::Shape::emptyConvertsToZero) {
        if (!v) return newEmptyDouble();
        if (v->getPtr() && !zqIsEmpty(v->getPtr()))
            return tlox::COSValue::fromPointer(v->getSharedDataCopy().release());
        return tlox::COSValue::fromPointer(zqCreateDoubleScalar(0.0));
    } else {
        if (!v || !v->getPtr()) return newEmptyDouble();
        const zqArray* a = v->getPtr();
        if (arrayDimensionCount(a) == 2 && arrayFirstDimension(a) == 0 && zqGetN(a) == 0)
            return newEmptyDouble();
        return tlox::COSValue::fromPointer(v->getSharedDataCopy().release());
    }
}

template <class V>
tlox::COSValue ShapedArrayQC<V>::from(tlox::COSValue value) const {
    const zqArray* a = value.as<const zqArray>();
    if (!a) return tlox::COSValue::fromPointer(nullptr);
    if constexpr (V::Shape::twoElementsGiveFirst) {
        // Only a full, real double array: a sparse or complex one goes to the check, which
        // refuses it, instead of having its first stored number taken for its first element.
        if (arrayElementCount(a) == 2 && arrayClassId(a) == zqDOUBLE_CLASS && !zqIsSparse(a) &&
            !arrayIsComplex(a)) {
            const auto scalar =
                matrix::from_vextal(zqCreateDoubleScalar(static_cast<const double*>(arrayData(a))[0]));
            std::unique_ptr<V> made(new V(scalar.get()));
            warn(VEXTAL::gq::shaped_arrays::ColorbarTickLengthScalar());
            return tlox::COSValue::fromPointer(made.release());
        }
    }
    return tlox::COSValue::fromPointer(new V(a));
}

// --- text conversion ---

template <class V>
ShapedArraySC<V>::ShapedArraySC() = default;
template <class V>
ShapedArraySC<V>::ShapedArraySC(const ShapedArraySC&) = default;
template <class V>
ShapedArraySC<V>::ShapedArraySC(ShapedArraySC&&) = default;
template <class V>
ShapedArraySC<V>& ShapedArraySC<V>::operator=(const ShapedArraySC&) = default;
template <class V>
ShapedArraySC<V>& ShapedArraySC<V>::operator=(ShapedArraySC&&) = default;
template <class V>
ShapedArraySC<V>::~ShapedArraySC() = default;

template <class V>
tlox::COSValue ShapedArraySC<V>::to(tlox::COSValue value) const {
    const V* v = value.as<const V>();
    return tlox::COSValue::fromPointer(v ? v->convert_to_string() : nullptr);
}

template <class V>
tlox::COSValue ShapedArraySC<V>::from(tlox::COSValue value) const {
    namespace parser = gui_objects::convert_from_string_utils;
    const char* text = value.as<const char>();
    if (!text) return tlox::COSValue::fromPointer(nullptr);
    try {
        const parser::ArrayDimensions size = parser::parse_array_dimensions(text);
        if (size.rows == 0 || size.columns == 0) return tlox::COSValue::fromPointer(new V());
        const gui_objects::AutoPtr<zqArray, gui_objects::ZqArrayDtor> parsed(
            parser::parse_matrix(size.rows, size.columns, zqDOUBLE_CLASS, text));
        if (!parsed) return tlox::COSValue::fromPointer(nullptr);
        return tlox::COSValue::fromPointer(new V(parsed.get()));
    } catch (const parser::ParseException&) {
        throwParseException(makeParseExceptionMessage(V::Shape::shortName));
    }
}

}  // namespace chart::datatypes
