// SurfaceBrushable's class: its superclasses, allowed subclasses, answers and traces, the whole
// property table in order with kinds, datatypes, accesses, words and custom sets, its methods,
// and the rows of its nine rendering settings in every definition.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/framework/definitions/ModePI.h"
#include "chart/framework/definitions/SimplePropInfos.h"
#include "chart/framework/props/DependentPropInfo.h"
#include "chart/framework/props/InternalPropInfo.h"
#include "chart/framework/props/ModePropInfo.h"
#include "chart/framework/props/ObjectPropInfo.h"
#include "chart/framework/props/PassThroughPropInfos.h"
#include "chart/framework/props/StubPropInfo.h"
#include "host/util/GraphicsState.h"
#include "tests/chart/mixins/SurfaceBrushable/SurfaceBrushableFixture.h"
#include "tests/support/ClassInfoAssertions.h"

namespace testing_support {
namespace {

// D dependent, M mode, I internal, S stub, O object, P/Q/R the dependent, mode and internal
// pass-throughs; of a definition: m its Mode_PI, s a simple info, t a StubPI, z the saved "_IS".
struct Row {
    std::string name;
    char kind;
    const char* datatype;  // after "vextal.graphics.datatype." unless it holds a '.' or a blank
    // Compared as a whole with the property's attribute word, so one differing bit fails the row.
    std::uint32_t word;
    // Only the five child primitive rows give a value of their own, 2; the others keep 0.
    int setAccess = 0;
};

// Tests the kind by dynamic_cast, which also accepts derived classes. Letters whose class has a
// more special relative in the table therefore exclude it: a pass-through must not pass for a
// plain dependent property ('D'), a Mode_PI not for an ordinary mode ('M'), nor a serializable
// info for a simple one ('s').
bool isKind(tlox::COSPropInfo* p, char kind) {
    switch (kind) {
        case 'D': return dynamic_cast<gqutils::DependentPropInfo*>(p) && !dynamic_cast<gqutils::DependentPassThruPropInfo*>(p);
        case 'M': return dynamic_cast<gqutils::ModePropInfo*>(p) && !dynamic_cast<gqutils::Mode_PI*>(p);
        case 'I': return dynamic_cast<gqutils::InternalPropInfo*>(p) != nullptr;
        case 'S': return dynamic_cast<gqutils::StubPropInfo*>(p) != nullptr;
        case 'O': return dynamic_cast<gqutils::ObjectPropInfo*>(p) != nullptr;
        case 'P': return dynamic_cast<gqutils::DependentPassThruPropInfo*>(p) != nullptr;
        case 'Q': return dynamic_cast<gqutils::ModePassThruPropInfo*>(p) != nullptr;
        case 'R': return dynamic_cast<gqutils::InternalPassThruPropInfo*>(p) != nullptr;
        case 'm': return dynamic_cast<gqutils::Mode_PI*>(p) != nullptr;
        case 's': return dynamic_cast<gqutils::SimplePropInfo*>(p) && !dynamic_cast<gqutils::SerializablePropInfo*>(p);
        case 't': return dynamic_cast<gqutils::StubPI*>(p) != nullptr;
        case 'z': return dynamic_cast<gqutils::SerializablePropInfoManualMode*>(p) != nullptr;
    }
    // An unknown letter matches nothing, so a mistyped kind in the table fails its row.
    return false;
}

// Lets the table use short names: "MeshColor" becomes "vextal.graphics.datatype.MeshColor", while
// "double scalar", with its blank, and full names with dots stay as they are.
std::string fullType(const char* t) {
    const std::string s(t);
    return s.find_first_of(". ") == std::string::npos ? "vextal.graphics.datatype." + s : s;
}

// A public property, its Mode and its "_I" in the usual words.
void triple(std::vector<Row>& rows, const char* name, const char* type, std::uint32_t modeWord = 0x24C,
            std::uint32_t internalWord = 0x64C, char internalKind = 'I') {
    // The public row has the same word in every triple; only the words of the mode and "_I" rows
    // can be given by the caller.
    rows.push_back({name, 'D', type, 0x2F44});
    rows.push_back({std::string(name) + "Mode", 'M', "AutoManual", modeWord});
    rows.push_back({std::string(name) + "_I", internalKind, type, internalWord});
}

// Builds the table in the order the class must list its properties. The rows add up as 18 triples
// (54), NormalMode (1), five children, six offset rows, Clipping (3), six brush rows and 29 rows
// for the settings: 104 in all.
std::vector<Row> expectedRows() {
    std::vector<Row> r;
    r.reserve(110);
    // CData is the one triple with its own words for the mode and "_I" rows; the rest use the
    // defaults.
    triple(r, "CData", "SurfaceCData", 0xB4C, 0x74C);
    triple(r, "AlphaData", "NumericOrLogicalMatrix");
    triple(r, "EdgeColor", "MeshColor");
    triple(r, "EdgeAlpha", "MeshAlpha");
    triple(r, "FaceColor", "MeshColor");
    triple(r, "FaceAlpha", "MeshAlpha");
    triple(r, "LineStyle", "LineStyle");
    triple(r, "LineWidth", "Positive");
    triple(r, "AlignVertexCenters", "on_off");
    // Despite its name this row is a dependent property and not a mode, and it stands alone, with
    // no value or "_I" row beside it.
    r.push_back({"NormalMode", 'D', "AutoManual", 0x2344});
    triple(r, "AmbientStrength", "LightingStrength");
    triple(r, "DiffuseStrength", "LightingStrength");
    triple(r, "SpecularStrength", "LightingStrength");
    triple(r, "SpecularExponent", "Positive");
    triple(r, "SpecularColorReflectance", "LightingStrength");
    triple(r, "Marker", "MarkerStyle");
    triple(r, "MarkerSize", "Positive");
    triple(r, "MarkerEdgeColor", "MarkerColor");
    triple(r, "MarkerFaceColor", "MarkerColor");
    // These five follow the slot order of the children: Face, AlongEdge, AcrossEdge, MarkerHandle,
    // SelectionHandle.
    r.push_back({"Face", 'O', "vextal.graphics.primitive.world.Quadrilateral", 0x344, 2});
    r.push_back({"AlongEdge", 'O', "vextal.graphics.primitive.world.LineStrip", 0x344, 2});
    r.push_back({"AcrossEdge", 'O', "vextal.graphics.primitive.world.LineStrip", 0x344, 2});
    r.push_back({"MarkerHandle", 'O', "vextal.graphics.primitive.world.Marker", 0x344, 2});
    r.push_back({"SelectionHandle", 'O', "vextal.graphics.interactor.ListOfPointsHighlight", 0x344, 2});
    // The offsets are pass-throughs because the Face holds their values; all three rows of each,
    // mode included, are of a pass-through kind.
    for (const char* offset : {"FaceOffsetFactor", "FaceOffsetBias"}) {
        r.push_back({offset, 'P', "double scalar", 0x2744});
        r.push_back({std::string(offset) + "Mode", 'Q', "AutoManual", 0x224C});
        r.push_back({std::string(offset) + "_I", 'R', "double scalar", 0x224C});
    }
    triple(r, "Clipping", "on_off");
    r.push_back({"BrushData", 'D', "NumericMatrix", 0x2324});
    r.push_back({"BrushDataMode", 'M', "AutoManual", 0x22C});
    // The two brush properties differ in their "_I" row: a stub for BrushData, an object property
    // for BrushHandles. The latter keeps set access 0, unlike the child primitives.
    r.push_back({"BrushData_I", 'S', "NumericMatrix", 0x22C});
    r.push_back({"BrushHandles", 'D', "vextal.graphics.Graphics", 0x2724});
    r.push_back({"BrushHandlesMode", 'M', "AutoManual", 0x22C});
    r.push_back({"BrushHandles_I", 'O', "vextal.graphics.Graphics", 0x224});
    struct Setting {
        const char* name;
        const char* type;
        std::uint32_t word;
        // True for the two normals settings, which get stub rows and one additional "_IS" row.
        bool normals;
    };
    const Setting settings[] = {{"CDataMapping", "CDataMapping", 0x800, false},
                                {"AlphaDataMapping", "AlphaDataMapping", 0x804, false},
                                {"MeshStyle", "MeshStyle", 0x800, false},
                                {"EdgeLighting", "Lighting", 0x800, false},
                                {"FaceLighting", "Lighting", 0x800, false},
                                {"BackFaceLighting", "BackFaceLighting", 0x800, false},
                                {"LineSmoothing", "on_off", 0x880, false},
                                {"VertexNormals", "SurfaceVertexNormals", 0x900, true},
                                {"FaceNormals", "SurfaceVertexNormals", 0x900, true}};
    // Here the mode comes first and the public name last, the reverse of triple(). LineSmoothing
    // gives LineSmoothingMode, LineSmoothing_I, LineSmoothing; VertexNormals gives
    // VertexNormalsMode, VertexNormals_I, VertexNormals_IS, VertexNormals. Only the mode row has a
    // nonzero word. Seven settings with three rows and two with four make 29.
    for (const Setting& s : settings) {
        const std::string name(s.name);
        r.push_back({name + "Mode", 'm', "AutoManual", s.word});
        r.push_back({name + "_I", s.normals ? 't' : 's', s.type, 0});
        if (s.normals) r.push_back({name + "_IS", 'z', s.type, 0});
        r.push_back({s.name, s.normals ? 't' : 's', s.type, 0});
    }
    return r;
}

using SurfaceBrushableClass = SurfaceBrushableFixture;

TEST_F(SurfaceBrushableClass, PropertiesFollowTheTableInOrder) {
    const std::vector<Row> rows = expectedRows();
    const std::vector<tlox::COSPropInfo*> props = cls->properties();
    // The first assertion guards the expected table itself, the second keeps the indexing of props
    // below within bounds. A row added to the class needs both the table and this number changed.
    ASSERT_EQ(rows.size(), 104u);
    ASSERT_EQ(props.size(), rows.size());
    int customSets = 0;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const Row& row = rows[k];
        tlox::COSPropInfo* p = props[k];
        EXPECT_EQ(p->getName().str(), row.name) << k;
        EXPECT_TRUE(isKind(p, row.kind)) << row.name << " is not of kind " << row.kind;
        EXPECT_EQ(p->getDataType().name().str(), fullType(row.datatype)) << row.name;
        EXPECT_EQ(p->getAttributeWord(), row.word) << row.name;
        // Only the saved "_IS" rows restrict reading, and their set access of 2 is likewise fixed
        // here instead of in the table.
        EXPECT_EQ(p->getMemberGetAccess(), row.kind == 'z' ? 1 : 0) << row.name;
        EXPECT_EQ(p->getMemberSetAccess(), row.kind == 'z' ? 2 : row.setAccess) << row.name;
        // Each property has a custom set except the modes of the nine settings, so the total
        // checked after the loop is 104 - 9 = 95.
        const bool custom = cls->isCustomSetOn(p->getName());
        EXPECT_EQ(custom, row.kind != 'm') << row.name;
        customSets += custom;
    }
    EXPECT_EQ(customSets, 95);
}

TEST_F(SurfaceBrushableClass, SuperclassesMethodsAndAnswers) {
    const std::vector<std::string> superNames{"vextal.graphics.primitive.SurfaceXYZData",
                                              "vextal.graphics.internal.Legacy", "vextal.graphics.mixin.AxesParentable",
                                              "vextal.graphics.mixin.Selectable", "vextal.graphics.mixin.Legendable"};
    const auto& supers = cls->superclasses();
    ASSERT_EQ(supers.size(), superNames.size());
    for (std::size_t k = 0; k < supers.size(); ++k) {
        EXPECT_EQ(supers[k].name.str(), superNames[k]);
        // Only the leading superclass, SurfaceXYZData, carries the first flag, so the order of the
        // list matters.
        EXPECT_EQ(supers[k].first, k == 0) << k;
        EXPECT_TRUE(supers[k].inherit) << k;
    }
    EXPECT_TRUE(cls->allowedSubclasses().empty());  // graphics classes are not sealed
    EXPECT_TRUE(cls->events().empty());

    const std::vector<tlox::COSMethodInfo*> methods = cls->methods();
    // An assertion and not an expectation, because the indexes 0 to 2 are read below.
    ASSERT_EQ(methods.size(), 3u);
    const char* const hidden[] = {"getBrushPrimitivesForTesting", "getLegendGraphic"};
    // The two hidden methods share one shape: a single "handle scalar" input and a single "any"
    // output.
    for (std::size_t k = 0; k < 2; ++k) {
        EXPECT_EQ(methods[k]->getName().str(), hidden[k]);
        EXPECT_FALSE(methods[k]->isVisible()) << k;
        EXPECT_STREQ(methods[k]->getDescription(), "The contents of the comment field should go here.");
        ASSERT_EQ(methods[k]->getSignature()->inputs().size(), 1u);
        EXPECT_EQ(methods[k]->getSignature()->inputs()[0].type.str(), "handle scalar");
        ASSERT_EQ(methods[k]->getSignature()->outputs().size(), 1u);
        EXPECT_EQ(methods[k]->getSignature()->outputs()[0].str(), "any");
    }
    EXPECT_EQ(methods[2]->getName().str(), "SurfaceBrushable");
    // The third method is the constructor: it bears the short class name and returns the class
    // itself.
    EXPECT_EQ(methods[2]->getSignature()->outputs()[0], cls->getName());

    expectGeneratedClassInfo(cls->getClassInfo(), "SurfaceBrushable", true, true);
    EXPECT_EQ(cls->getName().str(), "vextal.graphics.chart.mixin.SurfaceBrushable");
}

// Runs without the fixture because the sealing flag has to be set before the class is registered
// in a fresh context; the list of allowed subclasses is empty in the unsealed case tested above.
TEST(SurfaceBrushableSealing, AllowsItsTwoSubclassesOnlyWhileSealed) {
    host::setTloxUsingVRK(true);
    host::setSealGraphicsClasses(true);
    host::Context context;
    context.makeCurrent();
    graphics::chart::mixin::registerSurfaceBrushableClass();
    std::vector<std::string> allowed;
    for (tlox::COSInterned n : graphics::chart::mixin::getSurfaceBrushableClass()->allowedSubclasses())
        allowed.push_back(n.str());
    EXPECT_EQ(allowed, (std::vector<std::string>{"vextal.graphics.chart.primitive.Surface",
                                                 "gq2test.ConcreteSurfaceBrushable"}));
    // The flag is host-wide and outlives the context, so it is cleared again for the tests that
    // expect an unsealed class.
    host::setSealGraphicsClasses(false);
}

// Each context's definition adds the settings' 29 rows, also where a provider is already held.
TEST(SurfaceBrushableDefinition, EveryContextsDefinitionHasAllRows) {
    for (bool perContext : {true, false}) {
        host::setTloxUsingVRK(perContext);
        // The second round registers the class again in a new context, after the first round's
        // context has been destroyed. A definition that added the settings' rows only the first
        // time would come up with 104 - 29 = 75 properties here.
        for (int round = 0; round < 2; ++round) {
            host::Context context;
            context.makeCurrent();
            graphics::chart::mixin::registerSurfaceBrushableClass();
            tlox::COSClass* cls = graphics::chart::mixin::findSurfaceBrushableClass();
            ASSERT_NE(cls, nullptr);
            EXPECT_EQ(cls->properties().size(), expectedRows().size()) << perContext << round;
        }
    }
    // The loop ends with the setting at false, so it is put back to true for whatever runs next in
    // the process.
    host::setTloxUsingVRK(true);
}

}  // namespace
}  // namespace testing_support
