// The graphics datatype library's enumeration datatype.
#include "host/gqdatatypes/GQTypedEnumStringType.h"

#include <strings.h>

#include <cstring>

#include "host/gqdatatypes/EnumErrors.h"

namespace graphics::datatype {

// Keeps a table of values and texts and answers lookups by walking it in the order of addition, so
// the first match wins. addElement fills the table and extends the list of visible texts at the
// same time. Text lookups go through find, while value lookups compare with the value datatype's
// isEqual. That same datatype frees the stored values.
GQTypedEnumStringType::GQTypedEnumStringType(std::unique_ptr<tlox::COSDataType> valueType)
    : tlox::COSDataType(0), valueType_(std::move(valueType)) {}

GQTypedEnumStringType::~GQTypedEnumStringType() {
    // The members are still alive while this body runs, so valueType_ can free the values.
    for (const Entry& e : entries_) valueType_->destroy(e.value);
}

void GQTypedEnumStringType::addElement(tlox::COSValue value, const char* text) {
    addElement(value, text, tlox::EnumerationStatus::visible);
}

void GQTypedEnumStringType::addElement(tlox::COSValue value, const char* text,
                                       tlox::EnumerationStatus status) {
    // Growing the vector can move the entries, so no pointer from find or getEnumString may be
    // kept across this call.
    entries_.push_back(Entry{value, text ? text : "", status});
    if (status != tlox::EnumerationStatus::visible) return;
    // Adding 'tail' and then 'center' gives "'tail' | 'center'".
    if (!possibleValues_.empty()) possibleValues_ += " | ";
    possibleValues_ += "'" + entries_.back().text + "'";
}

const GQTypedEnumStringType::Entry* GQTypedEnumStringType::find(const char* text, bool ignoreCase) const {
    if (!text) return nullptr;
    for (const Entry& e : entries_)
        if (ignoreCase ? strcasecmp(e.text.c_str(), text) == 0 : e.text == text) return &e;
    return nullptr;
}

tlox::COSValue GQTypedEnumStringType::getEnumValue(const char* text, bool ignoreCase) const {
    const Entry* e = find(text, ignoreCase);
    return e ? e->value : tlox::COSValue::fromPointer(nullptr);
}

bool GQTypedEnumStringType::isValidEnumName(const char* text) const {
    return find(text, true) != nullptr;
}

tlox::COSValue GQTypedEnumStringType::getEnumValue(const char* text) const {
    // Ignores case so that it finds exactly the texts isValidEnumName accepts.
    return getEnumValue(text, true);
}

const char* GQTypedEnumStringType::getEnumString(tlox::COSValue value) const {
    for (const Entry& e : entries_)
        if (valueType_->isEqual(e.value, value)) return e.text.c_str();
    errorForInvalidValue(this);
}

tlox::Enumeration<tlox::COSValue> GQTypedEnumStringType::getPossibleValues() const {
    tlox::Enumeration<tlox::COSValue> values;
    // The values are handed out without a copy and still belong to the table, so callers must not
    // destroy them.
    for (const Entry& e : entries_)
        if (e.status == tlox::EnumerationStatus::visible) values.push_back(e.value);
    return values;
}

bool GQTypedEnumStringType::checkValue(tlox::COSValue v, bool) const {
    for (const Entry& e : entries_)
        if (valueType_->isEqual(e.value, v)) return true;
    return false;
}

std::unique_ptr<tlox::JavaTypeConversion> GQTypedEnumStringType::createJavaConverter(
    const tlox::COSDataType* datatype, const char* fullName) {
    return std::make_unique<tlox::JavaTypeConversion>(datatype, fullName ? fullName : "");
}

}  // namespace graphics::datatype
