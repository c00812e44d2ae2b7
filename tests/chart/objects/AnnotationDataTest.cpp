// The event data AnnotationData: its class as the host sees it, instances the host allocates,
// copies, and the host value handed to host-language listeners.
#include <gtest/gtest.h>

#include <memory>

#include "chart/objects/AnnotationData.h"
#include "host/tlox/ObjectManager.h"
#include "host/tlox/ScriptClass.h"
#include "host/zq/matrix.h"
#include "tests/support/ClassInfoAssertions.h"
#include "tests/support/HostFixture.h"
#include "tests/support/MessageIdAssertions.h"

namespace testing_support {
namespace {

using graphics::chart::eventdata::AnnotationData;
using tlox::internal::makeInterned;

// Fixture for the event data tests. SetUp registers the class in the fixture's context, looks it
// up, and makes a sender from a small script class. The tests then get event data by two routes:
// built natively with the sender and a name, or allocated by the host through createObject(cls),
// where no sender is involved and the instance answers as its own source.
class AnnotationDataTest : public HostFixture {
  protected:
    void SetUp() override {
        HostFixture::SetUp();
        graphics::chart::eventdata::registerAnnotationDataClass();
        cls = graphics::chart::eventdata::getClassPtr();
        ASSERT_NE(cls, nullptr);
        sender = tlox::createObject(host::defineScriptClass({"demo", "Sender", {}, {}, {}}));
    }
    void TearDown() override {
        // The sender is released before the base teardown, so the fixture holds no reference to it
        // while the base part ends.
        sender.reset();
        HostFixture::TearDown();
    }
    // The native part is looked up under the name of `of` and cast without a check, so `of` has to
    // be the AnnotationData class. The pointer is borrowed and is good only while the instance
    // lives.
    static AnnotationData* part(const tlox::COSInterfacePtr& instance, tlox::COSClass* of) {
        return static_cast<AnnotationData*>(instance->getLibraryObject(of->getName()));
    }

    tlox::COSClass* cls = nullptr;
    tlox::COSInterfacePtr sender;
};

TEST_F(AnnotationDataTest, ClassDeclaresOnlyItsPrivateConstructorUnderHandleAndEventData) {
    EXPECT_EQ(cls->getName().str(), "vextal.graphics.chart.eventdata.AnnotationData");
    const auto& supers = cls->superclasses();
    ASSERT_EQ(supers.size(), 2u);
    EXPECT_EQ(supers[0].name.str(), "handle");
    EXPECT_EQ(supers[1].name.str(), "event.EventData");
    for (const auto& s : supers) {
        EXPECT_TRUE(s.first);
        EXPECT_EQ(s.reserved, 0);
        EXPECT_TRUE(s.inherit);
    }
    EXPECT_TRUE(cls->properties().empty());
    EXPECT_TRUE(cls->events().empty());
    ASSERT_EQ(cls->methods().size(), 1u);
    tlox::COSMethodInfo* ctor = cls->methods()[0];
    EXPECT_EQ(ctor->getName().str(), "AnnotationData");
    EXPECT_EQ(ctor->getMemberAccess(), 2);
    ASSERT_EQ(ctor->getSignature()->outputs().size(), 1u);
    EXPECT_EQ(ctor->getSignature()->outputs()[0], cls->getName());

    expectGeneratedClassInfo(cls->getClassInfo(), "AnnotationData", true, false);
}

TEST_F(AnnotationDataTest, HostAllocatedInstanceHasNoNameAndNamesItselfAsSource) {
    const tlox::COSInterfacePtr instance = tlox::createObject(cls);
    AnnotationData* data = part(instance, cls);
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->getEventName().isEmpty());
    EXPECT_EQ(data->getSource(), instance);
}

TEST_F(AnnotationDataTest, HostAllocatedInstanceIsFreedWithItsLastReference) {
    // The sender's count is taken first to show that a host-allocated instance and its clone leave
    // it untouched: their source is the instance.
    const long before = sender->useCount();
    tlox::COSInterfacePtr instance = tlox::createObject(cls);
    std::unique_ptr<tlox::COSEventData> copy(part(instance, cls)->clone());
    EXPECT_EQ(instance->useCount(), 2);  // ours and the copy's: the instance does not hold itself
    copy.reset();
    EXPECT_EQ(instance->useCount(), 1);
    EXPECT_EQ(sender->useCount(), before);
}

TEST_F(AnnotationDataTest, CloneKeepsSourceAndAnEqualNameOfItsOwn) {
    const AnnotationData data(sender.get(), "DataChanged");
    std::unique_ptr<tlox::COSEventData> copy(data.clone());
    auto* typed = dynamic_cast<AnnotationData*>(copy.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->getSource(), sender);
    EXPECT_EQ(typed->getEventName(), makeInterned("DataChanged"));
    // The names are equal as text but lie at different addresses, so the clone does not lean on
    // the original's characters.
    EXPECT_NE(typed->eventNameText().data(), data.eventNameText().data());
}

TEST_F(AnnotationDataTest, UserDataIsAnInstanceCarryingACopyOfTheEventData) {
    AnnotationData data(sender.get(), "DataChanged");
    zqArray* user = data.getUserData();
    ASSERT_NE(user, nullptr);
    EXPECT_TRUE(omIsTLOX(user));
    EXPECT_EQ(zqGetM(user), 1u);
    EXPECT_EQ(zqGetN(user), 1u);
    EXPECT_EQ(zqGetArrayScope(user), 0);
    EXPECT_EQ(user->className, cls->getName().str());
    const tlox::COSInterfacePtr instance = omGetArrayElement(user, 0);
    ASSERT_TRUE(instance);
    EXPECT_EQ(instance->getClass(), cls);
    AnnotationData* carried = part(instance, cls);
    ASSERT_NE(carried, nullptr);
    // The stack object is not what the listener gets; the instance holds a separate one with the
    // same name and source.
    EXPECT_NE(carried, &data);
    EXPECT_EQ(carried->getEventName(), makeInterned("DataChanged"));
    EXPECT_EQ(carried->getSource(), sender);
    data.releaseUserData(user);
}

TEST_F(AnnotationDataTest, UserDataWithoutTheClassRaisesRequireClass) {
    // Registration counts per context, so in this fresh one the class cannot be found and
    // getUserData() has nothing to make an instance of.
    host::Context other;
    other.makeCurrent();
    AnnotationData data(sender.get(), "DataChanged");
    EXPECT_MSGID(data.getUserData(), "VEXTAL:class:RequireClass");
    // The fixture's context is current again before TearDown releases the sender.
    context().makeCurrent();
}

}  // namespace
}  // namespace testing_support
