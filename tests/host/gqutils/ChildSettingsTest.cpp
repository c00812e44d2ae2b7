// Setting a child primitive's properties by name: through its typed companion as its class's
// client, across datatypes through host arrays; the fan-out of a parent's setting with and
// without honouring the child's modes; the honour-modes state and its scope guard.
#include <gtest/gtest.h>

#include "host/gqutils/BaseObjectCOSInfo.h"
#include "host/gqutils/FanoutProperty.h"
#include "host/gqutils/HonorModes.h"
#include "host/gqutils/PropertyByName.h"
#include "host/tlox/COSObject.h"
#include "host/tlox/COSPackage.h"
#include "tests/support/HostFixture.h"
#include "tests/support/MessageIdAssertions.h"
#include "tests/support/TestPrimitive.h"

namespace testing_support {
namespace {

using graphics::datatype::datatypeOf;
using graphics::datatype::Positive;
using tlox::COSValue;
using tlox::internal::makeInterned;

// Each test starts with a new child of the test primitive class and empty host records, so index 0
// of a record is the test's own first call. Values go in as COSValue, mostly pointers to locals,
// together with the datatype that says how to read them. A set by name or a fan-out then runs, and
// the tests compare what the child stores with what the host recorded. The honour-modes state
// belongs to one object and decides nothing by itself here: the fan-out takes its own flag.
class ChildSettings : public HostFixture {
  protected:
    void SetUp() override {
        HostFixture::SetUp();
        child = tlox::createObject(defineTestPrimitiveClass());
        // Emptied after the child is made, so nothing recorded during its creation can shift the
        // sizes and indexes the tests check.
        host::propertySetsByName().clear();
        host::fanoutCalls().clear();
    }
    // Reads the typed companion by default, because that is where a Positive given to "LineWidth"
    // ends up. The stored value is read as a Positive, so another property passed here must hold
    // that type.
    double width(const char* property = "LineWidth_I") const {
        return storedValue(child, property).as<const Positive>()->getValue();
    }
    // The mode travels as the address of the parameter, which is gone once this returns, so the
    // set has to take the byte over during the call.
    void setMode(std::uint8_t mode) {
        child->setProperty(COSGetPublicClient(), child->getClass()->findPropInfo(makeInterned("LineWidthMode")).get(),
                           COSValue::fromPointer(&mode));
    }
    tlox::COSInterfacePtr child;
};

TEST_F(ChildSettings, ASetByNameGoesToTheTypedCompanionAsTheClassesClient) {
    const Positive three(3.0);
    gqutils::setPropertyAsClass(child, "LineWidth", COSValue::fromPointer(&three), datatypeOf<Positive>());
    EXPECT_EQ(width(), 3.0);
    EXPECT_TRUE(storedValue(child, "LineWidth").isEmpty());  // the public property is left alone
    // One set by name leaves one record, and it carries the property finally written, not the name
    // that was asked for.
    ASSERT_EQ(host::propertySetsByName().size(), 1u);
    EXPECT_EQ(host::propertySetsByName().items()[0].property, "LineWidth_I");
    EXPECT_EQ(host::propertySetsByName().items()[0].client, "graphics");

    // A graphics class sets its objects as its own class info's client.
    struct Info final : gqutils::BaseObjectCOSInfo {
        const char* getName() const override { return "Owned"; }
        void defineClass(tlox::COSClass*, COSValue) override {}
    };
    // The new Info is handed to the package and not deleted here. The package's result is turned
    // into the class whose client is looked up next.
    tlox::COSClass* owned = tlox::COSClassPtrHelper::getObject(
        tlox::COSPackage::getNamespace(makeInterned("test.world"))->addClassInfo(new Info()));
    // The client's name is the one Info::getName returns, which shows that it comes from the
    // class's own info.
    EXPECT_EQ(gqutils::classClientOf(owned)->name(), "Owned");
    EXPECT_FALSE(gqutils::classClientOf(owned)->isPublic());
}

TEST_F(ChildSettings, AValueOfAnotherDatatypeCrossesOverAsAHostArray) {
    const Positive half(0.5);
    // The value comes in as a Positive but is stored as a plain double; ColorData below keeps a
    // host array holding the same 0.5.
    gqutils::setPropertyAsClass(child, "Offset", COSValue::fromPointer(&half), datatypeOf<Positive>());
    EXPECT_EQ(storedValue(child, "Offset").asDouble(), 0.5);
    gqutils::setPropertyAsClass(child, "ColorData", COSValue::fromPointer(&half), datatypeOf<Positive>());
    EXPECT_EQ(zqGetScalar(storedValue(child, "ColorData").as<const zqArray>()), 0.5);

    // Peer exists but cannot take a number, while Missing does not exist at all. The two
    // identifiers let a caller tell these failures apart.
    EXPECT_MSGID(gqutils::setPropertyAsClass(child, "Peer", COSValue::fromPointer(&half), datatypeOf<Positive>()),
                 "VEXTAL:gq:IncompatibleValue");
    EXPECT_MSGID(gqutils::setPropertyAsClass(child, "Missing", COSValue::fromPointer(&half), datatypeOf<Positive>()),
                 "VEXTAL:class:InvalidProperty");
}

TEST_F(ChildSettings, TheFanOutHonoursAManualChildModeOnlyWhenTold) {
    using Outcome = host::FanoutCall::Outcome;
    // The child starts at 1.0 and is offered 2.0. Mode 0 lets it through; mode 1 with honour keeps
    // 1.0 and reports keptManual; mode 1 without honour is overwritten with 2.0.
    struct Case {
        std::uint8_t mode;
        bool honor;
        Outcome outcome;
        double width;  // LineWidth_I afterwards
    };
    const tlox::COSDataTypePtr type(datatypeOf<Positive>());
    for (const Case& c : {Case{0, true, Outcome::set, 2.0}, Case{1, true, Outcome::keptManual, 1.0},
                          Case{1, false, Outcome::set, 2.0}}) {
        SCOPED_TRACE(testing::Message() << "mode " << int(c.mode) << " honour " << c.honor);
        const Positive one(1.0);
        // All rows share one child, so the width goes back to 1.0 each time. The mode is written
        // after it, so the row's mode holds whatever the set did.
        gqutils::setPropertyAsClass(child, "LineWidth", COSValue::fromPointer(&one), type.resolve());
        setMode(c.mode);
        // Dropping what the preparation may have recorded leaves only the fan-out under test.
        host::fanoutCalls().clear();
        const Positive two(2.0);
        gqutils::setFanoutProperty(COSValue::fromPointer(&two), type, child, "LineWidth", c.honor);
        EXPECT_EQ(width(), c.width);
        ASSERT_EQ(host::fanoutCalls().size(), 1u);
        EXPECT_EQ(host::fanoutCalls().items()[0].outcome, c.outcome);
        EXPECT_EQ(host::fanoutCalls().items()[0].honorModes, c.honor);
    }

    // A child without a mode companion follows; an empty link is left alone.
    const std::uint8_t off = 0;
    gqutils::setFanoutProperty(COSValue::fromByte(off), tlox::COSDataTypePtr(graphics::datatype::onOffType()), child,
                               "Clipping", true);
    EXPECT_EQ(storedValue(child, "Clipping"), COSValue::fromByte(0));
    host::fanoutCalls().clear();
    gqutils::setFanoutProperty(COSValue::fromByte(off), tlox::COSDataTypePtr(graphics::datatype::onOffType()),
                               tlox::COSInterfacePtr(), "Clipping", true);
    // Even without a child the call leaves a record, so a skipped fan-out can still be seen.
    ASSERT_EQ(host::fanoutCalls().size(), 1u);
    EXPECT_EQ(host::fanoutCalls().items()[0].outcome, Outcome::noChild);
}

TEST_F(ChildSettings, AGuardLendsOneObjectsHonourModesStateToAnotherForItsScope) {
    const tlox::COSInterfacePtr parent = tlox::createObject(child->getClass());
    EXPECT_FALSE(gqutils::GQHandle::shouldFanoutsHonorModes(parent));
    // Only the parent's state is switched on. The child gets it through the guard.
    gqutils::GQHandle::setFanoutsHonorModes(parent, true);
    EXPECT_TRUE(gqutils::GQHandle::shouldFanoutsHonorModes(parent));
    {
        gqutils::ForceHonorModesScopeGuard guard;
        guard.copyState(parent, child);
        EXPECT_TRUE(gqutils::GQHandle::shouldFanoutsHonorModes(child));
        // Releasing restores the child before the scope ends, and the guard can be used again
        // afterwards.
        guard.release();
        EXPECT_FALSE(gqutils::GQHandle::shouldFanoutsHonorModes(child));
        // This second copy gives the guard's destructor something to undo. Without it the check
        // after the scope would already hold because of release.
        guard.copyState(parent, child);
    }
    EXPECT_FALSE(gqutils::GQHandle::shouldFanoutsHonorModes(child));  // the guard's end restores it
    EXPECT_FALSE(gqutils::GQHandle::shouldFanoutsHonorModes(tlox::COSInterfacePtr()));
}

}  // namespace
}  // namespace testing_support
