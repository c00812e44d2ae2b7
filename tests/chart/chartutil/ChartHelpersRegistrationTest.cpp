// ChartHelpers through the library's entry points: registered per context when class objects
// live per context, once for the process otherwise.
#include <gtest/gtest.h>

#include "chart/chartutil/ChartApp.h"
#include "chart/chartutil/ChartHelpers.h"
#include "tests/support/HostFixture.h"

namespace testing_support {
namespace {

using tlox::internal::makeInterned;

tlox::COSClass* helpersClass() {
    return tlox::findClassByName(makeInterned("vextal.graphics.chart.internal.ChartHelpers"));
}

TEST(ChartHelpersRegistration, PerContext) {
    ThrowingAsserts asserts;
    host::setTloxUsingVRK(true);
    host::Context first;
    first.makeCurrent();
    QZInitialize_libqvchart();
    tlox::COSClass* cls = helpersClass();
    ASSERT_NE(cls, nullptr);
    // The typed lookup and the lookup by name must agree on one class object.
    EXPECT_EQ(chart::framework::getClassInstance<graphics::chart::internal::ChartHelpers>(), cls);
    {
        host::Context second;
        second.makeCurrent();
        // A new context finds no class until it has initialised the library itself, even though
        // the first still holds its own.
        EXPECT_EQ(helpersClass(), nullptr);
        QZInitialize_libqvchart();
        ASSERT_NE(helpersClass(), nullptr);
        // Both class objects are alive here, so differing addresses do mean two objects.
        EXPECT_NE(helpersClass(), cls);
        QZTerminate_libqvchart();
    }
    // The first context must be current again before the lookup and the terminate, since both work
    // on the current context.
    first.makeCurrent();
    EXPECT_EQ(helpersClass(), cls);
    QZTerminate_libqvchart();
}

TEST(ChartHelpersRegistration, ProcessWide) {
    ThrowingAsserts asserts;
    host::setTloxUsingVRK(false);
    host::Context first;
    first.makeCurrent();
    QZInitialize_libqvchart();
    tlox::COSClass* cls = helpersClass();
    ASSERT_NE(cls, nullptr);
    host::Context second;
    second.makeCurrent();
    // No initialise has run in the second context; the class is found because it belongs to the
    // process.
    EXPECT_EQ(helpersClass(), cls);
    EXPECT_EQ(chart::framework::getClassInstance<graphics::chart::internal::ChartHelpers>(), cls);
    QZTerminate_libqvchart();
    // The mode is a process-wide switch, so it is put back for the tests that follow.
    host::setTloxUsingVRK(true);
}

}  // namespace
}  // namespace testing_support
