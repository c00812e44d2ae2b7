// The graphics datatype library's enumeration datatype: a value datatype (how one value is
// stored, copied, compared and freed) together with its value table (each value and its text).
// Texts are matched without regard to letter case; hidden entries are accepted but not listed.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/tlox/COSDataType.h"
#include "host/tlox/EnumerationType.h"
#include "host/tlox/JavaTypeConversion.h"

namespace graphics::datatype {

class GQTypedEnumStringType : public tlox::COSDataType, public tlox::EnumerationType {
public:
    struct Entry {
        tlox::COSValue value;
        std::string text;
        tlox::EnumerationStatus status;
    };

    // Takes over the value datatype; the entry values added later are freed through it when this
    // object is destroyed.
    explicit GQTypedEnumStringType(std::unique_ptr<tlox::COSDataType> valueType);
    ~GQTypedEnumStringType() override;

    // Adds one entry; the object takes over `value`.
    virtual void addElement(tlox::COSValue value, const char* text);
    virtual void addElement(tlox::COSValue value, const char* text, tlox::EnumerationStatus status);

    const std::vector<Entry>& entries() const { return entries_; }
    const tlox::COSDataType& valueType() const { return *valueType_; }

    // The main interface's lookup: the entry's value for `text` (letter case ignored when
    // `ignoreCase`), or the null value.
    tlox::COSValue getEnumValue(const char* text, bool ignoreCase) const;

    // tlox::EnumerationType
    bool isValidEnumName(const char* text) const override;
    tlox::COSValue getEnumValue(const char* text) const override;
    // Raises "VEXTAL:gq:InvalidValue" for a value that is not in the table.
    const char* getEnumString(tlox::COSValue value) const override;

    // tlox::COSDataType: the value datatype's answers, and the table's.
    const char* getDeclarationName() const override { return valueType_->getDeclarationName(); }
    const char* getName() const override { return valueType_->getName(); }
    const char* getDescription() const override { return valueType_->getDescription(); }
    const char* getDetailedDescription() const override { return valueType_->getDetailedDescription(); }
    // "'tail' | 'center' | 'head'": the visible entries' texts.
    const char* getPossibleValuesDescription() const override { return possibleValues_.c_str(); }
    bool isPossibleValuesFinite() const override { return true; }
    tlox::Enumeration<tlox::COSValue> getPossibleValues() const override;
    tlox::COSValue getDefaultValue() const override { return valueType_->getDefaultValue(); }
    tlox::COSStorageType getStorageType() const override { return valueType_->getStorageType(); }
    const char* getCategoryName() const override { return valueType_->getCategoryName(); }
    std::uint64_t getSizeInBits() const override { return valueType_->getSizeInBits(); }
    bool checkValue(tlox::COSValue v, bool) const override;
    bool isEqual(tlox::COSValue a, tlox::COSValue b) const override { return valueType_->isEqual(a, b); }
    tlox::COSOrderRelation compare(tlox::COSValue a, tlox::COSValue b) const override {
        return valueType_->compare(a, b);
    }
    std::uint64_t getValueSizeInBytes(tlox::COSValue v) const override {
        return valueType_->getValueSizeInBytes(v);
    }
    tlox::COSValue copy(tlox::COSValue v) const override { return valueType_->copy(v); }
    tlox::COSValue copyInternal(tlox::COSValue v) const override { return valueType_->copyInternal(v); }
    void destroy(tlox::COSValue v) const override { valueType_->destroy(v); }
    void destroyInternal(tlox::COSValue v) const override { valueType_->destroyInternal(v); }

    // A converter of the Java bridge for `datatype`, filed later under `fullName`.
    static std::unique_ptr<tlox::JavaTypeConversion> createJavaConverter(const tlox::COSDataType* datatype,
                                                                         const char* fullName);

private:
    const Entry* find(const char* text, bool ignoreCase) const;

    std::unique_ptr<tlox::COSDataType> valueType_;
    std::vector<Entry> entries_;
    std::string possibleValues_;
};

}  // namespace graphics::datatype
