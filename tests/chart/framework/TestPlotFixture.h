// A context with the test-only plot class and its child classes registered, one plot made
// through its class, and the host's records of it emptied.
#pragma once

#include <string>
#include <vector>

#include "chart/framework/ClassLookup.h"
#include "host/gqdatatypes/PrimitiveFilters.h"
#include "host/gqscene/ChildPeers.h"
#include "host/gqscene/Group.h"
#include "host/gqutils/FanoutProperty.h"
#include "host/gqutils/WebPropertySetCheck.h"
#include "host/tlox/COSClient.h"
#include "host/tlox/ObjectManager.h"
#include "tests/chart/framework/TestPlot.h"
#include "tests/support/HostFixture.h"
#include "tests/support/HostRecords.h"
#include "tests/support/SceneNotices.h"
#include "tests/support/StoredPropertyClass.h"

namespace testing_support {

class TestPlotFixture : public HostFixture {
  protected:
    void SetUp() override {
        HostFixture::SetUp();
        registerTestPlotClasses();
        cls = chart::framework::getClassPtr<TestPlot>();
        // A failed ASSERT leaves SetUp with the plot still empty; the test body is then skipped,
        // but TearDown still runs.
        ASSERT_NE(cls, nullptr);
        plot = construct();
        // Making the plot may leave host records of its own; they are dropped so that a test
        // counts from zero.
        forgetRecords();
    }
    void TearDown() override {
        host::resetCheckWebPropertySetSupportFunctor();
        // The plot is released before the records are emptied again, so that anything its release
        // records does not reach the next test, and before the base fixture is torn down.
        plot.reset();
        forgetRecords();
        HostFixture::TearDown();
    }
    static void forgetRecords() { forgetHostRecords(); }

    tlox::COSInterfacePtr construct() {
        matrix::unique_array array(omConstructObjectWithClient(cls, 0, nullptr, COSGetPublicClient()));
        return omGetArrayElement(array.get(), 0);
    }
    // A new object of "test.world.<name>", set up as its host class does.
    static tlox::COSInterfacePtr newChild(const char* name) {
        tlox::COSInterfacePtr child = tlox::createObject(
            tlox::findClassByName(tlox::internal::makeInterned(std::string("test.world.") + name)));
        // Set-up is a step of its own after creation and takes a counted pointer to the same
        // object.
        gq::asSceneNode(child)->Setup(child);
        return child;
    }
    tlox::COSPropInfo* info(const char* name) const {
        PropInfoPtr p = cls->findPropInfo(tlox::internal::makeInterned(name));
        // An unknown name is reported but does not end the test; the caller then gets null.
        EXPECT_TRUE(!!p) << name;
        return p.get();
    }
    // The public client is the default, as for NormalMode; the tests set the _I rows through here
    // with classClient().
    void set(const char* name, tlox::COSValue value, tlox::COSClient* client = COSGetPublicClient()) {
        plot->setProperty(client, info(name), value);
    }
    tlox::COSClient* classClient() const { return chart::framework::getClassInfo<TestPlot>()->getClient(); }
    TestPlot& lib() const { return *chart::framework::castTo<TestPlot>(plot.get()); }
    std::vector<std::string> notices() const { return twoFlagNotices(plot); }

    tlox::COSClass* cls = nullptr;
    tlox::COSInterfacePtr plot;
};

}  // namespace testing_support
