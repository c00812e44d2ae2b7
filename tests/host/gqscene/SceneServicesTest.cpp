// Services of the graphics core for chart objects: child peers that go with their owner, the
// forced update, label hints and the error on named properties.
#include <gtest/gtest.h>

#include <memory>

#include "host/gqscene/CanvasUtils.h"
#include "host/gqscene/ChildPeers.h"
#include "host/gqscene/ForceUpdate.h"
#include "host/gqscene/LabelHint.h"
#include "host/tlox/COSObject.h"
#include "tests/support/HostFixture.h"
#include "tests/support/TestPrimitive.h"

namespace testing_support {
namespace {

// Gives each test a fresh class and empty call records. The records outlive a single test, and the
// tests below compare exact counts and positions in them, so entries left over from an earlier
// test would break them.
class SceneServices : public HostFixture {
  protected:
    void SetUp() override {
        HostFixture::SetUp();
        cls = defineTestPrimitiveClass();
        host::childPeerCalls().clear();
        host::forcedUpdates().clear();
    }
    void TearDown() override {
        // A test's runner may capture its local variables by reference, so it must not stay
        // installed once the test has ended.
        host::setForceUpdateRunner({});
        HostFixture::TearDown();
    }
    tlox::COSClass* cls = nullptr;
};

TEST_F(SceneServices, ChildPeersAreKeptOnceInOrderAndGoWithTheirOwner) {
    tlox::COSInterfacePtr owner = tlox::createObject(cls);
    const tlox::COSInterfacePtr a = tlox::createObject(cls);
    const tlox::COSInterfacePtr b = tlox::createObject(cls);
    gq::registerChildPeer(owner, a);
    gq::registerChildPeer(owner, b);
    // Registering a again neither adds a second entry nor moves the first: the list stays a, b.
    gq::registerChildPeer(owner, a);
    EXPECT_EQ(gq::childPeers(owner), (std::vector<tlox::COSInterfacePtr>{a, b}));
    gq::unregisterChildPeer(owner, a);
    gq::unregisterChildPeer(owner, tlox::COSInterfacePtr());
    EXPECT_EQ(gq::childPeers(owner), (std::vector<tlox::COSInterfacePtr>{b}));
    // Three registrations and two removals make five entries, so calls that change nothing, such
    // as the repeat of a and the empty peer, are recorded too. Entry 3 is the first removal.
    ASSERT_EQ(host::childPeerCalls().size(), 5u);
    EXPECT_EQ(host::childPeerCalls().items()[3].operation, "unregister");

    // Read while b is still registered, so the count includes the owner's reference; deleting the
    // owner must then lower it by exactly one.
    const long held = b->useCount();
    owner->deleteObject(nullptr);
    EXPECT_TRUE(gq::childPeers(owner).empty());
    EXPECT_EQ(b->useCount(), held - 1);  // the owner let go of its peer
    gq::registerChildPeer(owner, a);     // a deleted owner takes none
    EXPECT_TRUE(gq::childPeers(owner).empty());
}

TEST_F(SceneServices, AForcedUpdateIsRecordedAndRunByTheInstalledRunner) {
    const tlox::COSInterfacePtr line = tlox::createObject(cls);
    std::vector<const tlox::COSInterface*> updated;
    host::setForceUpdateRunner([&](const tlox::COSInterfacePtr& o) { updated.push_back(o.get()); });
    gq::forceUpdate(line, "all", "Color", false);
    // After this flag change the second update no longer reaches the runner, though it is still
    // recorded: one entry in updated against two in the calls.
    static_cast<tlox::COSObject*>(line.get())->setStateFlags(true, false);
    gq::forceUpdate(line, "all", "Marker", false);
    EXPECT_EQ(updated, std::vector<const tlox::COSInterface*>{line.get()});
    const auto calls = host::forcedUpdates().items();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].object, line.get());
    EXPECT_EQ(calls[0].scope, "all");
    EXPECT_EQ(calls[0].property, "Color");
    EXPECT_EQ(calls[1].property, "Marker");
}

TEST_F(SceneServices, ALabelHintNamesTheChannelAndItsDisplayName) {
    const std::shared_ptr<gq::hint::Hint> hint = std::make_shared<gq::hint::LabelHint>();
    // The downcast is valid only because the object behind the base pointer was made as a
    // LabelHint just above.
    auto* label = static_cast<gq::hint::LabelHint*>(hint.get());
    label->configureLabelHint("X", "Time");
    EXPECT_EQ(label->channel(), "X");
    EXPECT_EQ(label->displayName(), "Time");
}

TEST_F(SceneServices, AnArrayErrorBecomesTheErrorOfTheNamedProperties) {
    struct Case {
        std::vector<std::string> names;
        // A reference to the base keeps the derived type of each cause, which decides the
        // identifier; a copy would slice it off. The three exceptions are named locals declared
        // ahead of the loop, so they outlive the cases that refer to them.
        const gui_objects::InvalidArrayException& cause;
        const char* id;
        const char* argument;
    };
    const gui_objects::InvalidArrayShapeException shape;
    const gui_objects::InvalidArrayClassException klass;
    const gui_objects::InvalidArrayDataException data;
    for (const Case& c : {Case{{"XData", "YData"}, shape, "VEXTAL:gq:InvalidArrayShape", "XData, YData"},
                          Case{{"BrushData"}, klass, "VEXTAL:gq:InvalidArrayClass", "BrushData"},
                          Case{{"EdgeDetailLimit"}, data, "VEXTAL:gq:InvalidArrayData", "EdgeDetailLimit"}}) {
        try {
            gq::canvas_utils::throwPropertyException(c.names, c.cause);
            // Reached only if the call returns normally; without it a missing exception would let
            // the case pass unnoticed.
            ADD_FAILURE() << "nothing raised";
        } catch (const foundation::core::except::IMsgIDException& e) {
            EXPECT_EQ(e.identifier(), c.id);
            // Several names become one argument joined by a comma and a space: XData and YData
            // give "XData, YData". The size is asserted first because the next line reads element
            // 0.
            ASSERT_EQ(e.message().args().size(), 1u);
            EXPECT_EQ(std::get<std::string>(e.message().args()[0]), c.argument);
            EXPECT_NE(e.messageText(), e.identifier());  // the catalog has its text
        }
    }
}

}  // namespace
}  // namespace testing_support
