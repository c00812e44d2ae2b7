// Checks that a call raises a message-ID exception with an exact identifier.
#pragma once

#include <gtest/gtest.h>

#include <string>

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

}  // namespace testing_support

#define EXPECT_MSGID(statement, id) \
    EXPECT_EQ(::testing_support::raisedIdentifier([&] { statement; }), std::string(id))
