// The Line's update pass: which children its looks need and how they are shown, the highlight,
// the tail that every pass runs, the length errors, the remote-view limit, and what the
// level-of-detail task is given and hands back to the children.
#include <gtest/gtest.h>

#include <string>

#include "chart/objects/LineBrushing/LineBrushing.h"
#include "host/gqscene/ColorOrderUser.h"
#include "host/gqscene/DataSpace.h"
#include "host/gqscene/Group.h"
#include "host/gqscene/HintConsumer.h"
#include "host/gqscene/Legendable.h"
#include "tests/chart/objects/Line/LineUpdateFixture.h"
#include "tests/host/gqscene/LineLODSupport.h"
#include "tests/support/DataValues.h"
#include "tests/support/MessageIdAssertions.h"

namespace testing_support {
namespace {

namespace gd = graphics::datatype;
using gd::LineStyle;
using gd::MarkerStyle;
using gd::PickableParts;
using gd::PrivateClient;
using Auto = gd::RGBAutoNoneColor::Style;

// Automatic and absent marker colours. kNoColor is also the value the tests expect, or put, in the
// face colour cache to tell that a pass has not written it.
const gd::RGBAutoNoneColor kAutoColor(Auto::autoColor);
const gd::RGBAutoNoneColor kNoColor(Auto::none);

// The array's bytes as ints, so that a failed comparison prints numbers. An absent array gives an
// empty vector, the same value the marker cases use for emptied colour data.
std::vector<int> bytesOf(const zqArray* a) {
    const auto* p = static_cast<const std::uint8_t*>(zqGetData(a));
    return a ? std::vector<int>(p, p + zqGetNumberOfElements(a)) : std::vector<int>{};
}

// The second coordinate of each point in a vertex array: index 0 is x, 1 is y. Most checks need no
// more than this to tell which points of the Line were kept.
std::vector<float> yOf(const zqArray* vertices) {
    return lod_test::coordinate(lod_test::pointsOf(vertices), 1);
}

// Adds nothing to the fixture, and so keeps the synchronous mode its SetUp chooses; tests here can
// look at a task's inputs and results right after update().
class LineUpdate : public LineUpdateFixture {};

// --- which children the looks need, and how the pass leaves them shown ---

struct LooksCase {
    // Shown by SCOPED_TRACE when a check fails, since the cases share one loop.
    const char* name;
    LineStyle style;
    MarkerStyle marker;
    bool visible;
    // Decides about a Line that shows nothing: with `all` the children are still made, hidden,
    // while with `visible` they are not made at all.
    PickableParts parts;
    // The Line's own colour. None takes away the visible edge, and through the automatic marker
    // edge colour it can take away the markers too.
    gd::RGBAColor color;
    gd::RGBAutoNoneColor markerFace;
    // expected: a child present and then shown; whether a task started
    bool edge, edgeShown, markers, markersShown, task;
};

// Black is the ordinary colour of the table, none the one that leaves a solid line with nothing to
// paint. Red faces keep markers shown even when the Line's colour is none.
const gd::RGBAColor kBlack(0, 0, 0);
const gd::RGBAColor kNone(gd::RGBAColor::Style::none);
const gd::RGBAutoNoneColor kRed(1, 0, 0);

// The rows come in pairs that differ in one input. A dashed, hidden Line has both children with
// PickableParts::all and neither with `visible`; a solid line of colour none behaves the same way.
// Where both styles are none, even `all` makes no child and starts no task.
const LooksCase kLooks[] = {
    {"a plain line", LineStyle::solid, MarkerStyle::none, true, PickableParts::visible, kBlack, kNoColor,
     true, true, false, false, true},
    {"no line and no marker", LineStyle::none, MarkerStyle::none, true, PickableParts::all, kBlack, kNoColor,
     false, false, false, false, false},
    {"markers only", LineStyle::none, MarkerStyle::circle, true, PickableParts::visible, kBlack, kNoColor,
     false, false, true, true, true},
    {"hidden but pickable", LineStyle::dashed, MarkerStyle::square, false, PickableParts::all, kBlack,
     kNoColor, true, false, true, false, true},
    {"hidden", LineStyle::dashed, MarkerStyle::square, false, PickableParts::visible, kBlack, kNoColor, false,
     false, false, false, false},
    // The automatic marker edge follows a colour that is none: both marker colours are none.
    {"colours none, pickable", LineStyle::solid, MarkerStyle::circle, true, PickableParts::all, kNone,
     kNoColor, true, false, true, false, true},
    {"colours none", LineStyle::solid, MarkerStyle::circle, true, PickableParts::visible, kNone, kNoColor,
     false, false, false, false, false},
    {"no line colour, red faces", LineStyle::solid, MarkerStyle::circle, true, PickableParts::visible, kNone,
     kRed, false, false, true, true, true},
};

// Every case gets a new Line, so a child left by the case before cannot pass for one this pass
// made.
TEST_F(LineUpdate, ChildrenExistWhileNeededAndAreShownWhileVisible) {
    for (const LooksCase& c : kLooks) {
        SCOPED_TRACE(c.name);
        prim::Line& l = freshLine({1, 2, 3});
        l.setLineStyle(c.style, PrivateClient);
        l.setMarker(c.marker, PrivateClient);
        l.setColor(c.color, PrivateClient);
        l.setMarkerFaceColor(c.markerFace, PrivateClient);
        l.setVisible(c.visible, PrivateClient);
        setPickableParts(c.parts);
        // The fixture keeps adding to this list for the whole test; emptied here, its size counts
        // the tasks of this one update.
        tasks.clear();
        update();

        EXPECT_EQ(edge() != nullptr, c.edge);
        EXPECT_EQ(markers() != nullptr, c.markers);
        EXPECT_EQ(tasks.size(), c.task ? 1u : 0u);
        // The handle of each child beside whether it should be shown; existence was checked above,
        // so the loop can pass over an empty handle.
        const std::pair<tlox::COSInterfacePtr, bool> shown[] = {{l.getEdge(), c.edgeShown},
                                                                {l.getMarkerHandle(), c.markersShown}};
        for (const auto& [child, visible] : shown) {
            if (!child) continue;
            const auto applied = appliedTo(child);
            // Without a recorded application the dereferences below would be undefined, so the
            // test stops here.
            ASSERT_TRUE(applied);
            EXPECT_EQ(applied->visible, visible);
            EXPECT_EQ(applied->parts, c.parts);  // a needed child takes the Line's PickableParts
            // The pass ran to its end, so the setter applied the visibility with its error handle
            // given up. XOfAnotherLengthThanYOrZStopsThePass shows the opposite, a pass that
            // raised.
            EXPECT_FALSE(applied->errorHandleHeld);
            // The record tells what the setter was asked to apply; this asks the child itself
            // whether it took effect.
            EXPECT_EQ(gq::asSceneNode(child)->getVisible(), visible);
        }
    }
}

TEST_F(LineUpdate, ADroppedChildIsDeletedAndItsSlotEmptied) {
    setData("YData", {1, 2, 3});
    lib().setMarker(MarkerStyle::circle, PrivateClient);
    update();
    // These handles keep the objects reachable after the Line has emptied its slots, so that
    // isDeleted() can still be asked of them at the end.
    const tlox::COSInterfacePtr oldEdge = lib().getEdge(), oldMarkers = lib().getMarkerHandle();
    ASSERT_TRUE(oldEdge && oldMarkers);
    update();  // still needed: the same children
    EXPECT_EQ(lib().getEdge(), oldEdge);
    EXPECT_EQ(lib().getMarkerHandle(), oldMarkers);

    // With both styles none and nothing else changed, neither child is needed any longer, and the
    // next pass has to remove what the earlier ones made.
    lib().setLineStyle(LineStyle::none, PrivateClient);
    lib().setMarker(MarkerStyle::none, PrivateClient);
    update();
    EXPECT_FALSE(lib().getEdge());
    EXPECT_FALSE(lib().getMarkerHandle());
    EXPECT_TRUE(oldEdge->isDeleted());
    EXPECT_TRUE(oldMarkers->isDeleted());
}

// The order's entry changes the line style to none and the marker to diamond. Had the pass chosen
// its children before applying the order, it would have kept an Edge and made no markers.
TEST_F(LineUpdate, TheColourOrderAppliesFirstAndTheLooksFollowWhatItChose) {
    setData("YData", {1, 2, 3});
    mixin<graphics::mixin::ColorOrderUser>().setSeriesIndex(1);
    // One entry in each order. The blue {0, 0, 1, 1} comes back below as the bytes {0, 0, 255,
    // 255} of the marker edge, because the automatic edge colour follows the Line's colour.
    state.colorOrder = {{0, 0, 1, 1}};
    state.lineStyleOrder = {{LineStyle::none, MarkerStyle::diamond}};
    update();
    // Only the calls of the colour order mixin are kept, operation and argument joined, so that
    // one comparison checks what was applied and in which sequence.
    std::vector<std::string> applies;
    for (const host::MixinCall& call : host::mixinCalls().items())
        if (call.mixin == "vextal.graphics.mixin.ColorOrderUser")
            applies.push_back(call.operation + " " + call.argument);
    EXPECT_EQ(applies, (std::vector<std::string>{"applyColor Color", "applyLineStyle LineStyle",
                                                 "applyMarker Marker"}));
    EXPECT_FALSE(lib().getEdge());  // the order's line style is none
    ASSERT_TRUE(markers());
    EXPECT_EQ(markers()->getStyle(), MarkerStyle::diamond);
    EXPECT_EQ(bytesOf(markers()->edgeColorData.getPtr()),
              (std::vector<int>{0, 0, 255, 255}));  // the order's colour
}

// --- markers ---

TEST_F(LineUpdate, MarkersTakeTheStyleSizeAndOpaqueColours) {
    // Each colour is given as the property takes it and expected as the four bytes the Marker
    // holds. An automatic edge resolves to the Line's red, an automatic face to the green
    // reference colour.
    struct Case {
        const char* name;
        gd::RGBAutoNoneColor edgeColor, faceColor;
        std::vector<int> edgeBytes, faceBytes;  // empty: the colour data are emptied
    };
    // The line's colour is half transparent and the axes' background green: markers draw opaque.
    const Case cases[] = {
        {"edge after the line, no face", kAutoColor, kNoColor, {255, 0, 0, 255}, {}},
        {"no edge, face after the background", kNoColor, kAutoColor, {}, {0, 255, 0, 255}},
        {"explicit colours",
         gd::RGBAutoNoneColor(0, 0, 1),
         gd::RGBAutoNoneColor(1, 1, 0),
         {0, 0, 255, 255},
         {255, 255, 0, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prim::Line& l = freshLine({1, 2, 3});
        // Alpha 0.5 would be about 128 as a byte; the expected edge ends in 255, so a marker that
        // took over the Line's transparency would fail.
        l.setColor(gd::RGBAColor(1, 0, 0, 0.5), PrivateClient);
        l.setMarker(MarkerStyle::square, PrivateClient);
        l.setMarkerSize(9.0, PrivateClient);
        l.setMarkerEdgeColor(c.edgeColor, PrivateClient);
        l.setMarkerFaceColor(c.faceColor, PrivateClient);
        // The reference colour stands for the axes' background, which only the automatic face
        // consults; the other two cases show that it does not leak into explicit or absent
        // colours.
        state.referenceColor = {0, 1, 0, 1};
        update();

        ASSERT_TRUE(markers());
        world::Marker& m = *markers();
        EXPECT_EQ(m.getStyle(), MarkerStyle::square);
        EXPECT_EQ(describe(m.getSize()), "1x1 double:9");
        EXPECT_TRUE(m.getVisible());
        EXPECT_EQ(bytesOf(m.edgeColorData.getPtr()), c.edgeBytes);
        EXPECT_EQ(bytesOf(m.faceColorData.getPtr()), c.faceBytes);
        // Type and binding are checked only beside colour data; for a colour of none the test
        // expects nothing of them.
        if (!c.edgeBytes.empty()) {
            EXPECT_EQ(m.edgeColorType, gd::ColorType::truecolor);
            EXPECT_EQ(m.edgeColorBinding, gd::DataBinding::object);
        }
        if (!c.faceBytes.empty()) {
            EXPECT_EQ(m.faceColorType, gd::ColorType::truecolor);
            EXPECT_EQ(m.faceColorBinding, gd::DataBinding::object);
        }
        // The markers sit on the line's three points.
        EXPECT_EQ(yOf(m.getVertexData().getPtr()), (std::vector<float>{1, 2, 3}));
        // The cache holds the resolved face colour, not the property's setting: an automatic face
        // is cached as the green it resolved to. Dividing the bytes by 255 gives the colour back,
        // so {255, 255, 0} becomes (1, 1, 0).
        EXPECT_EQ(l.markerFaceColorCache.getCachedRGBAutoNoneValue(),
                  c.faceBytes.empty() ? kNoColor
                                      : gd::RGBAutoNoneColor(c.faceBytes[0] / 255.0, c.faceBytes[1] / 255.0,
                                                             c.faceBytes[2] / 255.0));
    }
}

// --- the highlight ---

TEST_F(LineUpdate, EachHighlightedPassMakesANewHighlightAndOnlyTheLastLives) {
    // Nothing changes between the four passes, yet each must replace the highlight, unlike the
    // Edge and the Marker, which are kept while needed.
    setData("YData", {1, 2, 3});
    select();
    // Holding every handle keeps the old objects in memory, so a new highlight cannot get the
    // address of an old one and the inequality below means something.
    std::vector<tlox::COSInterfacePtr> made;
    for (int pass = 0; pass < 4; ++pass) {
        update();
        ASSERT_TRUE(selection());
        made.push_back(lib().getSelectionHandle());
        EXPECT_TRUE(selection()->getVisible());
        EXPECT_EQ(yOf(selection()->getVertexData().getPtr()), (std::vector<float>{1, 2, 3}));
    }
    // Stops one short of the last, which is the living one. Writing k + 1 on the left avoids
    // subtracting from an unsigned size.
    for (std::size_t k = 0; k + 1 < made.size(); ++k) {
        EXPECT_NE(made[k], made.back());
        EXPECT_TRUE(made[k]->isDeleted()) << k;
    }
    // Counts by class among the Line's children, as an old highlight could be gone from the slot
    // and still hang in the tree. Each comparison adds 0 or 1.
    std::size_t highlights = 0;
    for (const tlox::COSInterfacePtr& child : gq::asGroup(line)->children())
        highlights += partOf<graphics::interactor::ListOfPointsHighlight>(child) != nullptr;
    EXPECT_EQ(highlights, 1u);
    // The task was asked for marker vertices for the highlight, though the Line has no markers.
    EXPECT_TRUE(lastTask().needMarkerVertices);
    EXPECT_FALSE(markers());

    // The Line stays selected; turning highlights off in the update state alone must delete the
    // last one and empty the slot.
    state.selectionHighlightsShown = false;
    update();
    EXPECT_FALSE(lib().getSelectionHandle());
    EXPECT_TRUE(made.back()->isDeleted());
}

TEST_F(LineUpdate, ALineIsHighlightedOnlyWhileVisibleAndNotExported) {
    struct Case {
        const char* name;
        bool visible, exporting, highlighted;
    };
    // The second and third cases each change one flag of the first, so each condition is seen to
    // suffice for leaving the highlight out.
    const Case cases[] = {
        {"visible", true, false, true}, {"hidden", false, false, false}, {"exported", true, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshLine({1, 2});
        // Selection belongs to the Line object, so it is set again after freshLine() has replaced
        // it.
        select();
        lib().setVisible(c.visible, PrivateClient);
        setPickableParts(PickableParts::all);  // keep the hidden line's children, so that the pass runs
        // The update state is shared by the cases, so the flag is written in both directions and
        // not just raised.
        state.exporting = c.exporting;
        update();
        EXPECT_EQ(selection() != nullptr, c.highlighted);
    }
}

// --- the tail ---

TEST_F(LineUpdate, ThePassEndsByMarkingTheOverlayCachingTheFaceAndNamingTheLineAlsoWithNothingToDraw) {
    // The class is registered before the Line is made anew; once the brush data are set, the Line
    // must hold the overlay that the pass is to notify.
    graphics::chart::interaction::registerLineBrushingClass();
    line = construct();
    const matrix::unique_array brush = rowOf({1, 0, 1});
    const gd::NumericMatrix brushData(brush.get());
    lib().setBrushData(brushData, gd::PublicClient);
    const tlox::COSInterfacePtr overlay = lib().getBrushHandles();
    ASSERT_TRUE(overlay);
    // The update state is given just the address, so the consumer has to outlive the updates in
    // the loop.
    graphics::axis::HintConsumer consumer;
    state.hintConsumer = &consumer;

    struct Case {
        const char* name;
        LineStyle style;
        MarkerStyle marker;
        std::size_t tasks;
    };
    // The same Line goes through both cases. In the second no child is needed and no task starts,
    // but the three effects of the tail are expected all the same.
    const Case cases[] = {{"drawn", LineStyle::solid, MarkerStyle::circle, 1},
                          {"nothing to draw", LineStyle::none, MarkerStyle::none, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setData("YData", {1, 2, 3});
        lib().setLineStyle(c.style, PrivateClient);
        lib().setMarker(c.marker, PrivateClient);
        lib().setMarkerFaceColor(kRed, PrivateClient);
        // Puts the cache back to none while the property is red, so that finding red afterwards
        // proves this pass wrote it, in the second case too.
        lib().markerFaceColorCache.setCachedRGBAutoNoneValue(kNoColor);
        // The setters above leave records of their own; without this the counts of exactly one
        // below would include them and the previous case.
        forgetRecords();
        tasks.clear();
        update();

        EXPECT_EQ(tasks.size(), c.tasks);
        // One notice for the whole pass: neither a missing mark nor a repeated one goes through.
        const auto notices = host::sceneNoticesOf(overlay.get());
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_EQ(notices[0].form, host::SceneNotice::Form::setDirty);
        EXPECT_FALSE(notices[0].first);
        EXPECT_EQ(lib().markerFaceColorCache.getCachedRGBAutoNoneValue(), kRed);
        std::size_t named = 0;
        for (const host::MixinCall& call : host::mixinCalls().items())
            named += call.operation == "updateDisplayNameBasedOnLabelHintsHelper";
        EXPECT_EQ(named, 1u);
    }
}

// --- the length errors ---

TEST_F(LineUpdate, XOfAnotherLengthThanYOrZStopsThePass) {
    // An empty x means a Line without X, and an empty z leaves ZData unset. In the third case both
    // Y and Z differ from X, and the error must name Y.
    struct Case {
        const char* name;
        std::vector<double> x, y, z;
        const char* properties;  // "" for no error
    };
    const Case cases[] = {
        {"X shorter than Y", {1, 2, 3}, {1, 2, 3, 4}, {}, "XData, YData"},
        {"Z shorter than X", {1, 2, 3}, {1, 2, 3}, {1, 2}, "XData, ZData"},
        {"X against Y first", {1, 2, 3}, {1, 2, 3, 4}, {1, 2}, "XData, YData"},
        {"without X, Y and Z may differ", {}, {1, 2, 3, 4}, {1, 2}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        line = construct();
        setData("XData", c.x);
        setData("YData", c.y);
        if (!c.z.empty()) setData("ZData", c.z);
        lib().setMarker(MarkerStyle::circle, PrivateClient);
        lib().setMarkerFaceColor(kRed, PrivateClient);
        tasks.clear();
        // Emptied for each case because the last check counts the applications of this pass alone.
        host::visibleSetterApplications().clear();

        std::string raised = "<none>", text;
        try {
            update();
        } catch (const foundation::core::except::IMsgIDException& e) {
            raised = e.identifier();
            text = e.what();
        }
        // Without X there is no length to compare with, so four Y and two Z values pass and the
        // task starts. The remaining checks concern a pass that stopped.
        if (!*c.properties) {
            EXPECT_EQ(raised, "<none>");
            EXPECT_EQ(tasks.size(), 1u);
            continue;
        }
        EXPECT_EQ(raised, "VEXTAL:gq:InvalidArrayShape");
        // The quotes are part of the search, so the message must name exactly this pair of
        // properties in this order.
        EXPECT_NE(text.find(std::string("'") + c.properties + "'"), std::string::npos) << text;
        // The lengths are compared before the task is started, so no task ever reads data of
        // unequal lengths here.
        EXPECT_TRUE(tasks.empty());
        // No tail: the face colour is not cached. The children made before the check stay, and
        // both setters, left holding their error handles, hide them.
        EXPECT_EQ(lib().markerFaceColorCache.getCachedRGBAutoNoneValue(), kNoColor);
        // An error handle still held when the setter applies marks a pass that was left by an
        // exception; the child is then hidden instead of showing stale or missing vertices.
        for (const tlox::COSInterfacePtr& child : {lib().getEdge(), lib().getMarkerHandle()}) {
            ASSERT_TRUE(child);
            const auto applied = appliedTo(child);
            ASSERT_TRUE(applied);
            EXPECT_TRUE(applied->errorHandleHeld);
            EXPECT_FALSE(applied->visible);
        }
        // Exactly one application for each of the two children.
        EXPECT_EQ(host::visibleSetterApplications().size(), 2u);
    }
}

// --- the remote-view limit ---

TEST_F(LineUpdate, ARemoteViewLowersAnAutomaticLimitForWideOrSharpLines) {
    struct Case {
        const char* name;
        bool remote;
        double width;
        gd::LineJoin join;
        bool manual;
        double limit;
    };
    // The width bound is strict: 20.0 keeps 25000, 20.5 gets 5000. Mitred joins lower the limit
    // even at width 1. The local case has both a wide line and mitred joins and is still
    // untouched, and a manual 30000 stays as given.
    const Case cases[] = {
        {"local", false, 20.5, gd::LineJoin::miter, false, 25000},
        {"remote, 20 wide, round", true, 20.0, gd::LineJoin::round, false, 25000},
        {"remote, wider than 20", true, 20.5, gd::LineJoin::round, false, 5000},
        {"remote, mitred joins", true, 1.0, gd::LineJoin::miter, false, 5000},
        {"remote, manual limit", true, 20.5, gd::LineJoin::chamfer, true, 30000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prim::Line& l = freshLine({1, 2, 3});
        l.setLineWidth(c.width, PrivateClient);
        l.setLineJoin(c.join, PrivateClient);
        // Value and mode are written straight into the property's storage; mode 1 marks the limit
        // as manual, which the remote rule must respect.
        if (c.manual) {
            l.EdgeDetailLimit.value = 30000;
            l.EdgeDetailLimit.mode = 1;
        }
        // One client serves all the cases, so the flag is set either way each time.
        client.getViewEnvironment()->setRemote(c.remote);
        update();
        // The lowered number must be both in the property and in the task's inputs, and the mode
        // must remain 0: lowering the limit does not make it manual.
        EXPECT_EQ(l.getEdgeDetailLimit(), c.limit);
        EXPECT_EQ(lastTask().edgeDetailLimit, c.limit);
        EXPECT_EQ(l.getEdgeDetailLimitMode(), c.manual ? 1 : 0);
    }
}

// The pass lowers the limit in the property itself and does not raise it again, so the 5000 from
// the remote pass is what the local pass hands to its task.
TEST_F(LineUpdate, TheLoweredLimitStaysWhenTheViewIsLocalAgain) {
    setData("YData", {1, 2, 3});
    lib().setLineWidth(21.0, PrivateClient);
    client.getViewEnvironment()->setRemote(true);
    update();
    client.getViewEnvironment()->setRemote(false);
    update();
    EXPECT_EQ(lib().getEdgeDetailLimit(), 5000.0);
    EXPECT_EQ(lastTask().edgeDetailLimit, 5000.0);
}

// --- what the task is given ---

TEST_F(LineUpdate, TheTaskSharesTheLinesDataAndTakesItsSettings) {
    setData("XData", {1, 2, 3});
    setData("YData", {4, 5, 6});
    setData("ZData", {7, 8, 9});
    prim::Line& l = lib();
    l.setEdgeDetailReductionMethod(gd::LineDetailReduction::none, PrivateClient);
    // A value unlike the others, to recognise the state's transform when it is read back from the
    // task's placement.
    state.transform(0, 0) = 0.5;
    update();
    ASSERT_EQ(tasks.size(), 1u);
    // A reference into the recorded task, valid as long as `tasks` keeps that task.
    const gq::LineLODInputs& in = lastTask();
    // The caches' own data, no copy.
    EXPECT_EQ(zqGetData(in.x.get()), zqGetData(l.XDataCache.getPtr()));
    EXPECT_EQ(zqGetData(in.y.get()), zqGetData(l.YDataCache.getPtr()));
    EXPECT_EQ(zqGetData(in.z.get()), zqGetData(l.ZDataCache.getPtr()));
    EXPECT_EQ(in.n, 3u);
    // One bit for each point, where a set bit leaves the point out; complete, finite data leave
    // the mask clear.
    EXPECT_EQ(in.mask.size(), 3u);
    EXPECT_TRUE(in.mask.none());
    EXPECT_EQ(in.placement.transform(0, 0), 0.5);
    EXPECT_EQ(in.edgeDetailLimit, 25000.0);
    EXPECT_EQ(in.edgeDetailLimitMode, 0);
    EXPECT_EQ(in.reductionMethod, 0);
    EXPECT_FALSE(in.markerIndices);
    EXPECT_EQ(in.scale, client.viewportWidth);
    EXPECT_TRUE(in.edgeNeeded);
    EXPECT_FALSE(in.needMarkerVertices);
    EXPECT_FALSE(in.markAllKeptPoints);
    // The Edge reads the task's results.
    ASSERT_TRUE(edge());
    // The same storage, not equal numbers: the Edge shares the task's vertices without copying
    // them.
    EXPECT_EQ(zqGetData(edge()->getVertexData().getPtr()), zqGetData(tasks[0]->vertices()));
    // Strip starts count from 1 and end with one past the last point, so a single strip of three
    // points is {1, 4}.
    EXPECT_EQ(lod_test::startsOf(edge()->getStripData().getPtr()), (std::vector<std::uint32_t>{1, 4}));
}

TEST_F(LineUpdate, MarkerIndicesReachTheTaskOnlyWhenManual) {
    setData("YData", {1, 2, 3, 4});
    lib().setMarker(MarkerStyle::circle, PrivateClient);
    const matrix::unique_array indices = rowOf({2, 4});
    // The indices stay set through both passes and only the mode changes. Counting from 1, {2, 4}
    // picks the points with y 2 and 4; under mode 0 all four points get markers.
    lib().MarkerIndices = gd::IndexVector(indices.get());
    lib().MarkerIndicesMode = 0;
    update();
    EXPECT_FALSE(lastTask().markerIndices);
    EXPECT_EQ(yOf(markers()->getVertexData().getPtr()), (std::vector<float>{1, 2, 3, 4}));

    lib().MarkerIndicesMode = 1;
    update();
    ASSERT_TRUE(lastTask().markerIndices);
    // The task is handed the same index data, as the coordinates are.
    EXPECT_EQ(zqGetData(lastTask().markerIndices.get()), zqGetData(indices.get()));
    EXPECT_EQ(yOf(markers()->getVertexData().getPtr()), (std::vector<float>{2, 4}));
}

TEST_F(LineUpdate, ChildrenUseParallelPeersOnlyWhenThePointsExceedTheLimit) {
    struct Case {
        std::vector<double> y;
        bool parallel;
    };
    // With the limit at 4, four points do not exceed it and five do, so the comparison is strict.
    // Edge and markers get the same answer.
    const Case cases[] = {{{1, 2, 3, 4}, false}, {{1, 2, 3, 4, 5}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y.size());
        freshLine(c.y);
        lib().EdgeDetailLimit.value = 4;
        lib().setMarker(MarkerStyle::circle, PrivateClient);
        update();
        ASSERT_TRUE(edge() && markers());
        EXPECT_EQ(edge()->getUseParallelPeerCreationSystem(), c.parallel);
        EXPECT_EQ(markers()->getUseParallelPeerCreationSystem(), c.parallel);
    }
}

TEST_F(LineUpdate, AnEdgeOfFewerThanTwoKeptPointsIsInvalidWhileMarkersStillGetTheirs) {
    // Dimension 1 is y. The handle keeps the data space alive while the update state refers to it
    // in the loop.
    const tlox::COSInterfacePtr logY = graphics::axis::dataspace::createDataSpace();
    graphics::axis::dataspace::asDataSpace(logY)->setScale(1,
                                                           graphics::axis::dataspace::DataSpace::Scale::Log);
    struct Case {
        const char* name;
        std::vector<double> y;
        bool log, invalid;
        std::vector<float> markerY;
    };
    // The logarithmic case has three points, but -1 and -2 have no logarithm, so one is kept and
    // the Edge is as invalid as with a single point. Its marker sits at 0 because the vertices are
    // already transformed: log10(1) = 0.
    const Case cases[] = {{"one point", {1}, false, true, {1}},
                          {"two points", {1, 2}, false, false, {1, 2}},
                          {"all but one out of range", {1, -1, -2}, true, true, {0}}};  // at log10(1)
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshLine(c.y);
        lib().setMarker(MarkerStyle::circle, PrivateClient);
        state.dataSpace = c.log ? graphics::axis::dataspace::asDataSpace(logY) : nullptr;
        update();
        ASSERT_TRUE(edge() && markers());
        const auto applied = appliedTo(lib().getEdge());
        ASSERT_TRUE(applied);
        EXPECT_EQ(applied->invalid, c.invalid);
        EXPECT_EQ(applied->visible, !c.invalid);
        // An invalid Edge must hold neither a provider nor data of its own, while a valid one may
        // have either.
        EXPECT_EQ(edge()->getVertexData().getDataProvider() != nullptr || edge()->getVertexData().getPtr(),
                  !c.invalid);
        EXPECT_EQ(yOf(markers()->getVertexData().getPtr()), c.markerY);
    }
}

// --- what the task reads ---

// Without X, Y and Z may differ in length: the points past the shorter Z are left out, by the
// range check or, where it is skipped, by the mask, and nothing reads past Z.
TEST_F(LineUpdate, PointsPastAShorterZAreLeftOut) {
    // Dimension 2 is z. A logarithmic scale brings the range check into play; both Z values are 1,
    // so that scale by itself excludes no point.
    const tlox::COSInterfacePtr logZ = graphics::axis::dataspace::createDataSpace();
    graphics::axis::dataspace::asDataSpace(logZ)->setScale(2,
                                                           graphics::axis::dataspace::DataSpace::Scale::Log);
    for (const bool rangeChecked : {false, true}) {
        SCOPED_TRACE(rangeChecked ? "range checked" : "range check skipped");
        line = construct();
        setData("XData", {});
        setData("YData", {1, 2, 3, 4});
        setData("ZData", {1, 1});
        state.dataSpace = rangeChecked ? graphics::axis::dataspace::asDataSpace(logZ) : nullptr;
        tasks.clear();
        startMasks.clear();
        update();
        ASSERT_EQ(tasks.size(), 1u);
        // An X that is empty reaches the task as no array at all, and the point count is the
        // length of Y, not of the shorter Z.
        EXPECT_FALSE(lastTask().x);
        EXPECT_EQ(lastTask().n, 4u);
        // Bits count from 0, so the third and fourth points, which have no Z, are bits 2 and 3.
        // The mask recorded at the start is compared, since the run may change the task's own.
        gq::VertexMask pastZ(4);
        pastZ.set(2).set(3);
        EXPECT_EQ(startMasks.back(), pastZ);
        EXPECT_EQ(yOf(edge()->getVertexData().getPtr()), (std::vector<float>{1, 2}));
    }
    // A single point within Z leaves no line.
    setData("ZData", {1});
    // Goes on with the Line of the last round. Z now covers one of the four points, and an Edge
    // needs two.
    state.dataSpace = nullptr;
    update();
    EXPECT_TRUE(appliedTo(lib().getEdge())->invalid);
}

// Single and integer caches go to the task as they are, each read in its own class.
TEST_F(LineUpdate, SingleAndIntegerDataReachTheTaskInTheirClass) {
    // Three different classes in one Line. The negative Y value would come out wrong if the task
    // read the array as unsigned or in the class of its neighbours.
    setData<float>("XData", {1, 2, 3});
    setData<std::int16_t>("YData", {-4, 5, 6});
    setData<std::uint8_t>("ZData", {7, 8, 9});
    update();
    const gq::LineLODInputs& in = lastTask();
    EXPECT_EQ(zqGetClassID(in.x.get()), zqSINGLE_CLASS);
    EXPECT_EQ(zqGetClassID(in.y.get()), zqINT16_CLASS);
    EXPECT_EQ(zqGetClassID(in.z.get()), zqUINT8_CLASS);
    EXPECT_EQ(zqGetData(in.y.get()), zqGetData(lib().YDataCache.getPtr()));
    const std::vector<lod_test::Point> expected{{1, -4, 7}, {2, 5, 8}, {3, 6, 9}};
    EXPECT_EQ(lod_test::pointsOf(edge()->getVertexData().getPtr()), expected);
}

TEST_F(LineUpdate, ManualMarkerIndicesOutsideTheLineOrOnAGapAreSkipped) {
    setData("YData", {1, 2, lod_test::kNaN, 4});
    lib().setMarker(MarkerStyle::circle, PrivateClient);
    // Of the six, 0 and 9 lie outside 1..4, 3 falls on the NaN and 2.5 is not a whole number; 2
    // and 4 remain, giving the y values 2 and 4.
    const matrix::unique_array indices = rowOf({0, 2, 3, 9, 4, 2.5});
    lib().MarkerIndices = gd::IndexVector(indices.get());
    lib().MarkerIndicesMode = 1;
    update();
    EXPECT_EQ(yOf(markers()->getVertexData().getPtr()), (std::vector<float>{2, 4}));
}

// The channel names go to the Line's legend on every path: also when naming the Line raises,
// the structure is released (the leak checkers see it otherwise).
TEST_F(LineUpdate, TheLabelHintNamesAreReleasedAlsoWhenNamingRaises) {
    setData("YData", {1, 2});
    // First a pass in which naming succeeds, to show that the operation is reached once; then the
    // same pass with that operation raising.
    graphics::axis::HintConsumer consumer;
    consumer.setChannelDisplayNames("time", "speed", "");
    state.hintConsumer = &consumer;
    update();
    std::vector<std::string> named;
    for (const host::MixinCall& call : host::mixinCalls().items())
        if (call.operation == "updateDisplayNameBasedOnLabelHintsHelper") named.push_back(call.argument);
    EXPECT_EQ(named.size(), 1u);

    // The action throws for the naming call alone, so the other mixin calls of the pass proceed as
    // usual. The exception must come out of update() and not be swallowed.
    host::setMixinCallAction([](const host::MixinCall& call, const tlox::COSInterfacePtr&) {
        if (call.operation == "updateDisplayNameBasedOnLabelHintsHelper")
            throw std::runtime_error("naming failed");
    });
    EXPECT_THROW(update(), std::runtime_error);
    // Takes the throwing action away again, so that it does not act on mixin calls made after this
    // test.
    host::setMixinCallAction({});
}

}  // namespace
}  // namespace testing_support
