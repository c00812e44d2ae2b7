// The graphics datatype library's enumeration cache and text reading.
#include "host/gqdatatypes/EnumCache.h"

#include "host/gqdatatypes/EnumErrors.h"
#include "host/util/StringArray.h"
#include "host/util/Utf.h"

namespace graphics::datatype::utils {

// Builds each entry's text array once, so that converting a value to text only searches the table
// and copies; a separate function reads text back out of an array.
EnumCache::EnumCache(const GQTypedEnumStringType* type) : type_(type) {
    for (const auto& e : type->entries())
        items_.push_back(Item{e.value, matrix::from_vextal(zqCreateString(e.text.c_str()))});
}

zqArray* EnumCache::getZqArrayStringFor(tlox::COSValue value) const {
    // Entries are tried in table order, so the first of several equal values decides the text.
    // When none matches, the call below throws.
    for (const Item& item : items_)
        if (type_->isEqual(item.value, value)) return zqCreateSharedDataCopy(item.text.get());
    errorForInvalidValue(type_);
}

std::string getStdStringFromTextZqArray(const zqArray* a) {
    if (!a) return {};
    if (zqIsChar(a)) return zqGetUtf8String(a);
    const Vantorium::String::StringArray* s = Vantorium::String::getString(a);
    if (!s || s->getNumberOfElements() != 1 || !s->element(0)) return {};
    return util::utf16ToUtf8(s->element(0)->text());
}

}  // namespace graphics::datatype::utils
