// The errors of the data-source classes: the subscript messages of the catalog and the fixed
// English texts of the data and name checks. All are raised at once, without the legacy path.
#pragma once

#include <cstdint>
#include <string>

#include "chart/framework/MessageIdErrors.h"

namespace VEXTAL::gq::shaped_arrays {
using MessageComponent = ::chart::MessageComponent<"VEXTAL:gq:shaped_arrays">;
QVCHART_MESSAGE(IndexVectorType, 0);
}  // namespace VEXTAL::gq::shaped_arrays

namespace VEXTAL::graphics::chart {
using MessageComponent = ::chart::MessageComponent<"VEXTAL:graphics:chart">;
QVCHART_MESSAGE(InvalidSubscriptValue, 0);
QVCHART_MESSAGE(SubscriptOutOfBounds, 0);

// "VEXTAL:graphics:chart:VariableNotFound" with the name, kept as UTF-16 text.
class VariableNotFound : public resource_core::BaseMsgID {
  public:
    explicit VariableNotFound(std::u16string name)
        : BaseMsgID(MessageComponent::text, "VariableNotFound", 1) {
        setArg(0, std::move(name));
    }
};
}  // namespace VEXTAL::graphics::chart

namespace graphics::data {

// The identifier under which an invalid subscript type is reported; its text is the table
// message "VEXTAL:table:InvalidVarSubscript".
inline constexpr const char* kInvalidSubscriptTypeId = "VEXTAL:graphics:chart:InvalidSubscriptType";

[[noreturn]] void throwInvalidSubscriptType();
[[noreturn]] void throwSizeMismatch();
[[noreturn]] void throwMissingName();
[[noreturn]] void throwEmptyName();
[[noreturn]] void throwSizeCallFailed(std::uint64_t position);

}  // namespace graphics::data
