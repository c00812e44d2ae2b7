// The Line's properties: factory defaults and a new Line's values, the public set road with its
// modes and notices, forced updates, the deprecated LineSmoothing, EdgeDetailLimit's checks,
// automatic marker indices, the tick formats, BrushData and its overlay, the typed setters.
#include <gtest/gtest.h>

#include <cmath>

#include "host/gqscene/Group.h"
#include "host/interp/Interpreter.h"
#include "host/tlox/ClassTable.h"
#include "host/zq/Recorders.h"
#include "tests/chart/objects/Line/LineFixture.h"
#include "tests/support/DataValues.h"
#include "tests/support/MessageIdAssertions.h"
#include "tests/support/Rows.h"

namespace testing_support {
namespace {

namespace gd = graphics::datatype;
using tlox::COSValue;
using LineProperties = LineFixture;

TEST_F(LineProperties, NewLineHoldsTheFactoryDefaults) {
    const prim::Line& l = lib();
    EXPECT_EQ(l.getColor(), gd::RGBAColor(0, 0, 0, 1));
    EXPECT_EQ(l.getLineStyle(), gd::LineStyle::solid);
    EXPECT_EQ(l.getLineWidth().getValue(), 0.5);
    EXPECT_EQ(l.getLineSmoothing(), 1);
    EXPECT_EQ(l.getMarker(), gd::MarkerStyle::none);
    EXPECT_EQ(l.getMarkerSize().getValue(), 6.0);
    EXPECT_EQ(l.getMarkerEdgeColor().getStyle(), gd::RGBAutoNoneColor::Style::autoColor);
    EXPECT_EQ(l.getMarkerFaceColor().getStyle(), gd::RGBAutoNoneColor::Style::none);
    EXPECT_EQ(l.getClipping(), 1);
    EXPECT_EQ(l.getEdgeDetailReductionMethod(), gd::LineDetailReduction::minmax);
    EXPECT_EQ(l.getAlignVertexCenters(), 0);
    EXPECT_EQ(l.getLineJoin(), gd::LineJoin::round);
    EXPECT_EQ(l.getEdgeDetailLimit(), 25000.0);
    EXPECT_EQ(describe(l.getBrushData()), "0x0 double:");
    EXPECT_EQ(l.getXDataSource(), nullptr);
    // One check covers four handles and fails if any of them is already set.
    EXPECT_FALSE(l.getEdge() || l.getMarkerHandle() || l.getSelectionHandle() || l.getBrushHandles());
    // A mode byte is 0 for automatic and 1 for manual, so each of these modes has to start out
    // automatic.
    for (const char* mode : {"ColorMode", "LineStyleMode", "LineWidthMode", "MarkerMode", "ClippingMode",
                             "MarkerIndicesMode", "EdgeDetailLimitMode", "BrushDataMode"})
        EXPECT_EQ(byteOf(mode), 0) << mode;
    // The infos' factory defaults are the values a new Line holds.
    EXPECT_EQ(*info("Color_I")->getDefaultValue().as<const gd::RGBAColor>(), l.getColor());
    EXPECT_EQ(info("LineWidth")->getDefaultValue().as<const gd::Positive>()->getValue(), 0.5);
    // Clipping's default is compared as raw bits, while the colours, styles and matrices are read
    // through a typed pointer.
    EXPECT_EQ(info("Clipping_I")->getDefaultValue().bits(), 1u);
    EXPECT_EQ(*info("Marker_I")->getDefaultValue().as<const gd::MarkerStyle>(), gd::MarkerStyle::none);
    EXPECT_EQ(info("EdgeDetailLimit_I")->getDefaultValue().asDouble(), 25000.0);
    EXPECT_EQ(describe(*info("BrushData")->getDefaultValue().as<const gd::NumericMatrix>()), "0x0 double:");
    EXPECT_TRUE(info("Edge")->getDefaultValue().isEmpty());
    // The tick formats have no companion: their default is the null word.
    EXPECT_TRUE(info("DatetimeTickFormat")->getDefaultValue().isEmpty());
}

TEST_F(LineProperties, PublicSetMakesTheModeManualAndModesNotifyOnlyWhenLeavingManual) {
    const gd::Positive wide(3.0);
    set("LineWidth", COSValue::fromPointer(&wide));
    EXPECT_EQ(lib().getLineWidth().getValue(), 3.0);
    EXPECT_EQ(byteOf("LineWidthMode"), 1);
    // Value and mode have both changed, yet there is one entry: going from automatic to manual is
    // silent.
    EXPECT_EQ(dirtyFlagWords(line), (std::vector<std::uint32_t>{0x10100}));  // the value's change only

    host::sceneNotices().clear();
    set("LineWidth", COSValue::fromPointer(&wide));  // the same value: no notice
    std::uint8_t autoMode = 0, manual = 1;
    set("ColorMode", COSValue::fromPointer(&manual));
    EXPECT_TRUE(dirtyFlagWords(line).empty());
    set("ColorMode", COSValue::fromPointer(&autoMode));  // leaves manual
    EXPECT_EQ(dirtyFlagWords(line), (std::vector<std::uint32_t>{0x10100}));
    set("ClippingMode", COSValue::fromPointer(&manual));
    set("ClippingMode", COSValue::fromPointer(&autoMode));
    // Of the two mode changes only the return to automatic leaves a notice.
    EXPECT_EQ(notices(), (std::vector<std::string>{"ClippingMode:FT"}));

    // The typed setters: client 0 writes "_I" and leaves the mode, any other the public property.
    lib().setMarkerSize(gd::Positive(9.0), gd::PrivateClient);
    EXPECT_EQ(lib().getMarkerSize().getValue(), 9.0);
    EXPECT_EQ(byteOf("MarkerSizeMode"), 0);
    // The number 7 only has to differ from PrivateClient; that is enough to take the public road
    // and turn the mode manual.
    lib().setMarkerSize(gd::Positive(7.0), static_cast<gd::ClientEnum>(7));
    EXPECT_EQ(byteOf("MarkerSizeMode"), 1);
    // The limit changes to 10 here while its mode stays 0; the public write after it sets 20 and
    // turns the mode to 1.
    lib().setEdgeDetailLimit(10.0, gd::PrivateClient);
    EXPECT_EQ(lib().getEdgeDetailLimitMode(), 0);
    lib().setEdgeDetailLimit(20.0, gd::PublicClient);
    EXPECT_EQ(lib().getEdgeDetailLimit(), 20.0);
    EXPECT_EQ(lib().getEdgeDetailLimitMode(), 1);
}

TEST_F(LineProperties, ReadsOfColorLineStyleAndMarkerForceAnUpdateWhileAuto) {
    // LineWidth is read as the control: it is automatic too, but must add no entry to the list
    // below.
    for (const char* name : {"Color", "LineStyle", "Marker", "LineWidth"}) get(name);
    std::vector<std::string> forced;
    for (const host::ForcedUpdate& f : host::forcedUpdates().items())
        forced.push_back(f.scope + ":" + f.property + (f.flag ? ":T" : ":F"));
    EXPECT_EQ(forced, (std::vector<std::string>{"all:Color:F", "all:LineStyle:F", "all:Marker:F"}));

    host::forcedUpdates().clear();
    // The public set makes ColorMode manual, so the read after it has nothing to force.
    lib().setColor(gd::RGBAColor(1, 0, 0), gd::PublicClient);
    get("Color");
    // Marker is still automatic, so it is the loading state alone that holds the update back. The
    // flag is cleared again before the fixture tears the Line down.
    static_cast<tlox::COSObject&>(*line).setBeingLoaded(true);
    get("Marker");
    static_cast<tlox::COSObject&>(*line).setBeingLoaded(false);
    EXPECT_TRUE(host::forcedUpdates().items().empty());
}

TEST_F(LineProperties, OnlyThePublicLineSmoothingWarnsThatItWillBeRemoved) {
    host::warnings().clear();
    get("LineSmoothing_I");
    // Reading the "_I" property and writing with the private client both have to stay quiet,
    // though this write does change the value to 0.
    lib().setLineSmoothing(0, gd::PrivateClient);
    EXPECT_TRUE(host::warnings().items().empty());
    get("LineSmoothing");
    lib().setLineSmoothing(1, gd::PublicClient);
    // One warning comes from the public read and one from the public write.
    ASSERT_EQ(host::warnings().items().size(), 2u);
    for (const resource_core::BaseMsgID& w : host::warnings().items()) {
        EXPECT_EQ(w.identifier(), "VEXTAL:gq:willberemoved");
        ASSERT_EQ(w.args().size(), 1u);
        EXPECT_EQ(std::get<std::string>(w.args()[0]), "LineSmoothing");
    }
    // The private write left 0, so a 1 here shows that the public write took effect in spite of
    // its warning.
    EXPECT_EQ(lib().getLineSmoothing(), 1);
}

TEST_F(LineProperties, EdgeDetailLimitTakesOnlyNumbersAboveZero) {
    struct Case {
        double value;
        bool accepted;
    };
    // Every comparison with NaN is false, so a check that refuses value <= 0 would let NaN
    // through; it takes one that demands value > 0. The 1e-300 case shows that a tiny positive
    // number is enough, and infinity that there is no upper bound.
    for (const Case& c : {Case{kNaN, false}, Case{0.0, false}, Case{-1.0, false}, Case{1e-300, true},
                          Case{kInf, true}}) {
        host::sceneNotices().clear();
        // Read again on each pass because an accepted value carries over to the next. The refused
        // values come first, so for them this is still the default of 25000.
        const double before = lib().getEdgeDetailLimit();
        const std::string raised = raisedIdentifier([&] { set("EdgeDetailLimit", COSValue::fromDouble(c.value)); });
        EXPECT_EQ(raised, c.accepted ? "<none>" : "VEXTAL:gq:InvalidArrayData") << c.value;
        EXPECT_EQ(lib().getEdgeDetailLimit(), c.accepted ? c.value : before) << c.value;
        // A refused value must leave no trace: the old limit stays and no notice is sent.
        EXPECT_EQ(notices().size(), c.accepted ? 1u : 0u) << c.value;
    }
}

TEST_F(LineProperties, AutomaticMarkerIndicesCountTheYValues) {
    // Without Y data there is nothing to count, and the result is an empty double, not an empty
    // uint64.
    EXPECT_EQ(describe(lib().getMarkerIndices()), "0x0 double:");
    const matrix::unique_array y = rowOf({4, 5, 6, 7, 8});
    set("YData", COSValue::fromPointer(y.get()));
    const zqArray* indices = lib().getMarkerIndices().getPtr();
    ASSERT_NE(indices, nullptr);
    // The indices made from the data are a uint64 row from 1 to n, so five Y values give 1 to 5.
    EXPECT_EQ(zqGetClassID(indices), zqUINT64_CLASS);
    ASSERT_EQ(zqGetNumberOfElements(indices), 5u);
    EXPECT_EQ(zqGetM(indices), 1u);
    const auto* k = static_cast<const std::uint64_t*>(zqGetData(indices));
    EXPECT_EQ(std::vector<std::uint64_t>(k, k + 5), (std::vector<std::uint64_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(lib().getMarkerIndices().getPtr(), indices);  // still fits: kept

    // Set by hand, the indices stay; a manual mode without indices returns to auto.
    const matrix::unique_array mine = rowOf({2});
    // One index against five Y values: a manual list is not refitted to the number of data points.
    lib().setMarkerIndices(gd::IndexVector(mine.get()), gd::PublicClient);
    EXPECT_EQ(byteOf("MarkerIndicesMode"), 1);
    EXPECT_EQ(describe(lib().getMarkerIndices()), "1x1 double:2");
}

TEST_F(LineProperties, TickFormatsGoToTheHostLanguageAndReadEmpty) {
    std::vector<std::string> seen;
    // Records the second and third inputs as "kind=format". It captures a local of this test, so
    // it is removed again at the end.
    host::defineHostFunction("vextal.graphics.chart.internal.setDatetimeDurationTickFormat",
                             [&](int, zqArray*[], int nrhs, zqArray* const prhs[]) {
                                 ASSERT_EQ(nrhs, 3);
                                 EXPECT_EQ(zqGetObjectElement(prhs[0], 0), line);
                                 seen.push_back(zqGetUtf8String(prhs[1]) + "=" + zqGetUtf8String(prhs[2]));
                             });
    const gui_objects::UTF16String format(u"yyyy-MM");
    set("DatetimeTickFormat", COSValue::fromPointer(&format));
    // The typed setters reach the host language with either client: with no companion to write,
    // the class's own client writes the public property too.
    const gui_objects::UTF16String minutes(u"mm:ss");
    for (const gd::ClientEnum client : {gd::PublicClient, gd::PrivateClient}) {
        lib().setDatetimeTickFormat(minutes, client);
        lib().setDurationTickFormat(format, client);
    }
    // One entry comes from the untyped set, then a datetime and a duration entry for each of the
    // two clients: 1 + 2 * 2 = 5.
    EXPECT_EQ(seen, (std::vector<std::string>{"datetime=yyyy-MM", "datetime=mm:ss", "duration=yyyy-MM",
                                              "datetime=mm:ss", "duration=yyyy-MM"}));
    // The Line gives back none of the formats it was sent: after all these writes both ways of
    // reading are empty, and the scene hears nothing.
    EXPECT_TRUE(get("DatetimeTickFormat").isEmpty());
    EXPECT_TRUE(lib().getDatetimeTickFormat().text().empty());
    EXPECT_TRUE(notices().empty());
    host::defineHostFunction("vextal.graphics.chart.internal.setDatetimeDurationTickFormat", {});
}

// A stand-in for the overlay class: a world Group under the overlay's name.
const tlox::ClassTable<graphics::primitive::world::Group> kStandInBrushing =
    tlox::ClassTable<graphics::primitive::world::Group>("vextal.graphics.chart.interaction", "LineBrushing")
        .superclass(&graphics::primitive::world::Group::getClassInstance);

void defineStandInBrushing() {
    // A failed ASSERT_NE ends only this function, so the calling test would go on. The test for
    // the missing overlay class must not call it.
    ASSERT_NE(kStandInBrushing.registered(), nullptr);
}

// Makes a row with one number for each value; {} gives the empty brush data that takes an overlay
// away.
gd::NumericMatrix brush(std::vector<double> v) {
    const matrix::unique_array a = rowOf(v);
    return gd::NumericMatrix(a.get());
}

TEST_F(LineProperties, BrushDataWithoutTheOverlayClassIsKeptAndMakesNoOverlay) {
    lib().setBrushData(brush({1, 0, 1}), gd::PublicClient);
    // A missing class raises no error: the data are stored and noticed as usual, and only the
    // overlay and its primitives are absent.
    EXPECT_EQ(describe(lib().getBrushData()), "1x3 double:1,0,1");
    EXPECT_FALSE(lib().getBrushHandles());
    EXPECT_EQ(lib().getBrushPrimitivesForTesting(), nullptr);
    EXPECT_EQ(notices(), (std::vector<std::string>{"BrushData:FF"}));
}

TEST_F(LineProperties, BrushDataMakesMarksAndDetachesItsOverlay) {
    defineStandInBrushing();
    lib().setBrushData(brush({1, 1}), gd::PublicClient);
    // This reference keeps the overlay alive after the Line lets go of it, so its parent and
    // deleted state can still be read at the end.
    const tlox::COSInterfacePtr overlay = lib().getBrushHandles();
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->getParent(), line);
    // The list holds one flag for each time the overlay was marked, so one set of the data gives
    // one entry and the next set gives two.
    EXPECT_EQ(setDirtyFlags(overlay), (std::vector<bool>{false}));
    lib().setBrushData(brush({0, 1}), gd::PrivateClient);
    EXPECT_EQ(lib().getBrushHandles(), overlay);  // the same overlay, marked again
    EXPECT_EQ(setDirtyFlags(overlay), (std::vector<bool>{false, false}));
    EXPECT_EQ(lib().getBrushPrimitivesForTesting(), nullptr);  // the stand-in has no such method

    // Empty data make the Line drop its overlay handle, and the overlay loses its parent as well.
    lib().setBrushData(brush({}), gd::PrivateClient);
    EXPECT_FALSE(lib().getBrushHandles());
    EXPECT_FALSE(overlay->getParent());
    EXPECT_FALSE(overlay->isDeleted());  // detached, not deleted: it goes with its last holder
}

}  // namespace
}  // namespace testing_support
