// The Line's lifecycle: construction from name-value pairs, the hooks reaching the data primitive
// and the eleven mixins in order, the set-up tail, the reset, the children with their fan-out,
// and destruction.
#include <gtest/gtest.h>

#include "host/gqscene/LineStrip.h"
#include "host/gqscene/Marker.h"
#include "host/gqutils/HostMixin.h"
#include "tests/chart/objects/Line/LineFixture.h"
#include "tests/support/MessageIdAssertions.h"

namespace testing_support {
namespace {

namespace gd = graphics::datatype;
using tlox::COSValue;
using LineLifecycle = LineFixture;

// The nine host mixins in the order of the superclass list. The data-annotation and
// data-properties mixins are left out, so the last name follows the colour-order mixin directly.
const std::vector<std::string> kMixins{"vextal.graphics.internal.Legacy",
                                       "vextal.graphics.mixin.AxesParentable",
                                       "vextal.graphics.mixin.PolarAxesParentable",
                                       "vextal.graphics.mixin.GeographicAxesParentable",
                                       "vextal.graphics.mixin.MapAxesParentable",
                                       "vextal.graphics.mixin.Selectable",
                                       "vextal.graphics.mixin.Legendable",
                                       "vextal.graphics.mixin.ColorOrderUser",
                                       "vextal.graphics.mixin.AffectAutoLimitsMixin"};

// The host mixins whose hook ran, in order (the library's two mixins record no class name).
std::vector<std::string> mixinHooks(const char* hook) {
    // Reads whatever was recorded since the records were last emptied. The fixture empties them
    // after making its own line, so a test sees just the hooks it caused.
    std::vector<std::string> out;
    for (const host::MixinHookCall& c : host::mixinHookCalls().items())
        if (c.hook == hook && !c.mixin.empty()) out.push_back(c.mixin);
    return out;
}

// Follows a construction with one name-value pair from the outside: the pair's effect, the two
// hooks over all host mixins, then what the set-up tail leaves in the records and in the object.
TEST_F(LineLifecycle, ConstructionRunsSetupThroughEveryPartThenTheTail) {
    host::mixinCalls().clear();
    // These two own the arrays, and pairs below merely points at them, so they have to outlive the
    // construction.
    const matrix::unique_array name(zqCreateString("LineWidth")), value(zqCreateDoubleScalar(2.0));
    zqArray* pairs[] = {name.get(), value.get()};
    const tlox::COSInterfacePtr made = construct(2, pairs);
    const prim::Line& l = *prim::asLineObject(made);
    EXPECT_EQ(l.getLineWidth().getValue(), 2.0);
    // Equality with the whole list also shows that each mixin was called once, not just in order.
    EXPECT_EQ(mixinHooks("Setup"), kMixins);
    EXPECT_EQ(mixinHooks("CreationComplete"), kMixins);
    // The set-up tail: the legacy type and the channel links.
    ASSERT_FALSE(host::mixinCalls().items().empty());
    // Setting the legacy type has to be the first mixin call recorded, which is why the list was
    // cleared before the construction.
    EXPECT_EQ(host::mixinCalls().items().front().operation, "setLegacyType");
    EXPECT_EQ(host::mixinCalls().items().front().argument, "line");
    // at() throws for a channel without a link, so an absent entry fails the test and does not
    // slip in as an empty string.
    EXPECT_EQ(l.dataProperties().channelDataProperties.at("X"), "XData");
    EXPECT_EQ(l.dataProperties().indexDataChannel, "X");
    EXPECT_EQ(l.dataProperties().channelDataProperties.at("Z"), "ZData");
    // The child registry: three slots in order, none filled.
    const auto& registry = l.childRegistry();
    // The index is what ties a slot to its name, so the numbers 0 to 2 are checked along with the
    // names.
    EXPECT_EQ(registry.childIndexName,
              (std::map<std::int32_t, std::string>{{0, "Edge"}, {1, "MarkerHandle"}, {2, "SelectionHandle"}}));
    EXPECT_EQ(registry.childHandles.size(), 3u);
}

// An unknown property name makes the construction fail after set-up has begun. The error must
// still reach the caller, and every host mixin must hear of the failure, in the same forward order
// as in set-up.
TEST_F(LineLifecycle, AFailingPairRunsSetupFailedOnEveryPartAndPassesTheErrorOn) {
    const matrix::unique_array name(zqCreateString("NoSuchProperty")), value(zqCreateDoubleScalar(1.0));
    zqArray* pairs[] = {name.get(), value.get()};
    // Tests just that some identifier was raised, not which one.
    EXPECT_NE(raisedIdentifier([&] { construct(2, pairs); }), "<none>");
    EXPECT_EQ(mixinHooks("SetupFailed"), kMixins);
}

// Three cases: a live object, no object, and one whose life ends while the hook is running. The
// last shows that the object is tested again between the parts, not just once at the start.
TEST_F(LineLifecycle, FollowUpHooksSkipAnObjectThatIsNoLongerLive) {
    lib().DefaultsApplied(line, false);
    EXPECT_EQ(mixinHooks("DefaultsApplied"), kMixins);
    // The false given to DefaultsApplied has to reach each mixin unchanged.
    for (const host::MixinHookCall& c : host::mixinHookCalls().items()) EXPECT_FALSE(c.value);

    forgetRecords();
    // With an empty pointer neither the mixins nor the data primitive may be called, hence the
    // check of both records.
    lib().ApplyingDefaults(tlox::COSInterfacePtr());
    EXPECT_TRUE(host::mixinHookCalls().items().empty());
    EXPECT_TRUE(host::sceneHookCalls().items().empty());

    // A part that ends the object's life stops the hook before the parts after it.
    host::setMixinHookAction([](const host::MixinHookCall& call, const tlox::COSInterfacePtr& object) {
        // Marks the object as being loaded from within the sixth mixin's hook, which the Line
        // treats as no longer live.
        if (call.mixin == "vextal.graphics.mixin.Selectable")
            static_cast<tlox::COSObject&>(*object).setBeingLoaded(true);
    });
    lib().CreationComplete(line);
    // Removed at once, so that the action does not fire in later hooks, such as those of other
    // lines.
    host::setMixinHookAction({});
    // Six names, with Selectable as the last: the part that ends the life has itself been called,
    // and the three after it have not.
    EXPECT_EQ(mixinHooks("CreationComplete"), std::vector<std::string>(kMixins.begin(), kMixins.begin() + 6));
    // Put back so that teardown meets an ordinary live line.
    static_cast<tlox::COSObject&>(*line).setBeingLoaded(false);
}

// The same call is made twice, first with the object marked as loading, where it must do nothing,
// then unmarked. The records are read in between to tell the two apart.
TEST_F(LineLifecycle, ResetRunsTheTailAgainUnlessTheObjectIsBeingLoaded) {
    host::mixinCalls().clear();
    static_cast<tlox::COSObject&>(*line).setBeingLoaded(true);
    lib().doReset(line);
    EXPECT_TRUE(host::objectServiceCalls().items().empty());
    static_cast<tlox::COSObject&>(*line).setBeingLoaded(false);
    lib().doReset(line);
    ASSERT_FALSE(host::objectServiceCalls().items().empty());
    EXPECT_EQ(host::objectServiceCalls().items().front().operation, "reset");
    // Exactly one call, the legacy type set again by the tail. A count of two would mean that the
    // first reset had run it as well.
    ASSERT_EQ(host::mixinCalls().items().size(), 1u);
    EXPECT_EQ(host::mixinCalls().items().front().argument, "line");
    // The tail registers the child slots again, and there must still be three and not six.
    EXPECT_EQ(lib().childRegistry().childNameIndex.size(), 3u);
}

// Takes an edge through its whole life under a line: made with the line's settings, attached,
// updated by a later store, defended against a wrong class and detached. Making and attaching are
// separate steps, so the width and description are checked before setEdge.
TEST_F(LineLifecycle, ChildrenTakeTheLinesSettingsAndItsPlace) {
    // A named local, because the value passed on holds its address.
    const gd::Positive wide(4.0);
    set("LineWidth", COSValue::fromPointer(&wide));
    const tlox::COSInterfacePtr edge = chart::framework::createChild<prim::Line, "Edge">(lib());
    auto* strip = static_cast<graphics::primitive::world::LineStrip*>(gq::asSceneNode(edge));
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->getDescription(), "Line Edge");
    EXPECT_EQ(strip->getLineWidth().getValue(), 4.0);
    lib().setEdge(edge, gd::PrivateClient);
    EXPECT_EQ(lib().getEdge(), edge);
    EXPECT_EQ(edge->getParent(), line);
    EXPECT_TRUE(lib().isThisYours(edge));
    EXPECT_TRUE(lib().isChildProperty("Edge"));
    // The property name is matched with its case.
    EXPECT_FALSE(lib().isChildProperty("edge"));

