// Test helpers that check an error's type and message identifier in one place.
#pragma once

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "host/foundation/Exception.h"
#include "host/zq/Gateway.h"

namespace testing_support {

// Runs `body` and answers the identifier of the message-ID exception it raised ("" if none).
inline std::string raisedIdentifier(const std::function<void()>& body) {
    try {
        body();
    } catch (const foundation::core::except::IMsgIDException& e) {
        return e.identifier();
    } catch (const host::UserError& e) {
        return e.identifier();
    }
    return "";
}

}  // namespace testing_support

#define EXPECT_RAISES_ID(statement, id) \
    EXPECT_EQ(::testing_support::raisedIdentifier([&] { statement; }), std::string(id))
