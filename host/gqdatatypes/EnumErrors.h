// The graphics datatype library's errors for values that an enumeration datatype refuses.
//
//   "VEXTAL:gq:InvalidEnumValueFor"  not a text at all ({0} type name, {1} the values)
//   "VEXTAL:gq:InvalidValue"         an empty text ({0} type name)
//   "VEXTAL:gq:InvalidEnumValue"     a text that names no value ({0} the text, {1} the values)
#pragma once

#include <string>

#include "host/foundation/Exception.h"
#include "host/tlox/COSDataType.h"

namespace graphics::datatype {

namespace messages {

class InvalidEnumValueFor : public resource_core::BaseMsgID {
public:
    InvalidEnumValueFor(const std::string& typeName, const std::string& values);
};
class InvalidValue : public resource_core::BaseMsgID {
public:
    explicit InvalidValue(const std::string& typeName);
};
class InvalidEnumValue : public resource_core::BaseMsgID {
public:
    InvalidEnumValue(const std::string& text, const std::string& values);
};

}  // namespace messages

// Each raises its error for the datatype `type` (named by its getName) and never returns.
[[noreturn]] void errorForInvalidEnumValueFor(const tlox::COSDataType* type);
[[noreturn]] void errorForInvalidValue(const tlox::COSDataType* type);
[[noreturn]] void errorForInvalidEnumValue(const std::string& text, const tlox::COSDataType* type);

}  // namespace graphics::datatype
