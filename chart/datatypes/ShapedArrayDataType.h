// The datatype object and the two conversions of a shaped-array value type V: how a value (a
// pointer to a heap-allocated V, or null) is named, copied, compared, freed and defaulted, and
// how it turns into host arrays ("any") and texts ("asciiString") and back.
#pragma once

#include "chart/datatypes/DatatypeCell.h"
#include "chart/datatypes/DatatypeExport.h"
#include "host/tlox/COSDataType.h"

namespace chart::datatypes {

template <class V>
class QVCHART_DATATYPE_EXPORT ShapedArrayDataType : public tlox::COSDataType {
public:
    // The cell type that holds the datatype object in a context.
    struct VRKData {
        ShapedArrayDataType* type = nullptr;
    };

    ShapedArrayDataType();
    ~ShapedArrayDataType() override;

    // The full host name, "vextal.graphics.chart.datatype.<short name>".
    static const char* getDataTypeName();
    // The datatype object of the current context (null when class objects live per context and
    // no context is current), or of the process.
    static tlox::COSDataType* getType();
    bool areNonStringValuesAllowed();

    const char* getDeclarationName() const override;  // the short name, no "*"
    const char* getName() const override;
    // The parsed default text, made once per process and never freed.
    tlox::COSValue getDefaultValue() const override;
    tlox::COSStorageType getStorageType() const override;
    const char* getCategoryName() const override;
    std::uint64_t getSizeInBits() const override;
    bool isEqual(tlox::COSValue a, tlox::COSValue b) const override;
    tlox::COSOrderRelation compare(tlox::COSValue a, tlox::COSValue b) const override;
    std::uint64_t getValueSizeInBytes(tlox::COSValue) const override;
    tlox::COSValue copy(tlox::COSValue v) const override;
    void destroy(tlox::COSValue v) const override;
};

template <class V>
class QVCHART_DATATYPE_EXPORT ShapedArrayQC : public tlox::COSTypeConversion {
public:
    ShapedArrayQC();
    ShapedArrayQC(const ShapedArrayQC&);
    ShapedArrayQC(ShapedArrayQC&&);
    ShapedArrayQC& operator=(const ShapedArrayQC&);
    ShapedArrayQC& operator=(ShapedArrayQC&&);
    ~ShapedArrayQC() override;

    // A new host array the caller owns.
    tlox::COSValue to(tlox::COSValue value) const override;
    // A new value the caller owns, or null for no array; the check's failure is raised.
    tlox::COSValue from(tlox::COSValue value) const override;
};

template <class V>
class QVCHART_DATATYPE_EXPORT ShapedArraySC : public tlox::COSTypeConversion {
public:
    ShapedArraySC();
    ShapedArraySC(const ShapedArraySC&);
    ShapedArraySC(ShapedArraySC&&);
    ShapedArraySC& operator=(const ShapedArraySC&);
    ShapedArraySC& operator=(ShapedArraySC&&);
    ~ShapedArraySC() override;

    // A new text from the host allocator, or null for the null value.
    tlox::COSValue to(tlox::COSValue value) const override;
    // A new value parsed from the text, or null for a null text; an unreadable text raises
    // "VEXTAL:datatypes:ParseException" naming the type.
    tlox::COSValue from(tlox::COSValue value) const override;
};

}  // namespace chart::datatypes
