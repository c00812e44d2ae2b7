// The message keys shared by every generated class, the data-properties messages and the text
// messages, with their throwers.
#pragma once

#include <cstddef>
#include <string>

#include "chart/framework/MessageIdErrors.h"

namespace component_VEXTAL::catalog_gq {

// "VEXTAL:gq:BadInitialValue" with the property name.
class key_BadInitialValue : public resource_core::BaseMsgID {
public:
    template <std::size_t N>
    explicit key_BadInitialValue(const char (&name)[N]) : BaseMsgID("VEXTAL:gq", "BadInitialValue", 1) {
        setArg(0, std::string(name));  // up to the terminating NUL
    }
    explicit key_BadInitialValue(const std::string& name) : BaseMsgID("VEXTAL:gq", "BadInitialValue", 1) {
        setArg(0, name);
    }
};

// "VEXTAL:gq:InvalidObjectHandle".
class key_InvalidObjectHandle : public resource_core::BaseMsgID {
public:
    key_InvalidObjectHandle() : BaseMsgID("VEXTAL:gq", "InvalidObjectHandle", 0) {}
};

// The warning "VEXTAL:gq:willberemoved" with the name of a property that is to disappear (an
// empty text for none).
class willberemovedMessage : public resource_core::BaseMsgID {
public:
    explicit willberemovedMessage(const char* property) : BaseMsgID("VEXTAL:gq", "willberemoved", 1) {
        setArg(0, std::string(property ? property : ""));
    }
};

}  // namespace component_VEXTAL::catalog_gq

namespace component_VEXTAL::catalog_class {

// "VEXTAL:class:InvalidProperty" with the property name and the full name of the class that has
// no property of that name.
class key_InvalidProperty : public resource_core::BaseMsgID {
public:
    key_InvalidProperty(const std::string& property, const std::string& className)
        : BaseMsgID("VEXTAL:class", "InvalidProperty", 2) {
        setArg(0, property);
        setArg(1, className);
    }
};

// "VEXTAL:class:RequireClass" with the class name.
class key_RequireClass : public resource_core::BaseMsgID {
public:
    explicit key_RequireClass(const std::string& className) : BaseMsgID("VEXTAL:class", "RequireClass", 1) {
        setArg(0, className);
    }
};

}  // namespace component_VEXTAL::catalog_class

namespace component_VEXTAL::catalog_datatypes {

// "VEXTAL:datatypes:ParseException" with the parser's text.
class key_ParseException : public resource_core::BaseMsgID {
public:
    explicit key_ParseException(const std::string& text) : BaseMsgID("VEXTAL:datatypes", "ParseException", 1) {
        setArg(0, text);
    }
};

}  // namespace component_VEXTAL::catalog_datatypes

namespace VEXTAL::graphics::chart {
using MessageComponent = ::chart::MessageComponent<"VEXTAL:graphics:chart">;
QVCHART_MESSAGE(ComplexNotSupported, 1);
QVCHART_MESSAGE(FailedToConvertToDouble, 1);
QVCHART_MESSAGE(MustBeVector, 1);
QVCHART_MESSAGE(NonScalarTableSubscript, 1);
QVCHART_MESSAGE(InvalidSubscriptForChannel, 2);
QVCHART_MESSAGE(MatrixToTableNotSupported, 2);
QVCHART_MESSAGE(TableToMatrixNotSupported, 2);
QVCHART_MESSAGE(InvalidSourceTable, 0);
}  // namespace VEXTAL::graphics::chart

namespace VEXTAL::string {
using MessageComponent = ::chart::MessageComponent<"VEXTAL:string">;
QVCHART_MESSAGE(MissingNotSupported, 0);
QVCHART_MESSAGE(MustBeStringScalarOrCharacterVector, 0);
}  // namespace VEXTAL::string

namespace chart {

[[noreturn]] void throwInvalidObjectHandle(const component_VEXTAL::catalog_gq::key_InvalidObjectHandle& key);
[[noreturn]] void throwBadInitialValue(const component_VEXTAL::catalog_gq::key_BadInitialValue& key);
[[noreturn]] void throwRequireClass(const component_VEXTAL::catalog_class::key_RequireClass& key);
[[noreturn]] void throwInvalidProperty(const component_VEXTAL::catalog_class::key_InvalidProperty& key);
[[noreturn]] void throwParseException(const component_VEXTAL::catalog_datatypes::key_ParseException& key);

}  // namespace chart
