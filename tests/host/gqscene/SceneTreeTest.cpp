// The scene tree through the object interface and the group: a child placed after a sibling,
// taken out, replaced in place, reparented; the parent query; a deleted node leaves its parent;
// the group a living child leaves is told.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "host/gqscene/Group.h"
#include "host/gqscene/WorldClasses.h"
#include "host/tlox/ClassTable.h"
#include "host/tlox/COSClient.h"
#include "host/tlox/ObjectManager.h"
#include "tests/support/HostFixture.h"
#include "tests/support/MessageIdAssertions.h"

namespace testing_support {
namespace {

using graphics::datatype::PrivateClient;
using tlox::COSInterfacePtr;

// Fixture with one group as `parent` and three more groups that the tests move about. order()
// spells the parent's child list as letters, so a test compares positions with one string.
class SceneTree : public HostFixture {
  protected:
    void SetUp() override {
        HostFixture::SetUp();
        parent = gq::createSceneNode("Group");
        for (auto& c : children) c = gq::createSceneNode("Group");
    }
    void TearDown() override {
        // The call log is reached through a free function and is no member of the fixture, so it
        // is emptied by hand. The first test counts its entries and reads one by index, which
        // entries left by another test would spoil.
        host::childListCalls().clear();
        HostFixture::TearDown();
    }
    // The parent's children as indices into `children` ("?" for another node).
    std::string order() const {
        std::string out;
        for (const COSInterfacePtr& c : gq::asGroup(parent)->children()) {
            // A child outside `children` stays visible as a question mark instead of being
            // skipped, so a stray node makes the string comparison fail.
            char name = '?';
            // Nodes are matched by pointer identity; index 0 becomes 'a', 1 becomes 'b' and 2
            // becomes 'c'.
            for (std::size_t k = 0; k < children.size(); ++k)
                if (children[k] == c) name = static_cast<char>('a' + k);
            out += name;
        }
        return out;
    }

