// Host services that property infos call on their way: the web get check, the user-interface
// timer handler, the UDD converter and the external form of saved arrays, and the switch that
// makes the text parser fail.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "host/gqutils/UDDConverter.h"
#include "host/gqutils/WebPropertySetCheck.h"
#include "host/guiobj/ConvertFromString.h"
#include "host/tlox/ObjectManager.h"
#include "host/util/UiTimerHandler.h"
#include "host/zq/matrix.h"

namespace {

// These tests have no fixture, and the records, functor, counter and switch they use live in the
// host beyond a single test. Each test therefore empties or resets what it is about to count, and
// puts back the functor or switch it changed. Between those steps it calls a service and checks
// the result or the record it left.
TEST(PropertyRoadServices, TheWebGetCheckRecordsByDefaultAndCanBeReplaced) {
    host::webPropertyGetChecks().clear();
    gqutils::getCheckWebPropertyGetSupportFunctor()(tlox::COSInterfacePtr(), "CDataMapping", tlox::COSValue());
    EXPECT_EQ(host::webPropertyGetChecks().items(), std::vector<std::string>{"CDataMapping"});
    // The replacement runs instead of the recorder, and what it throws reaches the caller.
    host::setCheckWebPropertyGetSupportFunctor(
        [](tlox::COSInterfacePtr, std::string, tlox::COSValue) { throw std::runtime_error("not on the web"); });
    EXPECT_THROW(gqutils::getCheckWebPropertyGetSupportFunctor()(tlox::COSInterfacePtr(), "X", tlox::COSValue()),
                 std::runtime_error);
    // An empty functor is installed as it is and does not bring the default back, so calling it
    // throws.
    host::setCheckWebPropertyGetSupportFunctor({});
    EXPECT_THROW(gqutils::getCheckWebPropertyGetSupportFunctor()(tlox::COSInterfacePtr(), "X", tlox::COSValue()),
                 std::bad_function_call);
    // Restores the recording default; otherwise later users in this process would meet the empty
    // functor.
    host::resetCheckWebPropertyGetSupportFunctor();
    EXPECT_EQ(host::webPropertySetChecks().size(), 0u);  // the set check is another one
}

TEST(PropertyRoadServices, TimerHandlersAreCountedWhileTheyLive) {
    host::resetTimerHandlerCount();
    {
        const cduTimerHandler scope;
        EXPECT_EQ(host::liveTimerHandlers(), 1);
    }
    EXPECT_EQ(host::liveTimerHandlers(), 0);
    // The total made does not fall when a handler ends, unlike the live count.
    EXPECT_EQ(host::timerHandlersMade(), 1);
}

TEST(PropertyRoadServices, WithoutUDDObjectsEveryArrayComesBackAsItWas) {
    host::uddConversions().clear();
    host::externalFormConversions().clear();
    const matrix::unique_array a(zqCreateDoubleScalar(1));
    // The same pointer comes back, not a copy, so the result must not be given a second owner.
    EXPECT_EQ(gqutils::UDDConverter::convertUDDToHandles(a.get()), a.get());
    EXPECT_EQ(gqutils::UDDConverter::replaceUDDHandles(a.get()), a.get());
    tloxConvertArrayToExternalInPlace(a.get(), false);
    EXPECT_EQ(zqGetScalar(a.get()), 1.0);
    // Only the two converter calls count here; the external form has a record of its own.
    ASSERT_EQ(host::uddConversions().size(), 2u);
    EXPECT_EQ(host::uddConversions().items()[1].operation, "replaceUDDHandles");
    EXPECT_EQ(host::externalFormConversions().items(), std::vector<const zqArray*>{a.get()});
}

TEST(PropertyRoadServices, TheTextParserFailsEveryTextWhileTold) {
    namespace parse = gui_objects::convert_from_string_utils;
    EXPECT_EQ(parse::parse_array_dimensions("[1 2]").columns, 2u);
    host::setTextParsingFails(true);
    EXPECT_THROW(parse::parse_array_dimensions("[1 2]"), parse::ParseException);
    EXPECT_THROW(parse::parse_matrix(1, 2, zqDOUBLE_CLASS, "[1 2]"), parse::ParseException);
    // The switch stays on until it is turned off, so it must be reset before the parse below and
    // for later tests.
    host::setTextParsingFails(false);
    // The caller supplies the dimensions, here one row and the two columns found above, and owns
    // the resulting array.
    const matrix::unique_array m(parse::parse_matrix(1, 2, zqDOUBLE_CLASS, "[1 2]"));
    EXPECT_EQ(zqGetN(m.get()), 2u);
}

}  // namespace
