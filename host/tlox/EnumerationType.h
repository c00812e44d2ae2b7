// The enumeration interface of a datatype whose values form a finite, named set.
#pragma once

#include "host/tlox/COSValue.h"

namespace tlox {

// How an enumerator is offered: a hidden one is accepted but not listed among possible values.
enum class EnumerationStatus : int { visible = 0, hidden = 1 };

class EnumerationType {
public:
    virtual ~EnumerationType() = default;

    // True when `text` names an enumerator.
    virtual bool isValidEnumName(const char* text) const = 0;
    // The value of the enumerator that `text` names; the null value when it names none.
    virtual COSValue getEnumValue(const char* text) const = 0;
    // The text of the enumerator holding `value`.
    virtual const char* getEnumString(COSValue value) const = 0;
};

}  // namespace tlox