    tlox::COSClient client{"client", false};
    COSInterfacePtr parent;
    std::array<COSInterfacePtr, 3> children;
};

// Adding b and then a without a sibling gives "ab", because an empty sibling means the front; c
// after a then gives "acb".
TEST_F(SceneTree, AChildIsPlacedAfterItsSiblingOrFirst) {
    COSInterfacePtr &a = children[0], &b = children[1], &c = children[2];
    parent->addChild(&client, b, {});
    parent->addChild(&client, a, {});  // no sibling: first
    parent->addChild(&client, c, a);   // right after a
    EXPECT_EQ(order(), "acb");
    // b is already in the list, so it is moved and not entered twice: "acb" becomes "abc".
    parent->addChild(&client, b, a);  // a child of the group moves
    EXPECT_EQ(order(), "abc");
    EXPECT_EQ(a->getParent(), parent);
    EXPECT_EQ(parent->getParent(), COSInterfacePtr());

    // One entry is expected for each of the four addChild calls above, in call order. Entry 2 is
    // therefore the call that put c after a, which is why its sibling is a.
    const auto calls = host::childListCalls().items();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[2].operation, "add");
    EXPECT_EQ(calls[2].sibling, a.get());
    EXPECT_EQ(calls[2].client, "client");
}

// Neither an empty pointer nor a node that is no child disturbs the list.
TEST_F(SceneTree, RemovingTakesOutOnlyAChildOfTheGroup) {
    COSInterfacePtr &a = children[0], &b = children[1], &c = children[2];
    parent->addChild(&client, a, {});
    parent->addChild(&client, b, a);
    parent->removeChild(&client, {});
    parent->removeChild(&client, c);
    EXPECT_EQ(order(), "ab");
    parent->removeChild(&client, a);
    EXPECT_EQ(order(), "b");
    // Removal clears both directions of the link: the parent's list loses the node and the node
    // loses its parent.
    EXPECT_EQ(a->getParent(), COSInterfacePtr());
}

// The new node begins under another group, so the replacement has to undo that link as well as
// take over the slot: "ab" becomes "cb" and `elsewhere` ends up empty.
TEST_F(SceneTree, ReplacingPutsTheNewNodeInTheOldOnesPlace) {
    COSInterfacePtr &a = children[0], &b = children[1], &c = children[2];
    parent->addChild(&client, a, {});
    parent->addChild(&client, b, a);
    const COSInterfacePtr elsewhere = gq::createSceneNode("Group");
    gq::asSceneNode(c)->setParent(elsewhere, PrivateClient);
    gq::asGroup(parent)->replaceNode(a, c);
    EXPECT_EQ(order(), "cb");
    EXPECT_EQ(c->getParent(), parent);
    EXPECT_EQ(a->getParent(), COSInterfacePtr());
    EXPECT_TRUE(gq::asGroup(elsewhere)->children().empty());
    // Nothing changes for a node that is none of the children.
    EXPECT_MSGID(gq::asGroup(parent)->replaceNode(a, b), "VEXTAL:gq:InvalidChild");
    EXPECT_EQ(order(), "cb");
}

// setParent appends at the end, unlike addChild with an empty sibling, which inserts at the front.
// Setting the parent of a, b and c in turn therefore reads "abc".
TEST_F(SceneTree, SetParentMovesTheNodeAndAnEmptyParentDetachesIt) {
    COSInterfacePtr &a = children[0], &b = children[1], &c = children[2];
    gq::asSceneNode(a)->setParent(parent, PrivateClient);
    gq::asSceneNode(b)->setParent(parent, PrivateClient);
    EXPECT_EQ(order(), "ab");
    gq::asSceneNode(c)->setParent(parent, PrivateClient);
    EXPECT_EQ(order(), "abc");
    // The tree is now parent, then b, then a. order() lists direct children, so a is missing from
    // "bc" although it is still below the parent.
    gq::asSceneNode(a)->setParent(b, PrivateClient);
    EXPECT_EQ(order(), "bc");
    EXPECT_EQ(a->getParent(), b);
    // A node cannot become a child of its own child: it stays where it was.
    EXPECT_MSGID(gq::asSceneNode(b)->setParent(a, PrivateClient), "VEXTAL:gq:InvalidChild");
    // Accepting the call would have made b and a each other's parent. The refusal has to come
    // before b is taken out of its old list, or b would be lost from "bc".
    EXPECT_EQ(order(), "bc");
    gq::asSceneNode(a)->setParent({}, PrivateClient);
    EXPECT_EQ(a->getParent(), COSInterfacePtr());
}

TEST_F(SceneTree, ADeletedNodeLeavesItsParentsChildren) {
    COSInterfacePtr &a = children[0], &b = children[1], &c = children[2];
    parent->addChild(&client, a, {});
    parent->addChild(&client, b, a);
    // A raw pointer is kept because `b` is a reference to the fixture's array slot, and the reset
    // below empties that slot. It must not be used after deleteObject, when the list has let go of
    // the node.
    tlox::COSInterface* gone = b.get();
    b.reset();  // the parent's list holds the last reference
    gone->deleteObject(&client);
    EXPECT_EQ(order(), "a");
    (void)c;
}

// A group that notes the children it is told have left it, as "<group>-<child>".
std::vector<std::string> departures;
// The notes go to a vector at namespace scope because createObject makes the nodes from their
// class alone, which leaves no place to hand them a test's own list.
struct NotingGroup final : graphics::primitive::world::Group {
    using Group::Group;
    void childLeft(const COSInterfacePtr& child) override {
        departures.push_back(getDescription() + "-" + gq::asSceneNode(child)->getDescription());
    }
};
// Ties the C++ type to a class name with Group as its superclass; registered() yields the class
// that createObject is given below.
const tlox::ClassTable<NotingGroup> kNotingGroup =
    tlox::ClassTable<NotingGroup>("test.scene", "NotingGroup").superclass(&graphics::primitive::world::Group::getClassInstance);

// The steps share one tree, each starting from what the step before left behind, so they can't be
// reordered or run alone.
TEST_F(SceneTree, TheGroupALivingChildLeavesIsToldAfterItHasLeft) {
    const auto make = [](const char* name) {
        COSInterfacePtr g = tlox::createObject(kNotingGroup.registered());
        // The description is what childLeft writes down, so these names are the ones in the
        // expected lists.
        gq::asSceneNode(g)->description = name;
        return g;
    };
    const COSInterfacePtr p = make("p"), q = make("q"), a = make("a"), b = make("b"), c = make("c");
    struct Step {
        const char* what;
        std::function<void()> run;
        std::vector<std::string> told;
    };
    // Traced through: p holds a, then b and a, and nobody is told of a move inside p. Then a goes
    // to q, is taken out, returns to q and replaces b in p, so q reports a before p reports b.
    // Detaching a empties p. Last, c is added and deleted, and a child that is being deleted is
    // not reported.
    const std::vector<Step> steps{
        {"adopted by a group", [&] { p->addChild(&client, a, {}); }, {}},
        {"moved within its group", [&] { p->addChild(&client, b, a); p->addChild(&client, b, {}); }, {}},
        {"moved under another group", [&] { gq::asSceneNode(a)->setParent(q, PrivateClient); }, {"p-a"}},
        {"taken out", [&] { q->removeChild(&client, a); }, {"q-a"}},
        {"in place of another", [&] { q->addChild(&client, a, {}); gq::asGroup(p)->replaceNode(b, a); },
         {"q-a", "p-b"}},
        {"given an empty parent", [&] { gq::asSceneNode(a)->setParent({}, PrivateClient); }, {"p-a"}},
        {"deleted", [&] { p->addChild(&client, c, {}); c->deleteObject(&client); }, {}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // Without this, the notes of the earlier steps would be compared with the current step's
        // list.
        departures.clear();
        step.run();
        EXPECT_EQ(departures, step.told);
    }
    EXPECT_TRUE(gq::asGroup(p)->children().empty());
    departures.clear();
}

}  // namespace
}  // namespace testing_support
