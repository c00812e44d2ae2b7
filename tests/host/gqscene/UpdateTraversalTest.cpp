// The update traversal: pre-order, the dirty test on every node, the three steps on dirty ones,
// children made during a parent's update updated in the same pass, forced updates while a
// traversal lives, a node's user error as a warning about it; and the figure, canvas and ancestor
// lookups a pass relies on.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/gqscene/Canvas.h"
#include "host/gqscene/CanvasUtils.h"
#include "host/gqscene/Figure.h"
#include "host/gqscene/ForceUpdate.h"
#include "host/gqscene/UpdateTraversal.h"
#include "host/gqscene/WorldClasses.h"
#include "host/gqutils/Ancestor.h"
#include "host/interp/Interpreter.h"
#include "host/tlox/COSObject.h"
#include "host/tlox/ClassTable.h"
#include "host/util/utUtil.h"
#include "host/zq/Recorders.h"
#include "host/zq/zqErrors.h"
#include "tests/support/HostFixture.h"

namespace testing_support {
namespace {

using graphics::primitive::world::Group;

// One list serves all nodes, so the order of steps across different nodes can be compared. It is
// static and outlives a test, so the fixture empties it in SetUp and a test that runs several
// passes clears it in between.
std::vector<std::string>& steps() {
    static std::vector<std::string> s;
    return s;
}

// A group that records the traversal's steps under its description, and may mark itself dirty
// in its dirty test or make a child in its update.
class RecordingNode final : public Group {
  public:
    static constexpr const char* kClassName = "test.scene.RecordingNode";
    RecordingNode() = default;
    using Group::Group;

    void testDirty(const gq::PrepState& prep) override {
        steps().push_back(description + ".testDirty");
        seenReference = prep.referenceColor;
        // The mark is set while the test runs, before the traversal decides on the update, so a
        // clean node with this switch on is updated in the same pass.
        if (dirtyInTest) setDirty(true);
    }
    std::uint32_t dependenciesConsumed(gq::UpdateState*) override {
        steps().push_back(description + ".dependenciesConsumed");
        return 0;
    }
    void doUpdate(gq::SceneClient&, gq::UpdateState&) override {
        // The suffix shows up only if the dirty flag is still set when the update starts. The
        // expected lists contain a plain ".doUpdate", so they also check that the traversal clears
        // the flag first.
        steps().push_back(description + ".doUpdate" + (isDirty() ? "(still dirty)" : ""));
        if (makesChild) {
            // Reset before the child is added, so a later update of this node does not make a
            // second one.
            makesChild = false;
            addChild(make("made"));
        }
        // Asks for an update of the node that is being updated right now. If the traversal
        // honoured it, doUpdate would call itself without end.
        if (forcesOwnUpdate) gq::forceUpdate(getCOSReference(), "all", "Color", false);
        // Raised last, after the step is recorded and after a child or forced update, so a failing
        // node still leaves its full trace in steps().
        if (fails) fails();
    }
    // of() reaches the recording part by class name through this override; without it the lookup
    // could not find this level of the object.
    void* partFor(tlox::COSInterned className) override { return gq::levelPart<RecordingNode, Group>(this, className); }
    static tlox::COSClass* getClassInstance();

    static tlox::COSInterfacePtr make(const char* name) {
        const tlox::COSInterfacePtr object = tlox::createObject(getClassInstance());
        // The description is the prefix of each recorded step, so nodes within one test need
        // different names.
        of(object)->description = name;
        return object;
    }
    static RecordingNode* of(const tlox::COSInterfacePtr& o) {
        // The cast is unchecked and relies on the name asked for being this class's own. The
        // result is not tested for null, so pass only objects that came from make() or
        // addChild(make()).
        return static_cast<RecordingNode*>(gq::partOfLiveObject(o, tlox::internal::makeInterned(kClassName)));
    }

