// The errors of the data-source classes.
#include "chart/data/DataSourceMessages.h"

#include "host/util/utUtil.h"

namespace graphics::data {
namespace {

// The table's message for a subscript of no known form.
class InvalidVarSubscript : public resource_core::BaseMsgID {
  public:
    // The final 0 is the argument count: this message has no slots to fill, where VariableNotFound
    // passes 1 and sets slot 0.
    InvalidVarSubscript() : BaseMsgID("VEXTAL:table", "InvalidVarSubscript", 0) {}
};

[[noreturn]] void throwSimple(const char* identifier, const std::string& text) {
    throw Vantorium::System::SimpleException(identifier, text);
}

}  // namespace

void throwInvalidSubscriptType() {
    throw ::chart::MsgIdException<InvalidVarSubscript>(InvalidVarSubscript(), kInvalidSubscriptTypeId);
}

void throwSizeMismatch() {
    throwSimple("VEXTAL:graphics:data:SizeMismatch", "Data and Names do not match.");
}

void throwMissingName() {
    // A missing and an empty name share the identifier BadName, so a handler that matches
    // identifiers can tell them apart by the text alone.
    throwSimple("VEXTAL:graphics:data:BadName", "Names cannot contain missing values.");
}

void throwEmptyName() {
    throwSimple("VEXTAL:graphics:data:BadName", "Names cannot contain empty strings.");
}

void throwSizeCallFailed(std::uint64_t position) {
    // The position is printed as passed, with no shift between zero-based and one-based counting;
    // the caller passes the number the user should read.
    throwSimple("VEXTAL:graphics:data:SizeCallFailed",
                "Unable to compute size of variable at index " + std::to_string(position));
}

}  // namespace graphics::data
