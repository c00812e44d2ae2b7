// The two conversions of a chart enumeration: EnumValueQC<T> between host arrays ("any") and
// values, EnumValueSC<T> between C texts ("asciiString") and values. Both work on the
// enumeration's datatype object, which outlives them.
#pragma once

#include "chart/datatypes/DatatypeExport.h"
#include "host/gqdatatypes/EnumCache.h"
#include "host/gqdatatypes/GQTypedEnumStringType.h"

namespace graphics::datatype {

template <class T>
class QVCHART_DATATYPE_EXPORT EnumValueQC : public tlox::COSTypeConversion {
public:
    explicit EnumValueQC(GQTypedEnumStringType* type);
    ~EnumValueQC() override;

    // The enumerator's text as a new char row the caller owns.
    tlox::COSValue to(tlox::COSValue value) const override;
    // A new value for a text array (or a one-element cell holding one); null for no array.
    tlox::COSValue from(tlox::COSValue value) const override;

private:
    GQTypedEnumStringType* type_;
    utils::EnumCache cache_;
};

template <class T>
class QVCHART_DATATYPE_EXPORT EnumValueSC : public tlox::COSTypeConversion {
public:
    explicit EnumValueSC(GQTypedEnumStringType* type);
    ~EnumValueSC() override;

    // A new text (utStrdup) of the enumerator; null for the null value.
    tlox::COSValue to(tlox::COSValue value) const override;
    // A new value for the text; a null text is refused like an unknown one.
    tlox::COSValue from(tlox::COSValue value) const override;

private:
    GQTypedEnumStringType* type_;
};

}  // namespace graphics::datatype
