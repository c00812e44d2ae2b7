// The graphics datatype library's helpers for enumeration conversions: a cache of each entry's
// text as a host array, and reading the text of a host text array.
#pragma once

#include <string>
#include <vector>

#include "host/gqdatatypes/GQTypedEnumStringType.h"
#include "host/zq/matrix.h"

namespace graphics::datatype::utils {

// Built once from an enumeration datatype; read-only afterwards, so any thread may use it.
class EnumCache {
public:
    explicit EnumCache(const GQTypedEnumStringType* type);

    // A new char row (shared-data copy of the cached one) holding the text of `value`; the
    // caller owns it. Raises "VEXTAL:gq:InvalidValue" for a value that is not in the table.
    zqArray* getZqArrayStringFor(tlox::COSValue value) const;

private:
    struct Item {
        tlox::COSValue value;
        matrix::unique_array text;
    };
    const GQTypedEnumStringType* type_;
    std::vector<Item> items_;
};

// The text of a char array or of a string scalar (UTF-8); "" for anything else.
std::string getStdStringFromTextZqArray(const zqArray* a);

}  // namespace graphics::datatype::utils
