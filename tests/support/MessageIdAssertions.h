// Checks that a call raises a message-ID exception with an exact identifier.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "host/foundation/Exception.h"
#include "host/interp/Interpreter.h"
#include "host/zq/Gateway.h"

namespace testing_support {

// The identifier of the message-ID exception that `fn` raises; "<none>" when it returns,
// "<other>" for any other exception.
template <class Fn>
std::string raisedIdentifier(Fn&& fn) {
    try {
        fn();
    } catch (const foundation::core::except::IMsgIDException& e) {
        return e.identifier();
    } catch (const host::UserError& e) {  // an error as the gateway hands it to the user
        return e.identifier();
    } catch (const Vantorium::QException::QExceptionEnvelope& e) {  // an error of the host language
        return e.identifier();
    } catch (...) {
        return "<other>";
    }
    return "<none>";
}

// The identifier of the message-ID exception that `fn` raises with its text arguments in
// brackets, "VEXTAL:gq:BadInitialValue(CData_I)"; as raisedIdentifier for anything else.
template <class Fn>
std::string raisedMessage(Fn&& fn) {
    try {
        fn();
    } catch (const foundation::core::except::IMsgIDException& e) {
        std::string texts;
        for (const auto& arg : e.message().args())
            if (const auto* text = std::get_if<std::string>(&arg))
                texts += (texts.empty() ? "" : ", ") + *text;
        return e.identifier() + "(" + texts + ")";
    } catch (...) {
        return raisedIdentifier([] { throw; });
    }
    return "<none>";
}

}  // namespace testing_support

#define EXPECT_MSGID(statement, id) \
    EXPECT_EQ(::testing_support::raisedIdentifier([&] { statement; }), std::string(id))
