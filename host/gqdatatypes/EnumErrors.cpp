// The graphics datatype library's enumeration errors.
#include "host/gqdatatypes/EnumErrors.h"

namespace graphics::datatype {

namespace messages {

// Builds and throws three kinds of enumeration error. Each errorFor function takes the name or
// permitted values from the datatype, puts them into a message's numbered arguments and passes it
// to raise. The argument count given to the base matches the setArg calls that follow.
InvalidEnumValueFor::InvalidEnumValueFor(const std::string& typeName, const std::string& values)
    : BaseMsgID("VEXTAL:gq", "InvalidEnumValueFor", 2) {
    setArg(0, typeName);
    setArg(1, values);
}

InvalidValue::InvalidValue(const std::string& typeName) : BaseMsgID("VEXTAL:gq", "InvalidValue", 1) {
    setArg(0, typeName);
}

InvalidEnumValue::InvalidEnumValue(const std::string& text, const std::string& values)
    : BaseMsgID("VEXTAL:gq", "InvalidEnumValue", 2) {
    setArg(0, text);
    setArg(1, values);
}

}  // namespace messages

namespace {

template <class M>
[[noreturn]] void raise(const M& message) {
    // The exception type carries the message type, so a catch clause can single out one kind of
    // error.
    throw foundation::core::except::Exception<M>(message);
}

// A null type gives an empty text, so the error is still raised, only without the name.
std::string nameOf(const tlox::COSDataType* type) {
    return type ? type->getName() : "";
}
std::string valuesOf(const tlox::COSDataType* type) {
    return type ? type->getPossibleValuesDescription() : "";
}

}  // namespace

void errorForInvalidEnumValueFor(const tlox::COSDataType* type) {
    raise(messages::InvalidEnumValueFor(nameOf(type), valuesOf(type)));
}

void errorForInvalidValue(const tlox::COSDataType* type) {
    raise(messages::InvalidValue(nameOf(type)));
}

void errorForInvalidEnumValue(const std::string& text, const tlox::COSDataType* type) {
    raise(messages::InvalidEnumValue(text, valuesOf(type)));
}

}  // namespace graphics::datatype