    bool dirtyInTest = false;
    bool makesChild = false;
    bool forcesOwnUpdate = false;
    std::function<void()> fails;  // raises at the end of the update
    gq::RGBA seenReference{};
};

const tlox::ClassTable<RecordingNode> kRecording =
    tlox::ClassTable<RecordingNode>("test.scene", "RecordingNode").superclass(&Group::getClassInstance);
tlox::COSClass* RecordingNode::getClassInstance() {
    return kRecording.registered();
}

class Traversal : public HostFixture {
  protected:
    void SetUp() override {
        // The base fixture is set up first, since the tests create objects that need the host.
        HostFixture::SetUp();
        steps().clear();
    }
    gq::SceneClient client;
    gq::UpdateState state;
};

TEST_F(Traversal, RunsPreOrderAndUpdatesOnlyDirtyNodesOnce) {
    const tlox::COSInterfacePtr root = RecordingNode::make("root");
    const tlox::COSInterfacePtr a = RecordingNode::make("a");
    const tlox::COSInterfacePtr b = RecordingNode::make("b");
    gq::asGroup(root)->addChild(a);
    gq::asGroup(a)->addChild(b);
    // New nodes start dirty, as root and b show by being updated without a mark. Clearing only a
    // puts a clean node between two dirty ones.
    RecordingNode::of(a)->clearDirty();
    gq::updateScene(root, client, state);
    // The clean node a gets its dirty test and nothing more, yet its child b is still visited: a
    // clean parent does not cut off the nodes below it.
    EXPECT_EQ(steps(), (std::vector<std::string>{"root.testDirty", "root.dependenciesConsumed", "root.doUpdate",
                                                 "a.testDirty", "b.testDirty", "b.dependenciesConsumed",
                                                 "b.doUpdate"}));
    steps().clear();
    RecordingNode::of(b)->dirtyInTest = true;  // a node that marks itself dirty in its test
    // The first pass left all three nodes clean, so whatever is updated now comes from b marking
    // itself.
    gq::updateScene(root, client, state);
    EXPECT_EQ(steps(), (std::vector<std::string>{"root.testDirty", "a.testDirty", "b.testDirty",
                                                 "b.dependenciesConsumed", "b.doUpdate"}));
    // The flag that b set in its own test is gone after the update, so it does not carry over to
    // the next pass.
    EXPECT_FALSE(RecordingNode::of(b)->isDirty());
}

TEST_F(Traversal, EachPassTestsDirtyWithTheReferenceColourItsStateHoldsThen) {
    const tlox::COSInterfacePtr node = RecordingNode::make("n");
    // The traversal is built before the colour is set and serves both passes, so it must read the
    // state at each update() and not keep the colour from its construction.
    gq::UpdateTraversal traversal(client, state);
    state.referenceColor = {1, 1, 1, 1};
    traversal.update(node);
    EXPECT_EQ(RecordingNode::of(node)->seenReference, (gq::RGBA{1, 1, 1, 1}));
    state.referenceColor = {0, 0, 0, 1};  // the axes' colour changed between two passes
    traversal.update(node);
    EXPECT_EQ(RecordingNode::of(node)->seenReference, (gq::RGBA{0, 0, 0, 1}));
}

TEST_F(Traversal, AChildMadeInAnUpdateIsUpdatedInTheSamePass) {
    const tlox::COSInterfacePtr root = RecordingNode::make("root");
    RecordingNode::of(root)->makesChild = true;
    gq::updateScene(root, client, state);
    // The child is added while root's doUpdate runs. It appears here because the traversal looks
    // at the children after updating the parent; a list taken before the update would miss it.
    EXPECT_EQ(steps(), (std::vector<std::string>{"root.testDirty", "root.dependenciesConsumed", "root.doUpdate",
                                                 "made.testDirty", "made.dependenciesConsumed", "made.doUpdate"}));
}

TEST_F(Traversal, ForcedUpdatesRunWhileATraversalLivesButNeverReenterAnUpdate) {
    const tlox::COSInterfacePtr node = RecordingNode::make("n");
    gq::forceUpdate(node, "all", "Color", false);
    // The node is new and therefore dirty, so the empty list is due to the absent traversal and
    // not to a clean node.
    EXPECT_TRUE(steps().empty());  // no traversal, no runner
    {
        // The inner block bounds the traversal's life: forced updates have something to run them
        // from here until the closing brace.
        gq::UpdateTraversal traversal(client, state);
        RecordingNode::of(node)->forcesOwnUpdate = true;
        gq::forceUpdate(node, "all", "Color", false);
        // Exactly three steps: the outer forced update ran once, and the one that doUpdate asked
        // for in the middle of it was dropped.
        EXPECT_EQ(steps(), (std::vector<std::string>{"n.testDirty", "n.dependenciesConsumed", "n.doUpdate"}));
    }
    steps().clear();
    RecordingNode::of(node)->setDirty(false);
    gq::forceUpdate(node, "all", "Color", false);
    // The traversal died with the block above, so a forced update once more finds nothing to run
    // it.
    EXPECT_TRUE(steps().empty());
}

// A user error of one node's update becomes one warning about that node; its children and its
// siblings are updated all the same. Any other exception ends the pass.
TEST_F(Traversal, AUserErrorOfAnUpdateIsAWarningAboutTheNodeAndThePassGoesOn) {
    // Each row raises a different exception type that counts as a user error, with the identifier
    // and text the warning must carry. The first row gives only a message ID, so its text comes
    // from looking that message up.
    const struct {
        const char* what;
        std::function<void()> raise;
        const char* identifier;
        const char* text;
    } cases[] = {
        {"message-ID error", [] { zq::raise("VEXTAL", "maxlhs"); }, "VEXTAL:maxlhs",
         "Too many output arguments."},
        {"simple exception", [] { throw Vantorium::System::SimpleException("demo:simple", "Simple."); },
         "demo:simple", "Simple."},
        {"host-language error",
         [] { throw Vantorium::QException::QExceptionEnvelope("demo:language:failed", "It failed."); },
         "demo:language:failed", "It failed."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        steps().clear();
        // Warnings collect in a shared list, so it is emptied for each case; otherwise the count
        // of one below would fail from the second case on.
        host::warnings().clear();
        const tlox::COSInterfacePtr root = RecordingNode::make("root");
        const tlox::COSInterfacePtr bad = RecordingNode::make("bad");
        const tlox::COSInterfacePtr under = RecordingNode::make("under");
        const tlox::COSInterfacePtr next = RecordingNode::make("next");
        gq::asGroup(root)->addChild(bad);
        gq::asGroup(bad)->addChild(under);
        gq::asGroup(root)->addChild(next);
        // Only the middle node fails. It has a child and a later sibling, so the pass can be seen
        // to go on both downwards and sideways.
        RecordingNode::of(bad)->fails = c.raise;
        gq::updateScene(root, client, state);
        std::vector<std::string> expected;
        // Four nodes with three steps each give twelve entries in pre-order: under comes directly
        // after its failed parent bad, and next follows once that branch is done.
        for (const char* node : {"root", "bad", "under", "next"})
            for (const char* step : {".testDirty", ".dependenciesConsumed", ".doUpdate"})
                expected.push_back(std::string(node) + step);
        EXPECT_EQ(steps(), expected);
        const std::vector<host::Warning> warned = host::warnings().items();
        ASSERT_EQ(warned.size(), 1u);
        EXPECT_EQ(warned[0].identifier(), c.identifier);
        EXPECT_EQ(warned[0].text, c.text);
        // The warning is tied to the object itself by address, not just to a description.
        EXPECT_EQ(warned[0].object, bad.get());
        // The flag was cleared before the update raised and is not set again, so a failed node is
        // not retried in the next pass unless something marks it dirty.
        EXPECT_FALSE(RecordingNode::of(bad)->isDirty());  // what its update left stands
    }

    const tlox::COSInterfacePtr faulty = RecordingNode::make("faulty");
    RecordingNode::of(faulty)->fails = [] { throw std::logic_error("a fault"); };
    // std::logic_error is none of the three user error types, so it must leave updateScene and
    // reach the caller.
    EXPECT_THROW(gq::updateScene(faulty, client, state), std::logic_error);
}

TEST_F(Traversal, TheFigureAndTheCanvasAboveANodeAreItsNearestAncestorsOfThoseClasses) {
    const tlox::COSInterfacePtr figure = tlox::createObject(ui::Figure::getClassInstance());
    const tlox::COSInterfacePtr canvas = tlox::createObject(graphics::primitive::canvas::Canvas::getClassInstance());
    const tlox::COSInterfacePtr chart = gq::createSceneNode("Group");
    const tlox::COSInterfacePtr strip = gq::createSceneNode("LineStrip");
    gq::asGroup(figure)->addChild(canvas);
    gq::asGroup(canvas)->addChild(chart);
    gq::asGroup(chart)->addChild(strip);

    // With false as the last argument the search starts at the parent, and the result is the
    // matching object itself, here three levels up.
    EXPECT_EQ(gqutils::getAncestor(strip, ui::Figure::getClassInstance(), false), figure);
    EXPECT_EQ(gqutils::getAncestor(strip, Group::getClassInstance(), false), chart);
    // With true the node itself counts, so chart is its own answer; with false the search would
    // have gone on to canvas and figure.
    EXPECT_EQ(gqutils::getAncestor(chart, Group::getClassInstance(), true), chart);
    EXPECT_TRUE(gqutils::getAncestor(figure, ui::Figure::getClassInstance(), false).isEmpty());
    // A null class matches nothing, even with the node itself included, and gives an empty
    // pointer.
    EXPECT_TRUE(gqutils::getAncestor(strip, nullptr, true).isEmpty());

    EXPECT_EQ(gq::canvas_utils::getCanvas(gq::asSceneNode(strip)), canvas);
    // getCanvas includes the node it is given, so a canvas is its own canvas. A figure lies above
    // the canvas and has none, and a null node gives an empty pointer.
    EXPECT_EQ(gq::canvas_utils::getCanvas(gq::asSceneNode(canvas)), canvas);
    EXPECT_TRUE(gq::canvas_utils::getCanvas(gq::asSceneNode(figure)).isEmpty());
    EXPECT_TRUE(gq::canvas_utils::getCanvas(nullptr).isEmpty());
    auto* c = static_cast<graphics::primitive::canvas::Canvas*>(gq::partOfLiveObject(
        canvas, tlox::internal::makeInterned(graphics::primitive::canvas::Canvas::kClassName)));
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->supportsFaceOffset());

    // The figure's BrushStyleMap: one red style on a new figure; drivers set their own.
    tlox::COSPropInfo* map = figure->getClass()->findPropInfo(tlox::internal::makeInterned("BrushStyleMap")).get();
    ASSERT_NE(map, nullptr);
    const zqArray* red = map->getValue(figure.get()).as<const zqArray>();
    // The default holds one style as a row of three colour components, and the first of them is
    // the red 1.0.
    ASSERT_EQ(zqGetN(red), 3u);
    EXPECT_EQ(zqGetPr(red)[0], 1.0);
    const matrix::unique_array two(zqCreateDoubleMatrix(2, 3, zqREAL));
    map->setValue(figure.get(), tlox::COSValue::fromPointer(two.get()));
    // The value is written through the property and read back through the figure's getter, so both
    // must use the same storage. Two rows tell the new map from the default.
    EXPECT_EQ(zqGetM(static_cast<ui::Figure*>(gq::partOfLiveObject(figure, tlox::internal::makeInterned(
                                                                                ui::Figure::kClassName)))
                         ->getBrushStyleMap()),
              2u);
}

}  // namespace
}  // namespace testing_support
