// Message-ID exceptions: identifiers, arguments, copies, the two raise forms and warnings.
#include "chart/framework/SharedMessages.h"

#include <gtest/gtest.h>

#include "host/zq/Recorders.h"

namespace {

using chart::MsgIdException;

// Follows a message object from its construction with arguments into an exception, through a copy,
// and out of the raise functions or a warning. The identifier is the component and the key joined
// by a colon. Raises and warnings also leave entries in recorders that outlive a test, so the
// tests that count entries clear the recorder first.
TEST(MessageIdErrors, IdentifierAndArgumentsOfAMessage) {
    const MsgIdException<VEXTAL::graphics::chart::MustBeVector> e(VEXTAL::graphics::chart::MustBeVector("XData"));
    EXPECT_EQ(e.identifier(), "VEXTAL:graphics:chart:MustBeVector");
    ASSERT_EQ(e.message().args().size(), 1u);
    EXPECT_EQ(e.message().args()[0].index(), 1u);  // text arguments are narrow strings
    EXPECT_EQ(std::get<std::string>(e.message().args()[0]), "XData");
    EXPECT_TRUE(VEXTAL::graphics::chart::InvalidSourceTable().args().empty());

    const MsgIdException<VEXTAL::graphics::chart::InvalidSubscriptForChannel> two(
        VEXTAL::graphics::chart::InvalidSubscriptForChannel("first", "second"));
    // Arguments keep the order in which the message was constructed, so index 1 is the second one.
    EXPECT_EQ(std::get<std::string>(two.message().args()[1]), "second");
}

TEST(MessageIdErrors, CopyKeepsIdentifierAndArguments) {
    const MsgIdException<VEXTAL::graphics::chart::MustBeVector> e(VEXTAL::graphics::chart::MustBeVector("YData"));
    const MsgIdException<VEXTAL::graphics::chart::MustBeVector> copy(e);
    EXPECT_EQ(copy.identifier(), e.identifier());
    EXPECT_EQ(copy.message().args(), e.message().args());
    EXPECT_EQ(copy.message().component(), "VEXTAL:graphics:chart");
    EXPECT_EQ(copy.message().key(), "MustBeVector");
}

TEST(MessageIdErrors, LegacyRaiseCallsTheLegacyPathOnceDirectRaiseNever) {
    host::legacyErrors().clear();
    EXPECT_THROW(chart::throwInvalidObjectHandle({}), foundation::core::except::IMsgIDException);
    ASSERT_EQ(host::legacyErrors().size(), 1u);
    EXPECT_EQ(host::legacyErrors().items()[0], "VEXTAL:gq:InvalidObjectHandle");

    // Drops the entry left by the first raise; otherwise the zero below could not show that the
    // direct form bypasses the legacy path.
    host::legacyErrors().clear();
    EXPECT_THROW(chart::throwDirect(VEXTAL::string::MissingNotSupported()), foundation::core::except::IMsgIDException);
    EXPECT_EQ(host::legacyErrors().size(), 0u);
}

TEST(MessageIdErrors, ThrownExceptionCarriesTheMessage) {
    try {
        chart::throwBadInitialValue(component_VEXTAL::catalog_gq::key_BadInitialValue("XDataSource_I"));
        // Reached only if the call returns, which would otherwise let the test pass without
        // checking anything.
        FAIL();
    } catch (const foundation::core::except::IMsgIDException& e) {
        EXPECT_EQ(e.identifier(), "VEXTAL:gq:BadInitialValue");
        EXPECT_EQ(e.message().key(), "BadInitialValue");
        EXPECT_EQ(std::get<std::string>(e.message().args().at(0)), "XDataSource_I");
    }
}

TEST(MessageIdErrors, WarningIsRecordedWithItsIdentifierAndTheCallerGoesOn) {
    host::warnings().clear();
    chart::warn(VEXTAL::graphics::chart::MustBeVector("ZData"));
    // Getting here at all shows that a warning does not throw. The size is asserted first because
    // the next line reads entry 0.
    ASSERT_EQ(host::warnings().size(), 1u);
    EXPECT_EQ(host::warnings().items()[0].identifier(), "VEXTAL:graphics:chart:MustBeVector");
}

}  // namespace
