// The six message keys of the data-tip annotation ("VEXTAL:specgraph:chartMixin:DataAnnotatable:
// <key>"), their makers and their throwers.
#pragma once

#include "chart/framework/MessageIdErrors.h"

namespace VEXTAL::specgraph::chartMixin::DataAnnotatable {
using MessageComponent = ::chart::MessageComponent<"VEXTAL:specgraph:chartMixin:DataAnnotatable">;
QVCHART_MESSAGE(InvalidIndex, 0);
QVCHART_MESSAGE(InvalidPixelPosition, 0);
QVCHART_MESSAGE(InvalidPositionPolygon, 0);
QVCHART_MESSAGE(InvalidDirection, 0);
// The one argument names the do-method that no class overrides.
QVCHART_MESSAGE(MethodNotImplemented, 1);
QVCHART_MESSAGE(InvalidBehaviorHelper, 0);
}  // namespace VEXTAL::specgraph::chartMixin::DataAnnotatable

namespace graphics::chart::interaction {

namespace datatip_messages = ::VEXTAL::specgraph::chartMixin::DataAnnotatable;

datatip_messages::InvalidIndex makeInvalidIndexMessage();
datatip_messages::InvalidPixelPosition makeInvalidPixelPositionMessage();
datatip_messages::InvalidPositionPolygon makeInvalidPositionPolygonMessage();
datatip_messages::InvalidDirection makeInvalidDirectionMessage();
datatip_messages::MethodNotImplemented makeMethodNotImplementedMessage(const char* doMethodName);
datatip_messages::InvalidBehaviorHelper makeInvalidBehaviorHelperMessage();

// The argument-check errors pass the host's legacy error path before they are thrown.
[[noreturn]] void throwInvalidIndex(const datatip_messages::InvalidIndex& key);
[[noreturn]] void throwInvalidPixelPosition(const datatip_messages::InvalidPixelPosition& key);
[[noreturn]] void throwInvalidPositionPolygon(const datatip_messages::InvalidPositionPolygon& key);
[[noreturn]] void throwInvalidDirection(const datatip_messages::InvalidDirection& key);

// The errors of the query road itself are thrown directly, without the legacy error path.
[[noreturn]] void throwMethodNotImplemented(const char* doMethodName);
[[noreturn]] void throwInvalidBehaviorHelper();

}  // namespace graphics::chart::interaction
