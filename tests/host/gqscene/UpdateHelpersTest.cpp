// What chart updates ask of the graphics core: the visibility a child is left with, whether an
// object is highlighted, marker colours and the staleness of the cached face colour, and a line's
// consumed dependencies.
#include <gtest/gtest.h>

#include <cmath>

#include "host/gqscene/LineDependencies.h"
#include "host/gqscene/LineStrip.h"
#include "host/gqscene/MarkerUtils.h"
#include "host/gqscene/SelectionUtils.h"
#include "host/gqscene/VisibleSetter.h"
#include "host/gqscene/WorldClasses.h"
#include "host/gqutils/Selectable.h"
#include "host/tlox/ObjectManager.h"
#include "host/tlox/ScriptClass.h"
#include "tests/support/HostFixture.h"

namespace testing_support {
namespace {

using namespace graphics::datatype;
using graphics::primitive::world::SceneNode;

using UpdateHelpers = HostFixture;

// Each case gets a fresh node, so no visibility carries over from the case before. The setter
// lives in an inner block because its destructor is what writes to the node. The checks on the
// outcome must therefore stand after that block's closing brace.
TEST_F(UpdateHelpers, AVisibleSetterAppliesWhatThePassSaidWhenItIsDone) {
    struct Case {
        bool visible, needed, invalid, released;
        bool shown;
        PickableParts parts;
    };
    // A child ends up shown only if it is visible, needed, not invalid and released. Pickable
    // parts follow a different rule: merely hiding the child, as in the second row, keeps the
    // value given to the constructor, while the last three rows drop it to none.
    const Case cases[] = {
        {true, true, false, true, true, PickableParts::all},
        {false, true, false, true, false, PickableParts::all},  // hidden, still pickable
        {true, true, true, true, false, PickableParts::none},   // invalid data
        {true, false, false, true, false, PickableParts::none},  // not needed
        {true, true, false, false, false, PickableParts::none},  // the pass left early
    };
    for (const Case& c : cases) {
        const tlox::COSInterfacePtr child = gq::createSceneNode("LineStrip");
        SceneNode* node = gq::asSceneNode(child);
        {
            gq::VisibleSetter setter(node, PickableParts::all, c.visible, c.needed);
            if (c.invalid) setter.setInvalid();
            // Skipped in the last row, so the setter is destroyed unreleased and hides the child
            // although visible and needed are both true.
            if (c.released) setter.releaseErrorHandle();
            EXPECT_TRUE(node->getVisible());  // nothing changes before the pass is done
        }
        EXPECT_EQ(node->getVisible(), c.shown);
        EXPECT_EQ(node->getPickableParts(), c.parts);
        // Every case must leave a record, the unreleased one included, and the newest entry has to
        // be this child.
        EXPECT_EQ(host::visibleSetterApplications().items().back().child, child.get());
    }
    // There is no expectation here: constructing and destroying a setter on a null node just has
    // to get through without touching one.
    gq::VisibleSetter noChild(nullptr, PickableParts::all, true, true);  // applies nothing
}

TEST_F(UpdateHelpers, AnObjectIsHighlightedWhenSelectedWithItsHighlightAndTheViewShowsIt) {
    const tlox::COSClass* selectableClass = graphics::mixin::Selectable::getClassInstance();
    // The class has to be defined before it can be looked up by its full name, package and class
    // joined by a dot.
    host::defineScriptClass({"test.sel", "Chart", {selectableClass->getName().str()}, {}, {}});
    const tlox::COSInterfacePtr chart =
        tlox::createObject(tlox::findClassByName(tlox::internal::makeInterned("test.sel.Chart")));
    // The static_cast checks nothing at run time, so the name asked for must belong to the type
    // cast to.
    auto* selectable =
        static_cast<graphics::mixin::Selectable*>(chart->getLibraryObject(selectableClass->getName()));
    ASSERT_NE(selectable, nullptr);
    struct Case {
        bool selected, highlight, shown, exporting, expected;
    };
    // The first row is the only one expected to be highlighted. Each other row flips exactly one
    // of its four inputs, so a failing row points at the condition that was ignored.
    const Case cases[] = {{true, true, true, false, true},  {false, true, true, false, false},
                          {true, false, true, false, false}, {true, true, false, false, false},
                          {true, true, true, true, false}};
    // One chart serves all rows, so both properties are set each time round and nothing is left
    // over from the previous row.
    for (const Case& c : cases) {
        selectable->setSelected(c.selected);
        selectable->setSelectionHighlight(c.highlight);
        EXPECT_EQ(gq::selectionUtils::isHighlighted(chart, c.shown, c.exporting), c.expected);
    }
    EXPECT_FALSE(gq::selectionUtils::isHighlighted(gq::createSceneNode("Group"), true, false));  // no Selectable
}

TEST_F(UpdateHelpers, MarkerColoursResolveAutomaticSettingsToTheirReference) {
    using Style = RGBAutoNoneColor::Style;
    const gq::UpdateState state;
    const RGBAutoNoneColor red(1, 0, 0), none(Style::none), automatic(Style::autoColor);
    EXPECT_EQ(gq::marker_utils::makeMarkerColor(automatic, RGBAColor(0, 0, 1), "MarkerEdgeColor", state, {}),
              RGBAutoNoneColor(0, 0, 1));
    // A reference that is itself none makes the automatic setting resolve to none, not to some
    // default colour.
    EXPECT_EQ(gq::marker_utils::makeMarkerColor(automatic, RGBAColor(RGBAColor::Style::none), "MarkerEdgeColor",
                                                state, {}),
              none);
    EXPECT_EQ(gq::marker_utils::makeMarkerColor(red, RGBAColor(0, 0, 1), "MarkerEdgeColor", state, {}), red);
    // This reference has four components; the result keeps the first three and drops the alpha.
    EXPECT_EQ(gq::marker_utils::makeMarkerColor(automatic, gq::RGBA{0, 1, 0, 1}, "MarkerFaceColor", state, {}),
              RGBAutoNoneColor(0, 1, 0));
    EXPECT_EQ(gq::marker_utils::makeMarkerColor(none, gq::RGBA{0, 1, 0, 1}, "MarkerFaceColor", state, {}), none);

    // The cache is stale when the setting would now draw in another colour.
    gq::marker_utils::MarkerFaceColorCache cache;
    gq::PrepState prep;
    prep.referenceColor = {1, 1, 1, 1};
    EXPECT_TRUE(cache.testDirty(&automatic, prep));  // nothing cached yet
    // The cache holds the resolved colour, not the setting. Automatic resolves to the white
    // reference here, which equals the cached white, so it is clean; with the black reference
    // below, the same setting becomes stale.
    cache.setCachedRGBAutoNoneValue(RGBAutoNoneColor(1, 1, 1));
    EXPECT_FALSE(cache.testDirty(&automatic, prep));
    prep.referenceColor = {0, 0, 0, 1};
    EXPECT_TRUE(cache.testDirty(&automatic, prep));
    // An explicit red ignores the reference, which is still black at this point.
    cache.setCachedRGBAutoNoneValue(red);
    EXPECT_FALSE(cache.testDirty(&red, prep));
    // A null setting counts as not stale. The cast gives the pointer a type, since testDirty is
    // also called with MarkerColor pointers.
    EXPECT_FALSE(cache.testDirty(static_cast<const RGBAutoNoneColor*>(nullptr), prep));

    const MarkerColor flat(MarkerColor::Style::flat), surfaceAuto(MarkerColor::Style::autoColor);
    cache.setCachedValue(flat);
    EXPECT_FALSE(cache.testDirty(&flat, prep));
    EXPECT_TRUE(cache.testDirty(&surfaceAuto, prep));
    // The reference is still black from above, so the automatic setting resolves to the cached
    // colour and is clean, whereas it was stale against the cached flat style.
    cache.setCachedValue(MarkerColor(0, 0, 0));
    EXPECT_FALSE(cache.testDirty(&surfaceAuto, prep));
}

TEST_F(UpdateHelpers, ALineDependsOnTheViewportOnlyWhileItsReductionKeepsColumns) {
    using gq::dependency::kTransform;
    using gq::dependency::kViewport;
    // The viewport counts only when the third argument exceeds the second: 101 against 100 adds
    // it, while 100 against 100 does not.
    EXPECT_EQ(gq::getLineDependenciesConsumed(LineDetailReduction::minmax, 100, 101), kTransform | kViewport);
    EXPECT_EQ(gq::getLineDependenciesConsumed(LineDetailReduction::minmax, 100, 100), kTransform);
    EXPECT_EQ(gq::getLineDependenciesConsumed(LineDetailReduction::none, 100, 1000), kTransform);
    // No finite count exceeds infinity, so the viewport is never added, even with minmax.
    EXPECT_EQ(gq::getLineDependenciesConsumed(LineDetailReduction::minmax, INFINITY, 1000), kTransform);
}

}  // namespace
}  // namespace testing_support
