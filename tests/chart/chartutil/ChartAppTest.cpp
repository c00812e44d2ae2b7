// Library entry points: the registration count per context, the one-time package step, the
// metadata entries, and unmatched termination.
#include "chart/chartutil/ChartApp.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "chart/framework/HostArrayRoutines.h"
#include "host/foundation/diag/Diagnostics.h"
#include "host/gqscene/MetaDataRegistry.h"
#include "host/tlox/COSPackage.h"
#include "host/tlox/ScriptClass.h"
#include "host/gqutils/GQUtilsLibrary.h"
#include "tests/support/ContextFixture.h"

namespace {

constexpr const char* kLine = "vextal.graphics.chart.primitive.Line";
constexpr const char* kSurface = "vextal.graphics.chart.primitive.Surface";

// Counts the providers held for one class name, so an insert raises the answer by one and a
// removal lowers it by one.
int metaDataCount(const char* name) { return gq::MetaDataRegistry::providerCount(chart::internName(name)); }

// The package is looked up afresh on each call, so the answer follows the context that is current
// at that moment. Callers here use the result unchecked, so they must have run
// QZInitialize_libqvchart first.
tlox::COSPackage* dataPackage() { return tlox::COSPackage::getNamespace(chart::internName("vextal.graphics.data")); }

// The short names of the classes added to the data package, with their further arguments.
std::vector<std::string> dataClassAdditions() {
    // The host's record covers additions to other packages as well, so it is filtered by package.
    // An entry with the short name AbstractDataSource and the numbers 0 and 2 becomes
    // "AbstractDataSource 0 2", which lets a test compare name, numbers and order in one vector.
    std::vector<std::string> out;
    for (const auto& a : host::classInfoAdditions().items())
        if (a.package == "vextal.graphics.data")
            out.push_back(a.shortName + " " + std::to_string(a.first) + " " + std::to_string(a.second));
    return out;
}

// Takes the log's size from before the step under test and returns what was recorded after it:
// with `from` 5 and a log of 9, the last four events. A `from` beyond the log's size would make an
// invalid range.
std::vector<host::MetaDataEvent> eventsSince(std::size_t from) {
    auto all = host::metaDataEvents();
    return {all.begin() + static_cast<std::ptrdiff_t>(from), all.end()};
}

using ChartApp = testing_support::ContextTest;

TEST_F(ChartApp, InitialiseThenTerminateInAFreshContext) {
    // The size is noted first so that events already in the log are left out of the comparison
    // below.
    const std::size_t events = host::metaDataEvents().size();
    QZInitialize_libqvchart();
    EXPECT_EQ(chart::getRegInit().count, 1);
    EXPECT_TRUE(chart::getRegInit().registered);
    EXPECT_EQ(host::gqutilsInitializeCalls(), 1);
    ASSERT_NE(tlox::COSPackage::getNamespace(chart::internName("vextal.graphics.data")), nullptr);
    EXPECT_NE(tlox::COSPackage::getNamespace(chart::internName("vextal.graphics.chart")), nullptr);
    EXPECT_EQ(metaDataCount(kLine), 1);
    const auto metaData = gq::MetaDataRegistry::getMetaData(chart::internName(kSurface));
    // The size has to be asserted, not just expected, because the next lines index the first
    // entry.
    ASSERT_EQ(metaData.size(), 1u);
    EXPECT_EQ(metaData[0].first, "isDataAnnotatable");
    // boost::get throws if the variant holds another type, so this checks the type of the value
    // along with the value.
    EXPECT_EQ(boost::get<bool>(metaData[0].second), true);

    // This call takes the count from 1 to 0, and gqutils is shut down on that step; the next test
    // shows that a terminate leaving the count at 1 does not do so.
    QZTerminate_libqvchart();
    EXPECT_EQ(chart::getRegInit().count, 0);
    EXPECT_EQ(host::gqutilsTerminateCalls(), 1);
    EXPECT_EQ(metaDataCount(kLine), 0);
    EXPECT_EQ(metaDataCount(kSurface), 0);
    // Two inserts are followed by two removals, Line ahead of Surface when inserting and Surface
    // last when removing.
    const auto seen = eventsSince(events);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].className, kLine);
    EXPECT_TRUE(seen[0].inserted);
    EXPECT_EQ(seen[1].className, kSurface);
    EXPECT_FALSE(seen[2].inserted);
    EXPECT_EQ(seen[3].className, kSurface);
}

// The count goes 1, 2, 1. Initialising gqutils and inserting metadata happen on both initialises,
// the packages are registered on the first alone, and gqutils is not terminated because the count
// never reaches zero.
TEST_F(ChartApp, TwoInitialisesOneTerminate) {
    QZInitialize_libqvchart();
    QZInitialize_libqvchart();
    QZTerminate_libqvchart();
    EXPECT_EQ(chart::getRegInit().count, 1);
    EXPECT_EQ(host::gqutilsInitializeCalls(), 2);
    EXPECT_EQ(host::gqutilsTerminateCalls(), 0);
    EXPECT_EQ(host::namespaceRegistrations("vextal.graphics.data"), 1);
    EXPECT_EQ(host::namespaceRegistrations("vextal.graphics.chart"), 1);
    EXPECT_EQ(metaDataCount(kLine), 1);  // two inserts, one removal
}

