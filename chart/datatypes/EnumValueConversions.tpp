// The members of EnumValueQC<T> and EnumValueSC<T>; included only where they are instantiated.
#pragma once

#include <string>

#include "chart/datatypes/EnumValueConversions.h"
#include "chart/framework/HostArrayRoutines.h"
#include "host/gqdatatypes/EnumErrors.h"
#include "host/util/StringArray.h"
#include "host/util/utUtil.h"

namespace graphics::datatype {

template <class T>
EnumValueQC<T>::EnumValueQC(GQTypedEnumStringType* type) : type_(type), cache_(type) {}

template <class T>
EnumValueQC<T>::~EnumValueQC() = default;

template <class T>
tlox::COSValue EnumValueQC<T>::to(tlox::COSValue value) const {
    return tlox::COSValue::fromPointer(cache_.getZqArrayStringFor(value));
}

template <class T>
tlox::COSValue EnumValueQC<T>::from(tlox::COSValue value) const {
    const zqArray* a = value.as<const zqArray>();
    if (!a) return tlox::COSValue::fromPointer(nullptr);
    // One level only: a cell inside a one-element cell is refused below.
    if (chart::arrayClassId(a) == zqCELL_CLASS && chart::arrayElementCount(a) == 1) a = zqGetCell(a, 0);
    if (!Vantorium::String::isNonMissingScalarText(a)) errorForInvalidEnumValueFor(type_);
    if (zqIsEmpty(a)) errorForInvalidValue(type_);
    const std::string text = utils::getStdStringFromTextZqArray(a);
    if (text.empty()) errorForInvalidValue(type_);
    if (!type_->isValidEnumName(text.c_str())) errorForInvalidEnumValue(text, type_);
    return type_->copy(type_->getEnumValue(text.c_str(), true));
}

template <class T>
EnumValueSC<T>::EnumValueSC(GQTypedEnumStringType* type) : type_(type) {}

template <class T>
EnumValueSC<T>::~EnumValueSC() = default;

template <class T>
tlox::COSValue EnumValueSC<T>::to(tlox::COSValue value) const {
    if (!value.pointer()) return tlox::COSValue::fromPointer(nullptr);
    return tlox::COSValue::fromPointer(utStrdup(type_->getEnumString(value)));
}

template <class T>
tlox::COSValue EnumValueSC<T>::from(tlox::COSValue value) const {
    const char* text = value.as<const char>();
    if (!text) errorForInvalidEnumValue("", type_);
    if (!type_->isValidEnumName(text)) errorForInvalidEnumValue(text, type_);
    const tlox::EnumerationType& table = *type_;
    return type_->copy(table.getEnumValue(text));
}

}  // namespace graphics::datatype
