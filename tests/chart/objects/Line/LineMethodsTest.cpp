// The Line's hidden methods: the invoke rules (the object first, then the count), the do-methods
// through the line helper wrapper (two of which absorb host-language errors), the caches, the
// save structure, the legend icon, and the property group and label hints.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "chart/framework/ClassDef.h"
#include "chart/hostcalls/LineHelperWrapper.h"
#include "host/gqscene/Group.h"
#include "host/gqscene/Legendable.h"
#include "host/gqscene/LineStrip.h"
#include "host/gqscene/Marker.h"
#include "host/interp/Interpreter.h"
#include "tests/chart/objects/Line/LineFixture.h"
#include "tests/support/DataValues.h"
#include "tests/support/HostTables.h"
#include "tests/support/MessageIdAssertions.h"
#include "tests/support/Rows.h"

namespace testing_support {
namespace {

namespace gd = graphics::datatype;
using tlox::COSValue;

// Records each call's function and input count; answers a 1-by-1 double per output, or raises a
// host-language error for the functions it is told to fail.
class RecordingHelper final : public chart::q_interface::LineHelperWrapperBase {
  public:
    // The call is recorded before any error is raised, so a failing function still shows up in
    // calls. Output k gets the value k + 1, which lets a test tell the first result from the
    // second.
    int callFunction(int nlhs, zqArray* plhs[], int nrhs, zqArray*[], const char* name) override {
        // Keeps what follows the last dot, so a package-qualified name is recorded bare. Without a
        // dot, rfind gives npos, adding 1 wraps to 0 and the whole name stays.
        const std::string fn = std::string(name).substr(std::string(name).rfind('.') + 1);
        calls.push_back(fn + "/" + std::to_string(nrhs));
        if (fn == failing) throw Vantorium::QException::QExceptionEnvelope("VEXTAL:test:Failed", "failed");
        for (int k = 0; k < nlhs; ++k) plhs[k] = zqCreateDoubleScalar(k + 1);
        return 0;
    }
    // Entries pile up in call order for the whole test; GoogleTest makes a new fixture, and so a
    // new list, for each test.
    std::vector<std::string> calls;
    // Compared with the bare function name, so a test sets it without the package prefix. It holds
    // one name at a time: setting the next lets the previous function answer again.
    std::string failing;
};

// Swaps the recording helper in for the length of one test. The wrapper is set through a free
// function and not on the Line, so what SetUp installs TearDown has to take out again.
class LineMethods : public LineFixture {
  protected:
    void SetUp() override {
        LineFixture::SetUp();
        chart::q_interface::setLineHelperWrapper(&helper);
    }
    // The library was given the address of a member of this fixture, so it is withdrawn before the
    // fixture is destroyed. Doing so ahead of the base tear-down also keeps anything run there
    // from reaching the recorder.
    void TearDown() override {
        chart::q_interface::setLineHelperWrapper(nullptr);
        LineFixture::TearDown();
    }
    RecordingHelper helper;
};

// The Line goes in ahead of the arguments, so each recorded count is one more than the number
// passed: one argument gives "/2", three give "/4".
TEST_F(LineMethods, DoMethodsCallTheirHelperWithTheLineFirst) {
    // The inputs free themselves at the end of the test, but call returns raw arrays that the test
    // has to destroy.
    const matrix::unique_array a(zqCreateDoubleScalar(1)), b(zqCreateDoubleScalar(2)), c(zqCreateDoubleScalar(3));
    for (zqArray* out : call("doGetNearestIndex", {a.get()})) {
        EXPECT_EQ(describe(out), "1x1 double:1");
        zqDestroyArray(out);
    }
    for (zqArray* out : call("doGetDataDescriptors", {a.get(), b.get()})) zqDestroyArray(out);
    // The last argument is the number of outputs wanted. Two are asked for here, the helper makes
    // an array for each, and the loop frees both.
    for (zqArray* out : call("doIncrementIndex", {a.get(), b.get(), c.get()}, 2)) zqDestroyArray(out);
    call("qcodeConstructor", {a.get()}, 0);
    // One comparison checks names, input counts and order together. The helper's name is not
    // simply the method's without "do": qcodeConstructor ends up at qcodeConstructorChartLine.
    EXPECT_EQ(helper.calls, (std::vector<std::string>{"getNearestIndex/2", "getDataDescriptors/3",
                                                       "incrementIndex/4", "qcodeConstructorChartLine/2"}));
}

TEST_F(LineMethods, TwoDoMethodsAbsorbHostLanguageErrorsTheOthersPassThemOn) {
    const matrix::unique_array a(zqCreateDoubleScalar(1)), b(zqCreateDoubleScalar(2));
    helper.failing = "getReportedPosition";
    // The helper throws here, yet call returns normally with its one output left null, which is
    // how the caller learns that there is no answer.
    EXPECT_EQ(call("doGetReportedPosition", {a.get(), b.get()}), std::vector<zqArray*>{nullptr});
    helper.failing = "getDisplayAnchorPoint";
    EXPECT_EQ(call("doGetDisplayAnchorPoint", {a.get(), b.get()}), std::vector<zqArray*>{nullptr});
    helper.failing = "getNearestPoint";
    // Here the error leaves the method with the identifier the helper gave it.
    EXPECT_MSGID(call("doGetNearestPoint", {a.get()}), "VEXTAL:test:Failed");
}

TEST_F(LineMethods, InvokeResolvesTheObjectBeforeItLooksAtTheCount) {
    const matrix::unique_array a(zqCreateDoubleScalar(1));
    EXPECT_EQ(call("doGetNearestIndex", {}), std::vector<zqArray*>{nullptr});  // the Line only: nothing
    // The short call is turned away before the helper is reached, so the null output above is not
    // a helper's answer.
    EXPECT_TRUE(helper.calls.empty());
    // Asking for too many outputs raises nothing: both slots stay null, and the first is not
    // filled either.
    const std::vector<zqArray*> twoWanted = call("doGetNearestIndex", {a.get()}, 2);
    EXPECT_EQ(twoWanted, (std::vector<zqArray*>{nullptr, nullptr}));  // one result, two wanted: none given
    const std::vector<zqArray*> noneWanted = call("getLegendGraphic", {}, 0);
    ASSERT_EQ(noneWanted.size(), 0u);
    const std::vector<zqArray*> oneMade = call("prepareDataToSave", {}, 0);
    ASSERT_EQ(oneMade.size(), 1u);  // no output wanted: one given
    // The array was handed over although no output was wanted, so it still has to be freed here.
    zqDestroyArray(oneMade[0]);

    // The object is destroyed while line still refers to it, so the calls below reach a Line that
    // is no longer valid.
    static_cast<tlox::COSObject&>(*line).destroy();
    // Two arguments are passed where the calls above gave one, so the object and the count are
    // both off; getting the handle error shows which check runs first.
    EXPECT_MSGID(call("doGetNearestIndex", {a.get(), a.get()}), "VEXTAL:gq:InvalidObjectHandle");
    EXPECT_MSGID(call("resetDataCacheProperties", {}, 0, false), "VEXTAL:gq:InvalidObjectHandle");
}

// With no output asked for, a method of one result gives it as the host's answer value: the
// host's call owns that slot, and the result is the caller's.
TEST_F(LineMethods, WithNoOutputAskedTheResultIsTheAnswerValue) {
    // callMethod is given the full input list, so the Line is wrapped and put first by hand.
    const matrix::unique_array self(omCreateTLOXScalar(line));
    for (const char* method : {"getLegendGraphic", "prepareDataToSave"}) {
        SCOPED_TRACE(method);
        const std::vector<matrix::unique_array> answer = host::callMethod(
            cls, tlox::internal::makeInterned(method), COSGetPublicClient(), 0, {self.get()});
        ASSERT_EQ(answer.size(), 1u);
        ASSERT_NE(answer[0], nullptr);
        // The icon is a class object and the saved data a struct, so each method needs its own
        // check of the answer's kind.
        EXPECT_TRUE(std::string(method) == "getLegendGraphic" ? omIsTLOX(answer[0].get()) : zqIsStruct(answer[0].get()));
    }
}

TEST_F(LineMethods, CachesFillOnReadAndEmptyOnChangeOrReset) {
    const matrix::unique_array y = rowOf({3, 4});
    set("YData", COSValue::fromPointer(y.get()));
    // The getters fill an empty cache as they read. The checks further down look at the cache
    // members themselves, because a getter would refill a cache that had just been emptied and
    // hide the fact.
    EXPECT_EQ(describe(lib().getYDataCache()), "1x2 double:3,4");
    EXPECT_EQ(describe(lib().getXDataCache()), "1x2 double:1,2");  // automatic X: 1..n of Y
    const matrix::unique_array channel(zqCreateString("YData"));
    // A change reported under a name that is no channel has to leave the caches filled, even
    // though "YData" is the very property that was set above.
    call("dataPropertyValueChanged", {channel.get()}, 0);  // not a channel name
    EXPECT_NE(lib().YDataCache.getPtr(), nullptr);
    call("resetDataCacheProperties", {}, 0);
    EXPECT_EQ(lib().XDataCache.getPtr(), nullptr);
    EXPECT_EQ(lib().YDataCache.getPtr(), nullptr);
}

TEST_F(LineMethods, SaveDataLeaveOutTheDataValues) {
    const std::vector<zqArray*> out = call("prepareDataToSave", {});
    ASSERT_NE(out[0], nullptr);
    const matrix::unique_array saved(out[0]);
    const auto fieldsOf = [](const zqArray* s) {
        std::vector<std::string> fields;
        for (int f = 0; f < zqGetNumberOfFields(s); ++f) fields.push_back(zqGetFieldNameByNumber(s, f));
        return fields;
    };
    // The expected list is taken from the base structure and not written out, so a field added
    // there is expected here too, in the same order.
    std::vector<std::string> expected = fieldsOf(lib().dataProperties().prepareDataToSaveBase().get());
    // Calling erase with end() is undefined, so a missing field must stop the test here. The check
    // also proves that the base structure does hold the values which the Line leaves out.
    ASSERT_NE(std::find(expected.begin(), expected.end(), "DataPropertyValues"), expected.end());
    expected.erase(std::find(expected.begin(), expected.end(), "DataPropertyValues"));
    EXPECT_EQ(fieldsOf(saved.get()), expected);
}

// The icon's children: "<description>:<line width or marker size>".
std::vector<std::string> iconChildren(const zqArray* icon) {
    std::vector<std::string> out;
    // Takes the first object of the array and casts it to Group unchecked, so only a legend icon
    // may be passed in.
    auto* group = static_cast<graphics::primitive::world::Group*>(gq::asSceneNode(zqGetObjectElement(icon, 0)));
    for (const tlox::COSInterfacePtr& child : group->children()) {
        auto* node = gq::asSceneNode(child);
        // std::to_string writes six decimals, so a width of 3 is listed as "3.000000". A child
        // that is neither strip nor marker is passed over, and the order of the children is kept.
        if (auto* strip = dynamic_cast<graphics::primitive::world::LineStrip*>(node))
            out.push_back(strip->getDescription() + ":" + std::to_string(strip->getLineWidth().getValue()));
        else if (auto* marker = dynamic_cast<graphics::primitive::world::Marker*>(node))
            out.push_back(marker->getDescription() + ":" +
                          std::to_string(zqGetPr(marker->getSize().getPtr())[0]));
    }
    return out;
}

// A limit is a real double scalar above 0; any other argument is no limit. The limit holds the
// line width and the marker size, three times as much for a point marker; an icon draws no edge
// without a line and no marker without a marker style or without both its colours.
TEST_F(LineMethods, LegendIconClampsToAPositiveLimitAndIgnoresAnyOther) {
    // Makes a scalar holding 2 in the class and complexity asked for. If the method looked at the
    // value alone, the int32 and complex cases would clamp to 2 and fail.
    const auto scalarOf = [](zqClassID cls, zqComplexity complexity) {
        zqArray* a = zqCreateNumericMatrix(1, 1, cls, complexity);
        if (cls == zqDOUBLE_CLASS) zqGetPr(a)[0] = 2;
        if (cls == zqINT32_CLASS) static_cast<std::int32_t*>(zqGetData(a))[0] = 2;
        return a;
    };
    // Both elements are 2, so a method that took the first element as its limit would clamp and
    // fail the case.
    const auto pairOfTwos = [] {
        zqArray* a = zqCreateDoubleMatrix(1, 2, zqREAL);
        zqGetPr(a)[0] = zqGetPr(a)[1] = 2;
        return a;
    };
    using Limit = std::function<zqArray*()>;
    // An empty function means no argument at all: the loop turns it into a null limit and passes
    // an empty input list.
    const Limit none;
    const Limit two = [] { return zqCreateDoubleScalar(2); };
    const std::string wide = "Icon Edge:3.000000", big = "Icon Marker:10.000000", narrow = "Icon Edge:2.000000";
    // Each row gives what to pass and how the Line is dressed, then the exact children the icon
    // must have, edge ahead of marker.
    struct Case {
        const char* what;
        Limit limit;
        gd::MarkerStyle marker;
        gd::LineStyle line;
        bool markerColours;  // false: edge and face colours none
        std::vector<std::string> children;
    };
    // With a limit of 2 a circle of size 10 shrinks to 2, but a point only to 3 * 2 = 6. Rows
    // without a line or a marker expect the child to be absent, not present with a size of 0.
    const Case cases[] = {
        {"no argument", none, gd::MarkerStyle::circle, gd::LineStyle::solid, true, {wide, big}},
        {"2", two, gd::MarkerStyle::circle, gd::LineStyle::solid, true, {narrow, "Icon Marker:2.000000"}},
        {"2, point marker", two, gd::MarkerStyle::point, gd::LineStyle::solid, true, {narrow, "Icon Marker:6.000000"}},
        {"0", [] { return zqCreateDoubleScalar(0); }, gd::MarkerStyle::circle, gd::LineStyle::solid, true, {wide, big}},
        {"-1", [] { return zqCreateDoubleScalar(-1); }, gd::MarkerStyle::circle, gd::LineStyle::solid, true, {wide, big}},
        {"NaN", [] { return zqCreateDoubleScalar(std::nan("")); }, gd::MarkerStyle::circle, gd::LineStyle::solid, true,
         {wide, big}},
        {"1-by-2", pairOfTwos, gd::MarkerStyle::circle, gd::LineStyle::solid, true, {wide, big}},
        {"complex", [&] { return scalarOf(zqDOUBLE_CLASS, zqCOMPLEX); }, gd::MarkerStyle::circle, gd::LineStyle::solid,
         true, {wide, big}},
        {"int32", [&] { return scalarOf(zqINT32_CLASS, zqREAL); }, gd::MarkerStyle::circle, gd::LineStyle::solid, true,
         {wide, big}},
        {"no line", none, gd::MarkerStyle::circle, gd::LineStyle::none, true, {big}},
        {"no marker", none, gd::MarkerStyle::none, gd::LineStyle::solid, true, {wide}},
        {"neither", none, gd::MarkerStyle::none, gd::LineStyle::none, true, {}},
        {"marker colours none", none, gd::MarkerStyle::circle, gd::LineStyle::solid, false, {wide}},
    };
    // Width 3 lies above the limit 2, and size 10 above both 2 and the point marker's 6, so each
    // clamp shows in the result.
    lib().setLineWidth(gd::Positive(3.0), gd::PrivateClient);
    lib().setMarkerSize(gd::Positive(10.0), gd::PrivateClient);
    using Style = gd::RGBAutoNoneColor::Style;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one Line, so every pass sets these four properties again and takes
        // nothing over from the pass before.
        lib().setMarker(c.marker, gd::PrivateClient);
        lib().setLineStyle(c.line, gd::PrivateClient);
        lib().setMarkerEdgeColor(gd::RGBAutoNoneColor(c.markerColours ? Style::autoColor : Style::none), gd::PrivateClient);
        // The face is none throughout, so the edge colour alone decides whether the marker has a
        // colour to be drawn with.
        lib().setMarkerFaceColor(gd::RGBAutoNoneColor(Style::none), gd::PrivateClient);
        const matrix::unique_array limit(c.limit ? c.limit() : nullptr);
        std::vector<zqArray*> inputs;
        if (limit) inputs.push_back(limit.get());
        const std::vector<zqArray*> icon = call("getLegendGraphic", inputs);
        EXPECT_EQ(iconChildren(icon[0]), c.children);
        // The children were read into strings above, so the icon can go now.
        zqDestroyArray(icon[0]);
    }
}

// The marker's colours: explicit ones as they are, alpha included; the automatic edge the
// Line's opaque colour; the automatic face the colour the last update drew, which before any
// update is none: no face colour data, yet one colour's type and binding.
TEST_F(LineMethods, LegendIconMarkerKeepsExplicitColoursAndTheDrawnFace) {
    using Style = gd::RGBAutoNoneColor::Style;
    lib().setMarker(gd::MarkerStyle::circle, gd::PrivateClient);
    // The alpha of 0.25 is there to be told from 1: an automatic edge that merely copied the
    // Line's colour would fail below.
    lib().setColor(gd::RGBAColor(0.0, 0.5, 1.0, 0.25), gd::PrivateClient);
    using graphics::primitive::world::Marker;
    // The icon (kept while its marker is read) and its marker.
    struct Icon {
        // The marker pointer leads to a child of this group and owns nothing, so it may be used
        // only while this member holds the icon.
        matrix::unique_array group;
        const Marker* marker = nullptr;
    };
    // Builds a new icon from the Line's present state on each call. The marker stays null when the
    // icon has none, so it is checked before each use.
    const auto icon = [&] {
        Icon made{matrix::unique_array(call("getLegendGraphic", {})[0])};
        auto* group = static_cast<graphics::primitive::world::Group*>(gq::asSceneNode(zqGetObjectElement(made.group.get(), 0)));
        for (const tlox::COSInterfacePtr& child : group->children())
            if (auto* m = dynamic_cast<const Marker*>(gq::asSceneNode(child))) made.marker = m;
        return made;
    };
    // Widens the stored floats to doubles. The components used here, such as 0.25 and 0.75, are
    // exact in both types, so exact comparison works. Missing data gives an empty list because the
    // pointer is tested ahead of the element count.
    const auto colours = [](const gd::PrimitiveColorData& data) {
        std::vector<double> out;
        for (std::size_t k = 0; data.getPtr() && k < zqGetNumberOfElements(data.getPtr()); ++k)
            out.push_back(static_cast<const float*>(zqGetData(data.getPtr()))[k]);
        return out;
    };

    lib().setMarkerEdgeColor(gd::RGBAutoNoneColor(Style::autoColor), gd::PrivateClient);
    lib().setMarkerFaceColor(gd::RGBAutoNoneColor(Style::autoColor), gd::PrivateClient);
    const Icon automatic = icon();
    ASSERT_NE(automatic.marker, nullptr);
    EXPECT_EQ(colours(automatic.marker->edgeColorData), (std::vector<double>{0.0, 0.5, 1.0, 1.0}));
    EXPECT_EQ(automatic.marker->edgeColorBinding, gd::DataBinding::object);
    EXPECT_TRUE(colours(automatic.marker->faceColorData).empty());
    EXPECT_EQ(automatic.marker->faceColorType, gd::ColorType::truecolor);
    EXPECT_EQ(automatic.marker->faceColorBinding, gd::DataBinding::object);

    // Fills the cache by hand, with no update run. The face style is still automatic, so the next
    // icon has to take this red with its alpha of 0.5.
    lib().markerFaceColorCache.setCachedRGBAutoNoneValue(gd::RGBAutoNoneColor(1.0, 0.0, 0.0, 0.5));
    const Icon drawn = icon();
    ASSERT_NE(drawn.marker, nullptr);
    EXPECT_EQ(colours(drawn.marker->faceColorData), (std::vector<double>{1.0, 0.0, 0.0, 0.5}));

    lib().setMarkerEdgeColor(gd::RGBAutoNoneColor(0.0, 1.0, 0.0, 0.75), gd::PrivateClient);
    lib().setMarkerFaceColor(gd::RGBAutoNoneColor(0.0, 0.0, 1.0, 0.5), gd::PrivateClient);
    // The cache still holds red, so a blue face shows that an explicit colour comes before the
    // drawn one.
    const Icon explicitColours = icon();
    ASSERT_NE(explicitColours.marker, nullptr);
    EXPECT_EQ(colours(explicitColours.marker->edgeColorData), (std::vector<double>{0.0, 1.0, 0.0, 0.75}));
    EXPECT_EQ(colours(explicitColours.marker->faceColorData), (std::vector<double>{0.0, 0.0, 1.0, 0.5}));
    EXPECT_EQ(explicitColours.marker->faceColorBinding, gd::DataBinding::object);
}

}  // namespace
}  // namespace testing_support