TEST_F(ChartApp, ReinitialiseRepeatsOnlyCountGqutilsAndMetadata) {
    QZInitialize_libqvchart();
    QZTerminate_libqvchart();
    QZInitialize_libqvchart();
    EXPECT_EQ(chart::getRegInit().count, 1);
    EXPECT_EQ(host::gqutilsInitializeCalls(), 2);
    // Still one registration: the terminate in between brought the count to zero but did not make
    // the package step due again.
    EXPECT_EQ(host::namespaceRegistrations("vextal.graphics.data"), 1);
    EXPECT_EQ(metaDataCount(kSurface), 1);
}

TEST_F(ChartApp, DataPackageAlreadyRegisteredIsKept) {
    // The package has to exist before the library initialises, so that the library meets it rather
    // than makes it. This call is itself the one registration counted below.
    tlox::COSPackage* existing = tlox::COSPackage::registerNamespace(chart::internName("vextal.graphics.data"), nullptr, nullptr);
    QZInitialize_libqvchart();
    EXPECT_EQ(tlox::COSPackage::getNamespace(chart::internName("vextal.graphics.data")), existing);
    EXPECT_EQ(host::namespaceRegistrations("vextal.graphics.data"), 1);
}

TEST_F(ChartApp, DataPackageGainsBothClassesOnce) {
    QZInitialize_libqvchart();
    QZInitialize_libqvchart();
    // Comparing whole vectors fixes the order of the classes and shows that the second initialise
    // added no duplicate.
    EXPECT_EQ(dataPackage()->classNames(),
              (std::vector<std::string>{"AbstractDataSource", "AbstractNonNumericConverter"}));
    EXPECT_EQ(dataClassAdditions(),
              (std::vector<std::string>{"AbstractDataSource 0 2", "AbstractNonNumericConverter 0 2"}));
}

// One starting state of the data package. The label becomes part of the test's name, so it must be
// unique and made of letters, digits or underscores; `added` uses the text form of
// dataClassAdditions.
struct HeldClassesCase {
    const char* label;
    std::vector<std::string> heldByTheHost;
    std::vector<std::string> added;
};

class ChartAppHeldClasses : public ChartApp, public ::testing::WithParamInterface<HeldClassesCase> {};

