// A context with the test datatypes and the test-only mixin registered, and one object of it.
#pragma once

#include "host/gqutils/Mixin.h"
#include "host/gqutils/WebPropertySetCheck.h"
#include "host/tlox/COSClient.h"
#include "host/tlox/ObjectManager.h"
#include "tests/chart/framework/TestChartable.h"
#include "tests/support/HostFixture.h"
#include "tests/support/TestDatatypes.h"

namespace testing_support {

class TestChartableFixture : public HostFixture {
  protected:
    void SetUp() override {
        HostFixture::SetUp();
        // The class table names its datatypes by string, so they are registered before the class,
        // and the lookup comes last.
        registerTestDatatypes();
        registerTestChartableClass();
        cls = chart::framework::getClassPtr<TestChartable>();
        ASSERT_NE(cls, nullptr);
        object = construct();
        // Construction may itself leave notices and hook calls; a test starts from empty lists.
        host::postSetNotices().clear();
        host::mixinHookCalls().clear();
    }
    void TearDown() override {
        gFailDataDefaults = false;
        host::resetCheckWebPropertySetSupportFunctor();
        // The object is released before the base fixture is torn down, while the host it belongs
        // to still stands.
        object.reset();
        HostFixture::TearDown();
    }

    tlox::COSInterfacePtr construct() {
        // The array is freed on return, and the counted pointer taken from it keeps the object
        // alive.
        matrix::unique_array array(omConstructObjectWithClient(cls, 0, nullptr, COSGetPublicClient()));
        return omGetArrayElement(array.get(), 0);
    }
    tlox::COSPropInfo* info(const char* name) {
        PropInfoPtr p = cls->findPropInfo(tlox::internal::makeInterned(name));
        EXPECT_TRUE(!!p) << name;
        return p.get();
    }
    void set(const char* name, tlox::COSValue value) {
        object->setProperty(COSGetPublicClient(), info(name), value);
    }
    // The value holds the address of the parameter, which ends with this call, so that address
    // must not be kept.
    void setMode(const char* name, std::uint8_t mode) { set(name, tlox::COSValue::fromPointer(&mode)); }
    TestChartable& lib() { return *chart::framework::castTo<TestChartable>(object.get()); }

    tlox::COSClass* cls = nullptr;
    tlox::COSInterfacePtr object;
};

}  // namespace testing_support
