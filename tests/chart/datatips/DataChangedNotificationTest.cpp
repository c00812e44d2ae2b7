// The DataChanged notice: sent once through the hidden method, from the behaviour helper's
// "StateChanged", never for an object that is gone or invalid, and not through a listener that
// was replaced with its implementation.
#include <gtest/gtest.h>

#include "chart/datatips/DataAnnotatableImpl.h"
#include "host/zq/zqErrors.h"
#include "tests/chart/mixins/DataAnnotatable/DataAnnotatableFixture.h"

namespace testing_support {
namespace {

// Adds the two steps that the helper tests share: getting hold of the helper behind a chart, and
// letting that helper announce a change.
class DataChangedNotice : public DataAnnotatableFixture {
  protected:
    // The helper object that the chart's implementation made for its first helper query.
    tlox::COSInterfacePtr helperOf(const tlox::COSInterfacePtr& chart) {
        // The helper comes into being with the first query that needs one, so a query is run
        // before it is read. The caller must have set a helper class and a nonempty behaviour
        // beforehand. The returned reference is counted and outlives the local arrays.
        const Owned obj = self(chart);
        const Owned position = pair(1, 2);
        invoke(annotatableClass, "getNearestPoint", 1, {obj.get(), position.get()});
        return omGetArrayElement(lib(chart).getOrCreateDataAnnotatableImpl()->getBehaviorHelper().get(), 0);
    }
    static void stateChanged(const tlox::COSInterfacePtr& helper) {
        static_cast<tlox::COSObject*>(helper.get())
            ->notify(makeInterned("StateChanged"), COSGetPublicClient(), nullptr);
    }
};

TEST_F(DataChangedNotice, TheHiddenMethodSendsOneDataChangedWithAnnotationDataEvenWithoutAnImplementation) {
    // A host instance that never ran Setup holds no implementation yet.
    const tlox::COSInterfacePtr chart = tlox::createObject(chartClass({}));
    Heard heard;
    listen(chart, heard);
    const Owned obj = self(chart);
    invoke(annotatableClass, "sendDataChangedEvent", 0, {obj.get()});
    EXPECT_EQ(heard.count, 1);
    EXPECT_TRUE(heard.annotationData);
    EXPECT_EQ(heard.name, "DataChanged");
    EXPECT_EQ(heard.source, chart);

    // With an argument beyond the object no notice goes out and the count stays at one.
    const Owned extra = scalar(1);
    invoke(annotatableClass, "sendDataChangedEvent", 0, {obj.get(), extra.get()});
    EXPECT_EQ(heard.count, 1);
}

TEST_F(DataChangedNotice, AGoneOrInvalidObjectSendsNothing) {
    const tlox::COSInterfacePtr chart = make(chartClass({}));
    Heard heard;
    listen(chart, heard);
    auto* host = static_cast<tlox::COSObject*>(chart.get());
    // An object that is being loaded counts as invalid. The flag is taken back right after the
    // call so that the object is released in its normal state.
    host->setBeingLoaded(true);
    lib(chart).sendDataChangedEvent();
    host->setBeingLoaded(false);
    // An empty pointer stands for the object that is gone, and the call has to return quietly.
    graphics::chart::interaction::notifyDataChanged(tlox::COSInterfacePtr());
    EXPECT_EQ(heard.count, 0);
}

TEST_F(DataChangedNotice, StateChangedOfTheHelperSendsOneDataChangedFromTheChart) {
    helperClass([] { return zqCreateLogicalScalar(true); });
    behavior.behavior = scalar(7);
    const tlox::COSInterfacePtr chart = make(chartClass({}));
    const tlox::COSInterfacePtr helper = helperOf(chart);
    // The helper is dereferenced when it notifies, so the test must stop here without one.
    ASSERT_TRUE(helper);
    // Listening starts after the helper exists, so the count covers the StateChanged below and
    // nothing that the query did.
    Heard heard;
    listen(chart, heard);
    stateChanged(helper);
    EXPECT_EQ(heard.count, 1);
    EXPECT_TRUE(heard.annotationData);
    EXPECT_EQ(heard.name, "DataChanged");
    EXPECT_EQ(heard.source, chart);
}

TEST_F(DataChangedNotice, AReplacedImplementationNoLongerListensToItsHelper) {
    helperClass([] { return zqCreateLogicalScalar(true); });
    behavior.behavior = scalar(7);
    const tlox::COSInterfacePtr chart = make(chartClass({}));
    // This reference keeps the old helper alive across the replacement. It can still notify, so a
    // count of zero shows that the listening ended and not merely that the helper died.
    const tlox::COSInterfacePtr helper = helperOf(chart);
    Heard heard;
    listen(chart, heard);
    // Makes a new implementation in place of the one whose helper was fetched above.
    lib(chart).createDataAnnotatableImpl();
    stateChanged(helper);
    EXPECT_EQ(heard.count, 0);
}

TEST_F(DataChangedNotice, AListenerErrorReachesTheSender) {
    const tlox::COSInterfacePtr chart = make(chartClass({}));
    static_cast<tlox::COSObject*>(chart.get())
        ->addListener(makeInterned("DataChanged"),
                      [](tlox::COSInterface*, tlox::COSInterned, tlox::COSEventData*) {
                          zq::raise("VEXTAL:demo", "ListenerFailed");
                      });
    // The error crosses the host's notification and the sending method and arrives with its
    // identifier unchanged.
    EXPECT_MSGID(lib(chart).sendDataChangedEvent(), "VEXTAL:demo:ListenerFailed");
}

}  // namespace
}  // namespace testing_support
