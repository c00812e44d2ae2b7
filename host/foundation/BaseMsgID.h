// The host's message key: a catalog component, a key and the message's arguments.
#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace resource_core {

// One message argument: a number, a narrow text or a UTF-16 text (alternatives 0, 1, 2).
using MsgArg = std::variant<double, std::string, std::u16string>;

class BaseMsgID {
public:
    // Creates `argCount` arguments, each the double 0, for the message class to overwrite.
    BaseMsgID(std::string component, std::string key, std::size_t argCount = 0)
        : args_(argCount, MsgArg(0.0)), component_(std::move(component)), key_(std::move(key)) {}

    const std::vector<MsgArg>& args() const { return args_; }
    const std::string& component() const { return component_; }
    const std::string& key() const { return key_; }

    // "<component>:<key>", e.g. "VEXTAL:contour:InvalidLevel".
    std::string identifier() const { return component_ + ":" + key_; }

protected:
    void setArg(std::size_t i, MsgArg value) { args_.at(i) = std::move(value); }

private:
    std::vector<MsgArg> args_;
    std::string component_;
    std::string key_;
};

}  // namespace resource_core