// A class the package holds already (for example one the host registered) is kept as it is.
TEST_P(ChartAppHeldClasses, OnlyMissingDataClassesAreAdded) {
    // The pointers are kept so that the classes can be compared by identity afterwards: a
    // replacement with the same name would fail.
    std::vector<tlox::COSClass*> held;
    for (const std::string& name : GetParam().heldByTheHost)
        held.push_back(host::defineScriptClass({"vextal.graphics.data", name, {}, {}, {}}));
    QZInitialize_libqvchart();
    EXPECT_EQ(dataClassAdditions(), GetParam().added);
    for (tlox::COSClass* cls : held)
        EXPECT_EQ(tlox::COSClassPtrHelper::getObject(dataPackage()->findClass(cls->getShortName(), 0)), cls);
    // Held and added classes come to two in both cases: 2 + 0 for Both, 1 + 1 for SourceOnly.
    EXPECT_EQ(dataPackage()->classNames().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChartAppHeldClasses,
    ::testing::Values(HeldClassesCase{"Both", {"AbstractDataSource", "AbstractNonNumericConverter"}, {}},
                      HeldClassesCase{"SourceOnly", {"AbstractDataSource"}, {"AbstractNonNumericConverter 0 2"}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(ChartApp, DataPackageTexts) {
    QZInitialize_libqvchart();
    tlox::COSPackage* data = tlox::COSPackage::getNamespace(chart::internName("vextal.graphics.data"));
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->getDescription(), "The data namespace");
    EXPECT_EQ(data->getDetails(), "No details");
}

// One way of keeping class objects, with what the second context should then see after its first
// initialise.
struct ContextsCase {
    bool perContext;
    int dataRegistrationsInSecond;
    std::size_t dataClassAdditionsInSecond;
};

// Based on the plain parameterised fixture, since the test makes both of its contexts itself,
// after it has chosen the mode.
class ChartAppContexts : public ::testing::TestWithParam<ContextsCase> {};

TEST_P(ChartAppContexts, EachContextCountsOnItsOwn) {
    host::setTloxUsingVRK(GetParam().perContext);
    host::Context first, second;
    first.makeCurrent();
    QZInitialize_libqvchart();
    QZInitialize_libqvchart();
    second.makeCurrent();
    // Taken after the first context's two initialises, so the difference further down is what the
    // second context's single initialise adds.
    const std::size_t additionsBefore = dataClassAdditions().size();
    // The second context has a record of its own that starts empty, although the first one's count
    // is already 2.
    EXPECT_EQ(chart::getRegInit().count, 0);
    EXPECT_FALSE(chart::getRegInit().registered);
    QZInitialize_libqvchart();
    EXPECT_EQ(chart::getRegInit().count, 1);
    EXPECT_TRUE(chart::getRegInit().registered);
    // With per-context class objects the second context registers its packages again; with
    // process-wide ones it finds them.
    EXPECT_EQ(host::namespaceRegistrations("vextal.graphics.data"), GetParam().dataRegistrationsInSecond);
    // The data-package step runs for the second context's record; process-wide, it finds both
    // classes present.
    EXPECT_EQ(dataClassAdditions().size() - additionsBefore, GetParam().dataClassAdditionsInSecond);
    EXPECT_EQ(dataPackage()->classNames(),
              (std::vector<std::string>{"AbstractDataSource", "AbstractNonNumericConverter"}));
    first.makeCurrent();
    // Initialising in the second context has left the first one's count alone.
    EXPECT_EQ(chart::getRegInit().count, 2);
}

// The registration count is 1 in both rows; what tells the modes apart is the additions, two
// classes against none.
INSTANTIATE_TEST_SUITE_P(ClassObjects, ChartAppContexts,
                         ::testing::Values(ContextsCase{true, 1, 2}, ContextsCase{false, 1, 0}),
                         [](const auto& info) { return info.param.perContext ? "PerContext" : "ProcessWide"; });

// The entry points need a current context: without one they raise, and what they made for the
// missing context's record is freed (the leak check of the sanitizer run sees the rest).
TEST(ChartAppWithoutContext, EntryPointsRaiseAndKeepNothing) {
    // An earlier test in the same process may have left a context current, so it is cleared
    // explicitly.
    host::Context::clearCurrent();
    EXPECT_THROW(QZInitialize_libqvchart(), std::logic_error);
    EXPECT_THROW(QZTerminate_libqvchart(), std::logic_error);
    // The raise comes before gqutils is initialised, so there is nothing of it to undo.
    EXPECT_EQ(host::gqutilsInitializeCalls(), 0);
}

// With the count at zero a terminate has nothing to match. The check reports it, gqutils is not
// terminated, and the count reads zero afterwards.
TEST_F(ChartApp, UnmatchedTerminateReportsAndKeepsCountAtZero) {
    const std::size_t events = host::metaDataEvents().size();
    QZTerminate_libqvchart();
    EXPECT_EQ(chart::getRegInit().count, 0);
    EXPECT_EQ(host::gqutilsTerminateCalls(), 0);
    const auto checks = host::failedChecks().items();
    ASSERT_EQ(checks.size(), 1u);
    // Condition, source, position and function text are compared literally, so a change to that
    // check in the library has to be carried over here.
    EXPECT_EQ(checks[0].condition, "getRegInit().count >= 0");
    EXPECT_EQ(checks[0].source, "chart/chartutil/ChartApp");
    EXPECT_EQ(checks[0].line, 125);
    EXPECT_EQ(checks[0].function, "void __cdecl QZTerminate_libqvchart(void)");
    EXPECT_EQ(eventsSince(events).size(), 2u);  // both removals still happen

    // A later initialise starts from zero again.
    QZInitialize_libqvchart();
    // Had the count been left at -1, this initialise would have brought it to 0 instead of 1.
    EXPECT_EQ(chart::getRegInit().count, 1);
}

// Holding the count at zero does not depend on the check: with fatal checks off nothing is
// recorded, and two terminates in a row still leave 0 rather than -2.
TEST_F(ChartApp, UnmatchedTerminateWithFatalChecksOffStaysAtZero) {
    host::setFatalChecksEnabled(false);
    QZTerminate_libqvchart();
    QZTerminate_libqvchart();
    EXPECT_EQ(chart::getRegInit().count, 0);
    EXPECT_EQ(host::failedChecks().size(), 0u);
    EXPECT_EQ(host::gqutilsTerminateCalls(), 0);
}

// One output slot starts as a made-up non-null address and the other as null, so writing null or a
// real array into either would show in at least one of them. The address is only compared, never
// dereferenced.
TEST(ChartAppBuiltin, Chart2InitLeavesOutputsUntouched) {
    zqArray* sentinel = reinterpret_cast<zqArray*>(0x1);
    zqArray* outputs[2] = {sentinel, nullptr};
    const zqArray* inputs[1] = {nullptr};
    chart2Init(2, outputs, 1, inputs);
    EXPECT_EQ(outputs[0], sentinel);
    EXPECT_EQ(outputs[1], nullptr);
}

}  // namespace
