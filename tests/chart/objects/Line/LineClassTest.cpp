// The Line's class: superclasses, the 80 properties in order with their kinds, datatypes,
// accesses and words, the 16 hidden methods and the constructor, the class info's answers, its
// registrar row and its lookups.
#include <gtest/gtest.h>

#include <algorithm>

#include "chart/chartutil/RegisterGeneratedTLOXClasses.h"
#include "chart/framework/definitions/ModePI.h"
#include "chart/framework/definitions/SimplePropInfos.h"
#include "chart/framework/props/DependentPropInfo.h"
#include "chart/framework/props/InternalPropInfo.h"
#include "chart/framework/props/ModePropInfo.h"
#include "chart/framework/props/ObjectPropInfo.h"
#include "chart/framework/props/StubPropInfo.h"
#include "host/util/GraphicsState.h"
#include "tests/chart/objects/Line/LineFixture.h"
#include "tests/support/ClassInfoAssertions.h"
#include "tests/support/PropInfoAssertions.h"

namespace testing_support {
namespace {

using LineClass = LineFixture;

// The concrete C++ class a property info must turn out to have, as isKind tests it. The two def
// kinds are the rows built straight from Mode_PI and StubPI. The kind also decides the custom-set
// expectation in the property test, where defMode is the one kind expected to answer false.
enum Kind { dependent, mode, internal, stub, object, defMode, defStub };

// Tests the info's dynamic type by dynamic_cast, so a null info answers false for every kind
// instead of crashing.
bool isKind(tlox::COSPropInfo* p, Kind k) {
    switch (k) {
        case dependent: return dynamic_cast<gqutils::DependentPropInfo*>(p) != nullptr;
        // The second cast keeps the two mode kinds apart: an info that is a Mode_PI has to be
        // listed as defMode, and a row that calls it mode fails.
        case mode: return dynamic_cast<gqutils::ModePropInfo*>(p) && !dynamic_cast<gqutils::Mode_PI*>(p);
        case internal: return dynamic_cast<gqutils::InternalPropInfo*>(p) != nullptr;
        case stub: return dynamic_cast<gqutils::StubPropInfo*>(p) != nullptr;
        case object: return dynamic_cast<gqutils::ObjectPropInfo*>(p) != nullptr;
        case defMode: return dynamic_cast<gqutils::Mode_PI*>(p) != nullptr;
        case defStub: return dynamic_cast<gqutils::StubPI*>(p) != nullptr;
    }
    // Each enumerator returns inside the switch, so this is reached just for a value outside the
    // enumeration.
    return false;
}

// What one property must carry. The name, datatype, set and word go to expectPropInfoCarries
// together, while the kind is tested apart through isKind.
struct Row {
    const char* name;
    Kind kind;
    const char* datatype;
    // 0 in every row but the three child handles Edge, MarkerHandle and SelectionHandle, which
    // have 2.
    int set;
    // The expected word as one number, so a difference in a single bit fails the row. Color with
    // 0x2F44 and LineSmoothing with 0x2744, for example, differ just in 0x800.
    std::uint32_t word;
};

// One-letter names for the datatypes keep each row of the table on one line. A datatype used by a
// single row, such as that of Edge, is written out in the row itself.
constexpr const char* S = "asciiString";
constexpr const char* M = "vextal.graphics.datatype.AutoManual";
constexpr const char* C = "vextal.graphics.datatype.RGBAColor";
constexpr const char* L = "vextal.graphics.datatype.LineStyle";
constexpr const char* P = "vextal.graphics.datatype.Positive";
constexpr const char* O = "vextal.graphics.datatype.on_off";
constexpr const char* K = "vextal.graphics.datatype.MarkerStyle";
constexpr const char* A = "vextal.graphics.datatype.RGBAutoNoneColor";
constexpr const char* R = "vextal.graphics.datatype.LineDetailReduction";
constexpr const char* I = "vextal.graphics.datatype.IndexVector";
constexpr const char* G = "vextal.graphics.Graphics";
constexpr const char* J = "vextal.graphics.datatype.LineJoin";
constexpr const char* U = "vextal.graphics.datatype.UTF16String";
// This one and N below serve the stub rows at the table's end, EdgeDetailLimit and BrushData with
// their _I partners.
constexpr const char* D = "double scalar";
constexpr const char* N = "vextal.graphics.datatype.NumericMatrix";

// Rows 19 to 80, after the three channels' eighteen.
const Row kRows[] = {
    {"XDataSource", dependent, S, 0, 0x2F44},
    {"XDataSourceMode", mode, M, 0, 0x24C},
    {"XDataSource_I", internal, S, 0, 0x64C},
    {"YDataSource", dependent, S, 0, 0x2F44},
    {"YDataSourceMode", mode, M, 0, 0x24C},
    {"YDataSource_I", internal, S, 0, 0x64C},
    {"ZDataSource", dependent, S, 0, 0x2F44},
    {"ZDataSourceMode", mode, M, 0, 0x24C},
    {"ZDataSource_I", internal, S, 0, 0x64C},
    {"Color", dependent, C, 0, 0x2F44},
    {"ColorMode", mode, M, 0, 0xB4C},
    {"Color_I", internal, C, 0, 0x64C},
    {"LineStyle", dependent, L, 0, 0x2F44},
    {"LineStyleMode", mode, M, 0, 0xB4C},
    {"LineStyle_I", internal, L, 0, 0x64C},
    {"LineWidth", dependent, P, 0, 0x2F44},
    {"LineWidthMode", mode, M, 0, 0x24C},
    {"LineWidth_I", internal, P, 0, 0x64C},
    {"LineSmoothing", dependent, O, 0, 0x2744},
    {"LineSmoothingMode", mode, M, 0, 0x24C},
    {"LineSmoothing_I", internal, O, 0, 0x64C},
    {"Marker", dependent, K, 0, 0x2F44},
    {"MarkerMode", mode, M, 0, 0xB4C},
    {"Marker_I", internal, K, 0, 0x64C},
    {"MarkerSize", dependent, P, 0, 0x2F44},
    {"MarkerSizeMode", mode, M, 0, 0x24C},
    {"MarkerSize_I", internal, P, 0, 0x64C},
    {"MarkerEdgeColor", dependent, A, 0, 0x2F44},
    {"MarkerEdgeColorMode", mode, M, 0, 0x24C},
    {"MarkerEdgeColor_I", internal, A, 0, 0x64C},
    {"MarkerFaceColor", dependent, A, 0, 0x2F44},
    {"MarkerFaceColorMode", mode, M, 0, 0x24C},
    {"MarkerFaceColor_I", internal, A, 0, 0x64C},
    {"Edge", object, "vextal.graphics.primitive.world.LineStrip", 2, 0x364},
    {"MarkerHandle", object, "vextal.graphics.primitive.world.Marker", 2, 0x364},
    {"SelectionHandle", object, "vextal.graphics.interactor.ListOfPointsHighlight", 2, 0x344},
    {"Clipping", dependent, O, 0, 0x2F44},
    {"ClippingMode", mode, M, 0, 0x24C},
    {"Clipping_I", internal, O, 0, 0x64C},
    {"EdgeDetailReductionMethod", dependent, R, 0, 0x2744},
    {"EdgeDetailReductionMethodMode", mode, M, 0, 0x24C},
    {"EdgeDetailReductionMethod_I", internal, R, 0, 0x64C},
    {"MarkerIndices", dependent, I, 0, 0x2B44},
    {"MarkerIndicesMode", mode, M, 0, 0x24C},
    {"MarkerIndices_I", stub, I, 0, 0x24C},
    {"BrushHandles", dependent, G, 0, 0x2724},
    {"BrushHandlesMode", mode, M, 0, 0x22C},
    {"BrushHandles_I", object, G, 0, 0x224},
    {"AlignVertexCenters", dependent, O, 0, 0x2F44},
    {"AlignVertexCentersMode", mode, M, 0, 0x24C},
    {"AlignVertexCenters_I", internal, O, 0, 0x64C},
    {"LineJoin", dependent, J, 0, 0x2F44},
    {"LineJoinMode", mode, M, 0, 0x24C},
    {"LineJoin_I", internal, J, 0, 0x64C},
    {"DatetimeTickFormat", dependent, U, 0, 0x2324},
    {"DurationTickFormat", dependent, U, 0, 0x2324},
    {"EdgeDetailLimitMode", defMode, M, 0, 0x880},
    {"EdgeDetailLimit_I", defStub, D, 0, 0},
    {"EdgeDetailLimit", defStub, D, 0, 0},
    {"BrushDataMode", defMode, M, 0, 0x8C81},
    {"BrushData_I", defStub, N, 0, 0},
    {"BrushData", defStub, N, 0, 0},
};

// One index runs through both loops, so a property that is added, dropped or moved shows up as a
// wrong name at its place. The first eighteen names are put together from channel and suffix, from
// XData at 0 to ZVariable_I at 17. The 62 table rows then take 18 to 79, which makes the 80.
TEST_F(LineClass, DeclaresItsEightyPropertiesInOrder) {
    const std::vector<tlox::COSPropInfo*> infos = cls->properties();
    // Fatal on a wrong count, because both loops below index the vector without a bounds check.
    ASSERT_EQ(infos.size(), 80u);
    // Shared by the two loops and not reset between them: the table must start where the channels
    // end, at 18.
    std::size_t i = 0;
    for (const char* c : {"X", "Y", "Z"})
        for (const char* suffix : {"Data", "DataMode", "Data_I", "DataCache", "Variable", "Variable_I"})
            EXPECT_EQ(infos[i++]->getName().str(), std::string(c) + suffix);
    for (const Row& r : kRows) {
        tlox::COSPropInfo* p = infos[i++];
        // Fatal as well: once the order has slipped, each later row would be compared with the
        // wrong property and bury the first real difference.
        ASSERT_EQ(p->getName().str(), r.name);
        // The literal 0 between datatype and set is the same for all table rows, which is why Row
        // has no field for it.
        expectPropInfoCarries(p, {r.name, r.datatype, 0, r.set, r.word});
        EXPECT_TRUE(isKind(p, r.kind)) << r.name;
        // Every generated row turns custom set on; of the definition rows, all but the modes.
        EXPECT_EQ(cls->isCustomSetOn(p->getName()), r.kind != defMode) << r.name;
    }
    // The class declares properties and methods but no events.
    EXPECT_TRUE(cls->events().empty());
}

// Defines the class twice, with the sealing switch off and then on. The switch may change the
// class info's isSealed answer and nothing else: the superclasses, the empty list of allowed
// subclasses and the 80 properties must come out the same both times.
TEST_F(LineClass, NamesDataThenElevenMixinsAndNoSubclassesEvenWhileSealed) {
    const std::vector<std::string> expected{"vextal.graphics.primitive.Data",
                                            "vextal.graphics.internal.Legacy",
                                            "vextal.graphics.mixin.AxesParentable",
                                            "vextal.graphics.mixin.PolarAxesParentable",
                                            "vextal.graphics.mixin.GeographicAxesParentable",
                                            "vextal.graphics.mixin.MapAxesParentable",
                                            "vextal.graphics.mixin.Selectable",
                                            "vextal.graphics.mixin.Legendable",
                                            "vextal.graphics.mixin.ColorOrderUser",
                                            "vextal.graphics.chart.interaction.DataAnnotatable",
                                            "vextal.graphics.mixin.DataProperties",
                                            "vextal.graphics.mixin.AffectAutoLimitsMixin"};
    for (bool sealed : {false, true}) {
        // Each pass needs its own context, since a class belongs to the context it was registered
        // in. The fixture's class was set up before the switch was touched and could not show its
        // effect.
        host::Context fresh;
        fresh.makeCurrent();
        // Set before the class is registered and first asked, so that the whole definition runs
        // under it.
        host::setSealGraphicsClasses(sealed);
        registerLineClasses();
        tlox::COSClass* c = prim::lookupLineClass();
        ASSERT_NE(c, nullptr);
        std::vector<std::string> names;
        for (const tlox::COSClass::Superclass& s : c->superclasses()) {
            names.push_back(s.name.str());
            // The name has just been pushed, so the size is 1 for the first superclass alone. The
            // flag must be true for the data primitive and false for the eleven mixins.
            EXPECT_EQ(s.first, names.size() == 1) << s.name.str();
            EXPECT_EQ(s.reserved, 0);
            EXPECT_TRUE(s.inherit);
        }
        // Compares the order together with the names. The lifecycle hooks reach the mixins in this
        // same order.
        EXPECT_EQ(names, expected);
        // Holds in the sealed pass too: sealing is told by the class info below, not by a list of
        // subclasses.
        EXPECT_TRUE(c->allowedSubclasses().empty());
        EXPECT_EQ(c->getClassInfo()->isSealed(), sealed);
        // Every definition declares all its rows, also with the context's provider in place.
        EXPECT_EQ(c->properties().size(), 80u);
        // Switched off again at the end of each pass, so that the setting does not carry over into
        // later tests.
        host::setSealGraphicsClasses(false);
    }
    // The contexts made in the loop have ended by now. The fixture's own is made current again for
    // its teardown, which still has a line to release.
    context().makeCurrent();
}

// Compares the methods by position with a table, then looks apart at the two that differ in form:
// the method with a class list for its access, and the constructor in the last place.
TEST_F(LineClass, DeclaresSixteenHiddenMethodsThenTheConstructor) {
    // The text the first twelve methods carry as their description, to be matched letter by
    // letter. The last four carry their own name instead.
    constexpr const char* comment = "The contents of the comment field should go here.";
    struct Method {
        const char* name;
        // 0, 1 or 4. The 4 occurs once, for updateDisplayNameBasedOnLabelHints, and comes with a
        // list of classes that is checked after the loop.
        int access;
        std::vector<std::string> inputs;  // after "object"
        // A count alone, since the output types are not compared for these sixteen. It ranges from
        // 0 for the resetting and notifying methods to 2 for the interpolating ones and
        // doIncrementIndex.
        std::size_t outputs;
        const char* description;
    };
    const Method expected[] = {
        {"getBrushPrimitivesForTesting", 0, {}, 1, comment},
        {"doGetDataDescriptors", 1, {"any", "any"}, 1, comment},
        {"doGetNearestIndex", 1, {"any"}, 1, comment},
        {"doGetNearestPoint", 1, {"any"}, 1, comment},
        {"doGetEnclosedPoints", 1, {"any"}, 1, comment},
        {"doGetDisplayAnchorPoint", 1, {"any", "any"}, 1, comment},
        {"doGetReportedPosition", 1, {"any", "any"}, 1, comment},
        {"qcodeConstructor", 0, {"any"}, 0, comment},
        {"resetDataCacheProperties", 0, {}, 0, comment},
        {"dataPropertyValueChanged", 1, {"asciiString"}, 0, comment},
        {"updateDisplayNameBasedOnLabelHints", 4, {"struct scalar"}, 0, comment},
        {"prepareDataToSave", 1, {}, 1, comment},
        {"getLegendGraphic", 0, {"any"}, 1, "getLegendGraphic"},
        {"doGetInterpolatedPoint", 1, {"any"}, 2, "doGetInterpolatedPoint"},
        {"doGetInterpolatedPointInDataUnits", 1, {"any"}, 2, "doGetInterpolatedPointInDataUnits"},
        {"doIncrementIndex", 1, {"any", "any", "any"}, 2, "doIncrementIndex"},
    };
    const std::vector<tlox::COSMethodInfo*> methods = cls->methods();
    // Sixteen hidden methods and the constructor. Fatal, because the fixed positions 10 and 16 are
    // read below.
    ASSERT_EQ(methods.size(), 17u);
    for (std::size_t k = 0; k < 16; ++k) {
        const Method& m = expected[k];
        tlox::COSMethodInfo* info = methods[k];
        ASSERT_EQ(info->getName().str(), m.name);
        EXPECT_FALSE(info->isVisible()) << m.name;
        EXPECT_FALSE(info->isStatic()) << m.name;
        EXPECT_EQ(info->getMemberAccess(), m.access) << m.name;
        EXPECT_STREQ(info->getDescription(), m.description);
        const tlox::COSMethodSignature* s = info->getSignature();
        // One more than the table lists, for the leading object: doGetDataDescriptors has two
        // inputs in its row and three in its signature. Fatal, so that the reads of inputs() below
        // stay in range.
        ASSERT_EQ(s->inputs().size(), m.inputs.size() + 1) << m.name;
        EXPECT_EQ(s->inputs()[0].name.str(), "object");
        EXPECT_EQ(s->inputs()[0].type.str(), "handle scalar");
        for (std::size_t i = 0; i < m.inputs.size(); ++i) EXPECT_EQ(s->inputs()[i + 1].type.str(), m.inputs[i]);
        EXPECT_EQ(s->outputs().size(), m.outputs) << m.name;
        // getLegendGraphic alone has an optional input. The names are compared as strings, since
        // comparing the two char pointers would compare addresses.
        EXPECT_EQ(s->optionalInputCount(), std::string(m.name) == "getLegendGraphic" ? 1 : 0) << m.name;
    }
    // Position 10 is updateDisplayNameBasedOnLabelHints, the row with access 4. Inserting a method
    // before it in the table moves this index too.
    const tlox::ExtendedMemberAccess access = methods[10]->getExtendedAccess();
    EXPECT_EQ(access.kind, 4);
    std::vector<std::string> classes;
    // Turned into plain strings so that the whole list, order included, is compared at once and is
    // readable when it fails.
    for (const tlox::COSInterned& c : access.classes) classes.push_back(c.str());
    EXPECT_EQ(classes, (std::vector<std::string>{"vextal.graphics.mixin.Legendable",
                                                 "vextal.graphics.illustration.Legend", "vextal.unittest.TestCase"}));
    // The counterpart: a method with access 0 has no class list.
    EXPECT_TRUE(methods[0]->getExtendedAccess().classes.empty());

    // The constructor follows the sixteen rows, so the loop has not looked at it. It is named by
    // the short class name, while its single output is the class's full name.
    tlox::COSMethodInfo* ctor = methods[16];
    EXPECT_EQ(ctor->getName().str(), "Line");
    EXPECT_EQ(ctor->getMemberAccess(), 0);
    ASSERT_EQ(ctor->getSignature()->outputs().size(), 1u);
    EXPECT_EQ(ctor->getSignature()->outputs()[0], cls->getName());
}

// The class info goes by the short name "Line", the class by its full dotted name. The trace
// channel, source path and constructor signature are compared as literals, so changing one in the
// definition means changing it here too.
TEST_F(LineClass, ClassInfoAnswersAndTraces) {
    expectGeneratedClassInfo(cls->getClassInfo(), "Line", true, false);
    EXPECT_EQ(cls->getName().str(), "vextal.graphics.chart.primitive.Line");
    const chart::framework::ClassDescription& d = prim::Line::definition();
    EXPECT_EQ(d.logger->channel(), "graphics::chart::primitive::Line::gqclassgen");
    EXPECT_STREQ(d.sourcePath, "chart/objects/Line");
    EXPECT_STREQ(d.traces.constructor.signature, "__cdecl graphics::chart::primitive::Line::Line(void)");
}

// Pins the place in the registrar's table: the Line's function has to stand directly behind that
// of the data-properties mixin, one of its superclasses, and not just somewhere later.
TEST(LineRegistration, RegistrarRegistersLineAfterDataProperties) {
    const auto rows = chart::RegisterGeneratedTLOXClasses::registrations();
    // The rows are found by function address, so this test runs no registration and needs no
    // context.
    const auto dataProperties = std::find(rows.begin(), rows.end(), &graphics::mixin::registerDataPropertiesClass);
    ASSERT_NE(dataProperties, rows.end());
    // Guards the read of the next row, which would lie past the end if the mixin's row were the
    // last.
    ASSERT_NE(dataProperties + 1, rows.end());
    EXPECT_EQ(dataProperties[1], &prim::registerLineClass);
}

// A superclass whose class cannot be had fails the definition by its name, and defines nothing
// without it; once it is registered, the class is defined whole.
class LineWithoutItsMixin : public HostFixture {};
// Shows that a class is defined when it is first asked, not when it is registered. Registering and
// looking up the Line both succeed without the mixin, and properties() is the first call to raise.
// The same class pointer then answers in full, so the failed attempt leaves nothing half-defined
// behind.
TEST_F(LineWithoutItsMixin, DefinitionFailsByTheMissingSuperclassesName) {
    gq::registerSceneClasses();
    graphics::mixin::registerDataPropertiesClass();
    prim::registerLineClass();  // DataAnnotatable, its ninth mixin, is not registered
    tlox::COSClass* cls = prim::lookupLineClass();
    ASSERT_NE(cls, nullptr);
    try {
        cls->properties();
        // Without this line the test would pass when nothing is raised at all.
        ADD_FAILURE() << "no error";
    } catch (const foundation::core::except::IMsgIDException& e) {
        EXPECT_EQ(e.identifier(), "VEXTAL:class:RequireClass");
        // The first message argument has to hold a string, and std::get throws if it holds another
        // type. The name tells which superclass could not be had.
        EXPECT_EQ(std::get<std::string>(e.message().args().at(0)), "vextal.graphics.chart.interaction.DataAnnotatable");
    }
    // Registered in the same order as in registerLineClasses, the annotation data before the
    // mixin.
    graphics::chart::eventdata::registerAnnotationDataClass();
    graphics::chart::interaction::registerDataAnnotatableClass();
    // The data primitive and eleven mixins: the second attempt starts afresh and neither loses nor
    // doubles an entry.
    EXPECT_EQ(cls->superclasses().size(), 12u);
    EXPECT_NE(cls->findPropInfo(tlox::internal::makeInterned("XData")).get(), nullptr);
}

// A plain TEST without the fixture, so that the contexts are this test's own and it can end with
// none current.
TEST(LineRegistration, LookupsArePerContextAndNullWithoutOne) {
    ThrowingAsserts asserts;
    host::setTloxUsingVRK(true);
    {
        // Both contexts live in this block and have ended before the null answers are checked
        // below.
        host::Context first;
        first.makeCurrent();
        registerLineClasses();
        tlox::COSClass* inFirst = prim::lookupLineClass();
        ASSERT_NE(inFirst, nullptr);
        // The three ways to the class agree within one context: the lookup, the instance and the
        // class info lead to the same object.
        EXPECT_EQ(prim::getLineClassInstance(), inFirst);
        EXPECT_EQ(static_cast<tlox::COSClassInfo*>(prim::getLineClassInfo()), inFirst->getClassInfo());
        host::Context second;
        second.makeCurrent();
        // The first context still lives and holds its Line, yet nothing is found: the lookup goes
        // by the current context alone.
        EXPECT_EQ(prim::lookupLineClass(), nullptr);
        registerLineClasses();
        // Registering again makes a second class, so a class pointer kept from one context must
        // not be used for another.
        EXPECT_NE(prim::getLineClassInstance(), inFirst);
    }
    // With no context current, the lookups must answer null and not raise, so callers can ask
    // without testing for a context first.
    host::Context::clearCurrent();
    EXPECT_EQ(prim::lookupLineClass(), nullptr);
    EXPECT_EQ(prim::getLineClassInstance(), nullptr);
    EXPECT_EQ(prim::getLineClassInfo(), nullptr);
    // An empty interface pointer is no Line and gives null as well.
    EXPECT_EQ(prim::asLineObject(tlox::COSInterfacePtr()), nullptr);
}

}  // namespace
}  // namespace testing_support