    // Later stores reach the child first.
    host::fanoutCalls().clear();
    // The line's own setter must pass the new width on, without the edge being set or made again.
    lib().setLineWidth(gd::Positive(1.5), gd::PrivateClient);
    EXPECT_EQ(strip->getLineWidth().getValue(), 1.5);

    // A child of another class is refused before anything changes.
    const tlox::COSInterfacePtr marker = chart::framework::createChild<prim::Line, "MarkerHandle">(lib());
    // A marker is no line strip, so the setter raises. The class has to be tested before the old
    // edge is let go, or the failed call would leave the slot empty.
    EXPECT_MSGID(lib().setEdge(marker, gd::PrivateClient), "VEXTAL:class:RequireClass");
    EXPECT_EQ(lib().getEdge(), edge);

    // A marker joins after the edge; no child empties the slot and takes it out, undeleted.
    lib().setMarkerHandle(marker, gd::PrivateClient);
    EXPECT_EQ(marker->getParent(), line);
    // An empty pointer is a valid argument and means no child.
    lib().setEdge(tlox::COSInterfacePtr(), gd::PrivateClient);
    EXPECT_FALSE(lib().getEdge());
    EXPECT_FALSE(edge->getParent());
    // Taking a child out does not destroy it: the test's own reference still holds a usable
    // object, now without a parent.
    EXPECT_FALSE(edge->isDeleted());
}

// Lets a line outlive the context it was made in. The edge and the stored source string give it
// something to release, so that its end covers children and values as well.
TEST_F(LineLifecycle, ALineInADroppedContextGoesWithItsChildren) {
    // Declared outside the block, so this reference remains when the context goes.
    tlox::COSInterfacePtr kept;
    {
        host::Context other;
        other.makeCurrent();
        registerLineClasses();
        const matrix::unique_array made(
            omConstructObjectWithClient(prim::lookupLineClass(), 0, nullptr, COSGetPublicClient()));
        kept = omGetArrayElement(made.get(), 0);
        prim::Line& l = *prim::asLineObject(kept);
        l.setEdge(chart::framework::createChild<prim::Line, "Edge">(l), gd::PrivateClient);
        l.setXDataSource("source", gd::PublicClient);
    }
    // The fixture's context is current again before the last reference goes, so the line is
    // destroyed under another context than its own.
    context().makeCurrent();
    // Dropping the context has not marked the line as deleted, since it is still referenced here.
    EXPECT_FALSE(kept->isDeleted());
    kept.reset();  // the leak check sees what remains
}

}  // namespace
}  // namespace testing_support
