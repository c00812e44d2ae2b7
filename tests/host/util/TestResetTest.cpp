// host::resetForTest: each host service that records or switches something is back at a fresh
// process's state after it, and a registration runs only while its owner lives.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "host/foundation/diag/Diagnostics.h"
#include "host/foundation/vrk/Detail.h"
#include "host/gqscene/MetaDataRegistry.h"
#include "host/gqscene/NonNumericConversion.h"
#include "host/gqutils/GQReference.h"
#include "host/gqutils/GQUtilsLibrary.h"
#include "host/gqutils/SetValueSwitches.h"
#include "host/gqutils/WebPropertySetCheck.h"
#include "host/guiobj/AsyncTask.h"
#include "host/interp/Interpreter.h"
#include "host/util/GraphicsState.h"
#include "host/util/TestReset.h"
#include "host/util/UiTimerHandler.h"
#include "host/util/utUtil.h"
#include "host/zq/Recorders.h"
#include "host/zq/matrix.h"

namespace {

TEST(TestReset, RunsRegistrationsInOrderWhileTheyLive) {
    // Declared before both registrations, whose functions hold it by reference, so it is destroyed
    // after them.
    std::vector<int> ran;
    host::TestReset first{[&] { ran.push_back(1); }};
    {
        // Lives only to the end of the block. The first reset runs both functions and appends 1,
        // 2; the second finds only the outer registration and appends 1, which gives 1, 2, 1.
        host::TestReset second{[&] { ran.push_back(2); }};
        host::resetForTest();
    }
    host::resetForTest();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 1}));
}

TEST(TestReset, PutsEveryHostServiceBackAtItsStart) {
    const tlox::COSInterned surface = tlox::internal::makeInterned("vextal.graphics.chart.primitive.Surface");
    // Outlives the whole loop, so when the last row finds no active context, that is due to the
    // reset and not to the context's destruction.
    host::Context context;
    // A row moves one service away from its start with change, and atStart tells after the reset
    // whether it is back. Some atStart functions call the service and so disturb it themselves;
    // the reset of the next row clears that.
    struct Row {
        const char* what;
        std::function<void()> change;
        std::function<bool()> atStart;
    };
    const Row rows[] = {
        {"class objects per context", [] { host::setTloxUsingVRK(false); },
         [] { return omGetTloxUsingVRK(); }},
        {"fatal checks", [] { host::setFatalChecksEnabled(false); },
         [] { return foundation::core::diag::fatalChecksEnabled(); }},
        {"sealed graphics classes",
         [] {
             // Sets the switch and also queries it, so both the setting and the query count need
             // the reset. The check reads the count first, because its own query could raise it.
             host::setSealGraphicsClasses(true);
             GraphicsState::gqSealGraphicsClasses();
         },
         [] { return host::sealQueries() == 0 && !GraphicsState::gqSealGraphicsClasses(); }},
        {"pending interrupt", [] { utInterruptState::RequestInterrupt(5); },
         [] { return !utInterruptState::IsInterruptPending() && utInterruptState::PollCount() == 0; }},
        {"recorders",
         [] {
             // One entry goes to each of the two recorders, as the check wants both empty.
             host::legacyErrors().record("VEXTAL:some:Error");
             utPrintf("text");
         },
         [] { return host::legacyErrors().size() == 0 && host::printed().size() == 0; }},
        {"gqutils counters", [] { QZInitialize_gqutils(); },
         [] { return host::gqutilsInitializeCalls() == 0; }},
        {"host-language functions",
         [] { host::defineHostFunction("f", [](int, zqArray**, int, zqArray* const*) {}); },
         [] {
             // An undefined function can only be noticed by calling it: the call must throw, and a
             // normal return means that the definition outlived the reset.
             try {
                 inCallFcn(0, nullptr, 0, nullptr, "f");
             } catch (const std::exception&) {
                 return true;  // undefined again
             }
             return false;
         }},
        {"metadata", [&] { gq::MetaDataRegistry::insertMetaData(surface, [](gq::MetaData&) {}); },
         [&] { return gq::MetaDataRegistry::providerCount(surface) == 0 && host::metaDataEvents().empty(); }},
        {"web property-set check",
         [] {
             // The replacement does nothing. If it were still in place after the reset, the call
             // in the check would leave no record and the expected size of 1 would not be reached.
             host::setCheckWebPropertySetSupportFunctor(
                 [](tlox::COSInterfacePtr, std::string, tlox::COSValue) {});
         },
         [] {
             gqutils::getCheckWebPropertySetSupportFunctor()(tlox::COSInterfacePtr(), "Name",
                                                             tlox::COSValue());
             return host::webPropertySetChecks().size() == 1;  // the host's own check records
         }},
        {"non-numeric conversion",
         [] {
             // The replacement claims success for any value, so a refusal of the text "a"
             // afterwards shows that it is gone.
             host::setMakeNumeric(
                 [](tlox::COSInterfacePtr, int, graphics::datatype::AnyData&) { return true; });
         },
         [] {
             // Declared before the data that is built from its pointer, so the array is destroyed
             // after it.
             matrix::unique_array text(zqCreateString("a"));
             graphics::datatype::AnyData data(text.get());
             return !gq_nonnum_utils::makeNumeric(tlox::COSInterfacePtr(), 0, data);
         }},
        {"abort-set switch", [] { host::setAbortSet(true); },
         [] { return !gqutils::GQReference::getAbortSet(); }},
        {"timer handlers made", [] { cduTimerHandler handler; },
         [] { return host::timerHandlersMade() == 0; }},
        {"task service", [] { gui_objects::asynctask::setSynchronous(true); },
         [] { return !gui_objects::asynctask::isSynchronous(); }},
        {"current context", [&] { context.makeCurrent(); },
         [] { return !foundation::vrk::Detail::isRequiredContextActive(); }},
    };
    // The rows share one process and run in order, each starting from the state that the reset and
    // the check of the row before have left.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        row.change();
        host::resetForTest();
        // An expectation and not an assertion, so that one service that fails to return does not
        // hide the rows after it.
        EXPECT_TRUE(row.atStart());
    }
}

}  // namespace