namespace testing_support {
namespace {

using LineDisplay = LineFixture;

TEST_F(LineDisplay, PropertyGroupShowsZUnlessTheLineIsPlainlyTwoDimensional) {
    std::vector<std::string> listed;
    // The function writes to a local of this test, so it is taken away again below before that
    // local goes. A failed ASSERT_EQ inside it leaves only the lambda, not the test.
    host::defineHostFunction("vextal.mixin.util.PropertyGroup", [&](int, zqArray* plhs[], int nrhs, zqArray* const prhs[]) {
        ASSERT_EQ(nrhs, 1);
        // The function runs twice; without this the second list would be appended to the first.
        listed.clear();
        for (std::size_t k = 0; k < zqGetNumberOfElements(prhs[0]); ++k)
            listed.push_back(zqGetUtf8String(zqGetCell(prhs[0], k)));
        plhs[0] = zqCreateDoubleScalar(1);
    });
    const matrix::unique_array self(omCreateTLOXScalar(line));
    // The temporary frees the returned group at once, since only the captured names matter.
    matrix::unique_array(lib().doGetPropertyGroup(self.get()));
    ASSERT_EQ(listed.size(), 9u);  // no Y data
    EXPECT_EQ(listed.back(), "ZData");
    // With two Y values and no Z the list goes from nine names to eight, and ZData is the one
    // dropped.
    const matrix::unique_array y = rowOf({1, 2});
    set("YData", tlox::COSValue::fromPointer(y.get()));
    matrix::unique_array(lib().doGetPropertyGroup(self.get()));
    EXPECT_EQ(listed, (std::vector<std::string>{"Color", "LineStyle", "LineWidth", "Marker", "MarkerSize",
                                                "MarkerFaceColor", "XData", "YData"}));
    host::defineHostFunction("vextal.mixin.util.PropertyGroup", {});

    std::vector<std::shared_ptr<gq::hint::Hint>> hints;
    lib().getHints(hints);
    EXPECT_TRUE(hints.empty());  // no channel is linked to a source variable
    EXPECT_EQ(lib().getRenamableProperties().size(), 12u);
}

// The host asks these through its own bases, the handle and the data primitive: a Line whose X
// reads a source variable shows "XVariable", hints its X axis with the variable's name, and is
// labelled by its Tag, else by its legend name.
TEST_F(LineDisplay, TheHostsBasesReachTheLinesAnswers) {
    registerDataSourceClasses();
    defineTableClasses();
    const matrix::unique_array table = makeTable({{"Time", {10, 20, 30}}});
    set("SourceTable", COSValue::fromPointer(table.get()));
    const matrix::unique_array time(zqCreateString("Time")), y = rowOf({1, 2, 3});
    set("XVariable", COSValue::fromPointer(time.get()));
    set("YData", COSValue::fromPointer(y.get()));
    gqutils::GQHandle& handle = lib();
    graphics::primitive::Data& data = lib();
    const matrix::unique_array self(omCreateTLOXScalar(line));

    std::vector<std::string> listed;
    host::defineHostFunction("vextal.mixin.util.PropertyGroup", [&](int, zqArray* plhs[], int, zqArray* const prhs[]) {
        for (std::size_t k = 0; k < zqGetNumberOfElements(prhs[0]); ++k)
            listed.push_back(zqGetUtf8String(zqGetCell(prhs[0], k)));
        plhs[0] = zqCreateString("group");
    });
    // The answers are new arrays the caller owns.
    const auto text = [](zqArray* answer) {
        // Takes ownership, so an answer may be passed in only once; a null answer reads as "none".
        const matrix::unique_array owned(answer);
        return owned ? zqGetUtf8String(owned.get()) : "none";
    };
    EXPECT_EQ(text(handle.doGetPropertyGroup(self.get())), "group");
    host::defineHostFunction("vextal.mixin.util.PropertyGroup", {});
    // XVariable takes the place of XData, while YData, set by value, keeps its own name.
    EXPECT_EQ(listed, (std::vector<std::string>{"Color", "LineStyle", "LineWidth", "Marker", "MarkerSize",
                                                "MarkerFaceColor", "XVariable", "YData"}));

    std::vector<std::shared_ptr<gq::hint::Hint>> hints;
    data.getHints(hints);
    ASSERT_EQ(hints.size(), 1u);
    // The cast gives null for another kind of hint. The vector keeps ownership, so the pointer
    // holds only as long as hints does.
    const auto* hint = dynamic_cast<const gq::hint::LabelHint*>(hints[0].get());
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->channel(), "X");
    EXPECT_EQ(hint->displayName(), "Time");

    auto* legend = static_cast<graphics::mixin::Legendable*>(
        chart::framework::mixinPartOf<graphics::mixin::Legendable>(line.get()));
    ASSERT_NE(legend, nullptr);
    // No Tag is set yet, so the label falls back to this name. The name stays in place when the
    // Tag is set below, which shows that the Tag wins over it.
    legend->setDisplayName("Speed over time");
    EXPECT_EQ(text(handle.doGetDescriptiveLabelForDisplay(self.get())), "Speed over time");
    const matrix::unique_array tag(zqCreateString("first"));
    set("Tag", COSValue::fromPointer(tag.get()));
    EXPECT_EQ(text(handle.doGetDescriptiveLabelForDisplay(self.get())), "first");
}

}  // namespace
}  // namespace testing_support
