// The datatype of a chart enumeration: EnumValueDataType<T> says how one value (a pointer to a
// heap-allocated one-byte T, or null) is named, stored, copied, compared and freed; the host's
// GQTypedEnumStringType wraps it with the value table. getEnumType<T> gives the wrapper, built
// on first use per context (or once per process when class objects are process-wide).
#pragma once

#include <memory>
#include <string>

#include "chart/datatypes/DatatypeCell.h"
#include "chart/datatypes/DatatypeExport.h"
#include "chart/datatypes/EnumTable.h"
#include "host/gqdatatypes/GQTypedEnumStringType.h"

namespace graphics::datatype {

template <class T>
class QVCHART_DATATYPE_EXPORT EnumValueDataType : public tlox::COSDataType {
public:
    // The cell type that holds the enumeration's datatype object in a context.
    struct EnumValueDataTypeVRKData {
        GQTypedEnumStringType* type = nullptr;
    };

    EnumValueDataType();
    ~EnumValueDataType() override;

    const char* getDeclarationName() const override;  // "ArrowAlignmentType*"
    const char* getName() const override;             // "ArrowAlignmentType"
    bool isPossibleValuesFinite() const override;
    tlox::COSValue getDefaultValue() const override;  // one process-wide T holding 0
    tlox::COSStorageType getStorageType() const override;
    const char* getCategoryName() const override;
    std::uint64_t getSizeInBits() const override;
    bool isEqual(tlox::COSValue a, tlox::COSValue b) const override;
    // 0 when isEqual holds, else 2: enumerators are never ordered.
    tlox::COSOrderRelation compare(tlox::COSValue a, tlox::COSValue b) const override;
    std::uint64_t getValueSizeInBytes(tlox::COSValue) const override;
    tlox::COSValue copy(tlox::COSValue v) const override;
    void destroy(tlox::COSValue v) const noexcept override;
};

template <class T>
EnumValueDataType<T>::EnumValueDataType() : tlox::COSDataType(0) {}

template <class T>
EnumValueDataType<T>::~EnumValueDataType() = default;

template <class T>
const char* EnumValueDataType<T>::getDeclarationName() const {
    static const std::string name = std::string(::chart::datatypes::EnumTraits<T>::shortName) + "*";
    return name.c_str();
}

template <class T>
const char* EnumValueDataType<T>::getName() const {
    return ::chart::datatypes::EnumTraits<T>::shortName;
}

template <class T>
bool EnumValueDataType<T>::isPossibleValuesFinite() const {
    return true;
}

template <class T>
tlox::COSValue EnumValueDataType<T>::getDefaultValue() const {
    static const T* const defaultValue = new T();
    return tlox::COSValue::fromPointer(defaultValue);
}

template <class T>
tlox::COSStorageType EnumValueDataType<T>::getStorageType() const {
    return tlox::COSStorageType{7};
}

template <class T>
const char* EnumValueDataType<T>::getCategoryName() const {
    return "Fundamental";
}

template <class T>
std::uint64_t EnumValueDataType<T>::getSizeInBits() const {
    return 8;
}

template <class T>
bool EnumValueDataType<T>::isEqual(tlox::COSValue a, tlox::COSValue b) const {
    const T* x = a.as<const T>();
    const T* y = b.as<const T>();
    if (!x || !y) return x == y;
    return *x == *y;
}

template <class T>
tlox::COSOrderRelation EnumValueDataType<T>::compare(tlox::COSValue a, tlox::COSValue b) const {
    return isEqual(a, b) ? tlox::COSOrderRelation{0} : tlox::COSOrderRelation{2};
}

template <class T>
std::uint64_t EnumValueDataType<T>::getValueSizeInBytes(tlox::COSValue) const {
    return 1;
}

template <class T>
tlox::COSValue EnumValueDataType<T>::copy(tlox::COSValue v) const {
    const T* p = v.as<const T>();
    return tlox::COSValue::fromPointer(p ? new T(*p) : nullptr);
}

template <class T>
void EnumValueDataType<T>::destroy(tlox::COSValue v) const noexcept {
    T::operator delete(v.pointer());
}

}  // namespace graphics::datatype

namespace chart::datatypes {

template <class T>
using EnumHolder = typename graphics::datatype::EnumValueDataType<T>::EnumValueDataTypeVRKData;

// Adds the enumeration's table to `type`, entry by entry in table order; flagged entries with
// their status.
template <class T>
void fillEnumValueTable(graphics::datatype::GQTypedEnumStringType& type) {
    for (const EnumEntry& e : EnumTraits<T>::entries) {
        std::unique_ptr<T> value(new T(static_cast<typename T::value>(e.number)));
        if (e.status == tlox::EnumerationStatus::visible)
            type.addElement(tlox::COSValue::fromPointer(value.get()), e.text);
        else
            type.addElement(tlox::COSValue::fromPointer(value.get()), e.text, e.status);
        value.release();  // the datatype object holds it now
    }
}

// A new datatype object with its table; nothing is left behind when a step throws.
template <class T>
std::unique_ptr<graphics::datatype::GQTypedEnumStringType> buildEnumValueTable() {
    auto type = std::make_unique<graphics::datatype::GQTypedEnumStringType>(
        std::make_unique<graphics::datatype::EnumValueDataType<T>>());
    fillEnumValueTable<T>(*type);
    return type;
}

// The enumeration's datatype object of the current context (or of the process).
template <class T>
graphics::datatype::GQTypedEnumStringType* getEnumType() {
    return DatatypeCell<EnumHolder<T>>::get(&buildEnumValueTable<T>);
}

}  // namespace chart::datatypes
