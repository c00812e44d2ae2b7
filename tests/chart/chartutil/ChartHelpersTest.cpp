// ChartHelpers: its class table, argument checks in order, empty answers and the three queries
// on a small scene.
#include <gtest/gtest.h>

#include "chart/chartutil/ChartHelpers.h"
#include "chart/chartutil/RegisterGeneratedTLOXClasses.h"
#include "host/foundation/log/DiagnosticLogger.h"
#include "host/gqscene/WorldClasses.h"
#include "host/tlox/COSClient.h"
#include "host/tlox/ObjectManager.h"
#include "host/tlox/ScriptClass.h"
#include "host/zq/Recorders.h"
#include "host/zq/matrix.h"
#include "tests/support/ClassInfoAssertions.h"
#include "tests/support/HostFixture.h"
#include "tests/support/MessageIdAssertions.h"

namespace testing_support {
namespace {

using graphics::chart::internal::ChartHelpers;
using tlox::internal::makeInterned;
namespace fw = chart::framework;

// Gives each test a registered ChartHelpers class and a fresh scene in which root holds a and b,
// and b holds c. Nodes a and c are leaves with extents of their own; the groups are given none.
class ChartHelpersTest : public HostFixture {
  protected:
    void SetUp() override {
        HostFixture::SetUp();
        // Registration comes before the lookup that fills cls. If the lookup fails, the fatal
        // assertion ends SetUp and the test body is not run.
        graphics::chart::internal::registerChartHelpersClass();
        cls = fw::getClassPtr<ChartHelpers>();
        ASSERT_NE(cls, nullptr);
        // A group with two children, the second of them a group with a child of its own.
        root = gq::createSceneNode("Group");
        a = gq::createSceneNode("SceneNode");
        b = gq::createSceneNode("Group");
        c = gq::createSceneNode("SceneNode");
        // Extents are low and high pairs for x, y and z. The two boxes differ on each axis, so a
        // union that left one of them out would give other numbers.
        gq::asSceneNode(a)->ownExtents = gq::Extents{0, 1, 0, 1, 0, 0};
        gq::asSceneNode(c)->ownExtents = gq::Extents{-2, 0, 3, 4, 0, 5};
        gq::asGroup(root)->addChild(a);
        gq::asGroup(root)->addChild(b);
        gq::asGroup(b)->addChild(c);
    }

    // Calls a ChartHelpers method through the host as the host language would.
    matrix::unique_array call(const char* name, std::vector<zqArray*> inputs, int nlhs = 1) {
        // Two slots, because some tests ask for two outputs. Both start as null, so a method that
        // writes nothing yields a null result, which the tests can tell from an empty array.
        zqArray* outputs[2] = {nullptr, nullptr};
        omCallMethod(cls, makeInterned(name), COSGetPublicClient(), nlhs, outputs,
                     static_cast<int>(inputs.size()), inputs.data(), true);
        // The first output passes to the caller, and the second is freed here as nobody reads it.
        matrix::destroyArray(outputs[1]);
        return matrix::unique_array(outputs[0]);
    }
    // Puts one node into a scalar object array. The caller has to keep the result alive during the
    // call, because inputs are handed over as raw pointers.
    static matrix::unique_array wrap(const tlox::COSInterfacePtr& node) {
        return matrix::unique_array(omCreateTLOXScalar(node));
    }
    // Copies the numbers out, so the array may be a temporary that dies at the end of the
    // statement. It must be a non-null array of real doubles.
    static std::vector<double> values(const zqArray* x) {
        return {zqGetPr(x), zqGetPr(x) + zqGetNumberOfElements(x)};
    }
    // Both dimensions must be zero, and null answers false, so a missing output does not pass for
    // an empty answer.
    static bool isEmptyDouble(const zqArray* x) {
        return x && zqIsDouble(x) && zqGetM(x) == 0 && zqGetN(x) == 0;
    }

    tlox::COSClass* cls = nullptr;
    tlox::COSInterfacePtr root, a, b, c;
};

TEST_F(ChartHelpersTest, ClassTable) {
    EXPECT_EQ(cls->getName().str(), "vextal.graphics.chart.internal.ChartHelpers");
    ASSERT_EQ(cls->superclasses().size(), 1u);
    EXPECT_EQ(cls->superclasses()[0].name.str(), "handle");
    EXPECT_TRUE(cls->properties().empty());
    EXPECT_TRUE(cls->events().empty());
    EXPECT_TRUE(cls->allowedSubclasses().empty());
    std::vector<std::string> methods;
    for (auto* m : cls->methods()) methods.push_back(m->getName().str());
    // The order is part of the comparison, and the constructor comes last; the loop below relies
    // on that.
    EXPECT_EQ(methods, (std::vector<std::string>{"getPickableAncestor", "getChildExtentsWithExclusion",
                                                 "getChildExtents", "ChartHelpers"}));
    for (auto* m : cls->methods()) {
        // Stops at the constructor, since the checks that follow describe the three static
        // queries.
        if (m == cls->methods().back()) break;
        EXPECT_TRUE(m->isStatic());
        EXPECT_FALSE(m->isVisible());
        EXPECT_FALSE(m->isSealed());
        EXPECT_EQ(m->getMemberAccess(), 0);
        EXPECT_STREQ(m->getDescription(), "The contents of the comment field should go here.");
        for (const auto& in : m->getSignature()->inputs()) EXPECT_EQ(in.type.str(), "any");
        // Asserted because the next line reads the first output.
        ASSERT_EQ(m->getSignature()->outputs().size(), 1u);
        EXPECT_EQ(m->getSignature()->outputs()[0].str(), "any");
    }
    EXPECT_EQ(cls->findMethod(makeInterned("getChildExtentsWithExclusion"))->getSignature()->inputs().size(),
              2u);
    expectGeneratedClassInfo(fw::getClassInfo<ChartHelpers>(), "ChartHelpers", true, true);
}

TEST_F(ChartHelpersTest, RegistrarRegistersItFirst) {
    // Calling front() on an empty list is undefined, so emptiness is ruled out first.
    ASSERT_FALSE(chart::RegisterGeneratedTLOXClasses::registrations().empty());
    EXPECT_EQ(chart::RegisterGeneratedTLOXClasses::registrations().front(),
              &graphics::chart::internal::registerChartHelpersClass);
}

TEST_F(ChartHelpersTest, EmptyObjectAnswersAnEmptyDoubleWithoutLookingFurther) {
    const matrix::unique_array empty(zqCreateDoubleMatrix(0, 0, zqREAL));
    // A 2-by-2 cell is no valid excluded object. Getting an empty answer with it, and no error,
    // shows that an empty first argument settles the call before the second is examined.
    const matrix::unique_array badExcluded(zqCreateCellMatrix(2, 2));
    EXPECT_TRUE(isEmptyDouble(call("getChildExtents", {empty.get()}).get()));
    EXPECT_TRUE(isEmptyDouble(call("getChildExtentsWithExclusion", {empty.get(), badExcluded.get()}).get()));
    EXPECT_TRUE(isEmptyDouble(call("getPickableAncestor", {empty.get()}).get()));
}

// For each argument the checks run in a fixed order: exactly one element, then a handle, then a
// scene node. The first argument is checked completely before the excluded one, and each failure
// has its own identifier.
TEST_F(ChartHelpersTest, ArgumentFaultsInOrder) {
    const matrix::unique_array node(wrap(a));
    // Both elements are real scene nodes, so the number of elements is the only thing wrong with
    // this array.
    const matrix::unique_array pair(omCreateTLOXMatrix(1, 2, makeInterned(gq::kSceneNodeClass)));
    omSetArrayElement(pair.get(), 0, a);
    omSetArrayElement(pair.get(), 1, c);
    // One element, so it passes the count check and fails as something that is not a handle.
    const matrix::unique_array number(zqCreateDoubleScalar(3));
    graphics::chart::internal::registerChartHelpersClass();
    // A ChartHelpers object is a single handle but no scene node, so it gets as far as the last
    // check.
    matrix::unique_array helpers(omConstructObjectWithClient(cls, 0, nullptr, COSGetPublicClient()));
    // An empty array is a quiet answer as the first argument but an error as the excluded one,
    // where exactly one element is required.
    const matrix::unique_array emptyDouble(zqCreateDoubleMatrix(0, 0, zqREAL));
    const std::string p = "VEXTAL:specgraph:ChartHelpers:";
    struct Case {
        const char* method;
        std::vector<zqArray*> inputs;
        std::string id;
    };
    // Both extents queries share the identifiers for a bad first argument, while a bad second one
    // has "Excluded" in its identifier. The row with two numbers has both arguments wrong and must
    // name the first.
    const std::vector<Case> cases = {
        {"getChildExtents", {pair.get()}, p + "getChildExtentsInvalidNonScalarObject"},
        {"getChildExtents", {number.get()}, p + "getChildExtentsInvalidNonHandleObject"},
        {"getChildExtents", {helpers.get()}, p + "getChildExtentsInvalidObject"},
        {"getChildExtentsWithExclusion",
         {pair.get(), node.get()},
         p + "getChildExtentsInvalidNonScalarObject"},
        {"getChildExtentsWithExclusion",
         {number.get(), node.get()},
         p + "getChildExtentsInvalidNonHandleObject"},
        {"getChildExtentsWithExclusion", {helpers.get(), node.get()}, p + "getChildExtentsInvalidObject"},
        {"getChildExtentsWithExclusion",
         {number.get(), number.get()},
         p + "getChildExtentsInvalidNonHandleObject"},
        {"getChildExtentsWithExclusion",
         {node.get(), emptyDouble.get()},
         p + "getChildExtentsInvalidNonScalarExcludedObject"},
        {"getChildExtentsWithExclusion",
         {node.get(), pair.get()},
         p + "getChildExtentsInvalidNonScalarExcludedObject"},
        {"getChildExtentsWithExclusion",
         {node.get(), number.get()},
         p + "getChildExtentsInvalidNonHandleExcludedObject"},
        {"getChildExtentsWithExclusion",
         {node.get(), helpers.get()},
         p + "getChildExtentsInvalidExcludedObject"},
        {"getPickableAncestor", {pair.get()}, p + "getPickableAncestorInvalidNonScalarObject"},
        {"getPickableAncestor", {number.get()}, p + "getPickableAncestorInvalidNonHandleObject"},
        {"getPickableAncestor", {helpers.get()}, p + "getPickableAncestorInvalidObject"},
        // A null input holds no single element.
        {"getChildExtents", {nullptr}, p + "getChildExtentsInvalidNonScalarObject"},
        {"getChildExtentsWithExclusion", {nullptr, node.get()}, p + "getChildExtentsInvalidNonScalarObject"},
        {"getChildExtentsWithExclusion", {node.get(), nullptr}, p + "getChildExtentsInvalidNonScalarExcludedObject"},
        {"getPickableAncestor", {nullptr}, p + "getPickableAncestorInvalidNonScalarObject"},
    };
    for (const Case& k : cases) {
        // Cleared for each case, so the comparison below sees this call's identifier alone and
        // also shows that it was raised once.
        host::legacyErrors().clear();
        EXPECT_MSGID(call(k.method, k.inputs), k.id) << k.method << " -> " << k.id;
        EXPECT_EQ(host::legacyErrors().items(), std::vector<std::string>{k.id});  // the legacy raise form
    }
}

TEST_F(ChartHelpersTest, ChildExtentsOfTheScene) {
    const matrix::unique_array rootArray(wrap(root));
    // The union reaches down through b to c: x from 0..1 and -2..0 gives -2..1, y from 0..1 and
    // 3..4 gives 0..4, z from 0..0 and 0..5 gives 0..5.
    EXPECT_EQ(values(call("getChildExtents", {rootArray.get()}).get()),
              (std::vector<double>{-2, 1, 0, 4, 0, 5}));
    const matrix::unique_array excluded(wrap(b));
    // Excluding b drops its whole branch, c included, so a's box is what remains.
    EXPECT_EQ(values(call("getChildExtentsWithExclusion", {rootArray.get(), excluded.get()}).get()),
              (std::vector<double>{0, 1, 0, 1, 0, 0}));
    const matrix::unique_array leaf(wrap(c));
    // Node c has extents of its own but no children, and the query answers for children, so the
    // result is empty.
    EXPECT_TRUE(isEmptyDouble(call("getChildExtents", {leaf.get()}).get()));
}

TEST_F(ChartHelpersTest, PickableAncestorIsReturnedInItsOwnClass) {
    const matrix::unique_array leaf(wrap(c));
    // No node of the scene is pickable yet, so the search from c runs out of ancestors and gives
    // an empty double instead of an error.
    EXPECT_TRUE(isEmptyDouble(call("getPickableAncestor", {leaf.get()}).get()));
    // With root pickable, the search from c passes over b, which is not, and ends two levels up.
    gq::asSceneNode(root)->pickable = true;
    const matrix::unique_array answer = call("getPickableAncestor", {leaf.get()});
    ASSERT_TRUE(omIsTLOX(answer.get()));
    EXPECT_EQ(zqGetNumberOfElements(answer.get()), 1u);
    // The array carries the class of the node found, a group, and not the general scene node
    // class.
    EXPECT_STREQ(zqGetClassName(answer.get()), gq::kGroupClass);
    EXPECT_EQ(omGetArrayElement(answer.get(), 0), root);
}

// A query runs only with its exact number of inputs and at most one output. Other counts raise
// nothing and leave the outputs null. The inputs used are valid nodes, so the counts alone decide.
TEST_F(ChartHelpersTest, OtherCountsOrTwoOutputsReturnNothing) {
    const matrix::unique_array rootArray(wrap(root));
    EXPECT_EQ(call("getChildExtents", {rootArray.get()}, 2), nullptr);
    EXPECT_EQ(call("getChildExtentsWithExclusion", {rootArray.get(), rootArray.get()}, 2), nullptr);
    EXPECT_EQ(call("getPickableAncestor", {rootArray.get()}, 2), nullptr);
    EXPECT_EQ(call("getChildExtents", {rootArray.get(), rootArray.get()}), nullptr);
    EXPECT_EQ(call("getChildExtentsWithExclusion", {rootArray.get()}), nullptr);
    EXPECT_EQ(call("getPickableAncestor", {}), nullptr);
    // Asking for no output still produces the value in the first slot.
    const matrix::unique_array asked0 = call("getChildExtents", {rootArray.get()}, 0);
    EXPECT_NE(asked0, nullptr);
}

TEST_F(ChartHelpersTest, ObjectLifeTracesAndHoldsItsHostObject) {
    foundation::log::diagnostic_logger* logger =
        foundation::log::findLogger("graphics::chart::internal::ChartHelpers::gqclassgen");
    ASSERT_NE(logger, nullptr);
    // Tracing is switched on just for this test and off again before the comparison, so later
    // tests are not affected by it.
    logger->setFlags(foundation::log::kTraceFlag);
    std::vector<std::string> entries;
    {
        // The capture encloses the inner block that owns the object, so the entries made on
        // destruction are recorded before they are read.
        host::LogCapture capture;
        {
            matrix::unique_array made(omConstructObjectWithClient(cls, 0, nullptr, COSGetPublicClient()));
            // The array and this pointer both hold the object; it goes when both leave the block.
            const tlox::COSInterfacePtr object = omGetArrayElement(made.get(), 0);
            ChartHelpers* helpers = fw::castTo<ChartHelpers>(object.get());
            ASSERT_NE(helpers, nullptr);
            // The C++ part points back to the host object that carries it.
            EXPECT_EQ(helpers->hostObject(), object.get());
            EXPECT_FALSE(helpers->textQuery("anything"));
        }
        for (const auto& r : capture.records())
            if (r.severity == chart::kTraceEntrySeverity) entries.push_back(r.message);
    }
    logger->setFlags(0);
    const std::string ns = "graphics::chart::internal::ChartHelpers::";
    // Creation runs allocation, constructor, Setup, CreationComplete; destruction runs
    // deallocation, then the destructor. As the list is exact, hostObject and textQuery in between
    // must leave no entry trace.
    EXPECT_EQ(entries,
              (std::vector<std::string>{
                  "void *__cdecl " + ns + "COSInfo::allocateInstance(class tlox::COSInterface *)",
                  "__cdecl " + ns + "ChartHelpers(void)",
                  "void __cdecl " + ns + "Setup(class tlox::COSInterfacePtr)",
                  "void __cdecl " + ns + "CreationComplete(class tlox::COSInterfacePtr)",
                  "void __cdecl " + ns + "COSInfo::deallocateInstance(class tlox::COSInterface *,void *)",
                  "__cdecl " + ns + "~ChartHelpers(void)",
              }));
}

// A host-language subclass replaces a query by name; calls on the subclass reach its own method.
TEST_F(ChartHelpersTest, HostLanguageSubclassOverridesAQuery) {
    int calls = 0;
    host::ScriptClassDef def{
        "test.scripts", "MyHelpers", {"vextal.graphics.chart.internal.ChartHelpers"}, {}, {}};
    // The replacement returns 99, a single number that the real query's six extents cannot be
    // mistaken for, and counts its calls.
    def.methods.push_back({"getChildExtents",
                           [&](int& nlhs, zqArray* plhs[], int, zqArray*[]) {
                               ++calls;
                               plhs[0] = zqCreateDoubleScalar(99);
                               nlhs = 1;
                           },
                           true});
    tlox::COSClass* sub = host::defineScriptClass(def);
    const matrix::unique_array rootArray(wrap(root));
    zqArray* in[1] = {rootArray.get()};
    zqArray* out[1] = {nullptr};
    int nlhs = 1;
    // Called directly instead of through call(), because that helper always addresses cls and this
    // call must start at the subclass.
    omCallMethod(sub, makeInterned("getChildExtents"), COSGetPublicClient(), nlhs, out, 1, in, true);
    const matrix::unique_array own(out[0]);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(zqGetScalar(own.get()), 99);
    // A method receives the output count by reference and may change it, so it is set again before
    // the second call. The first result already belongs to `own`, which frees the slot for reuse.
    nlhs = 1;
    omCallMethod(sub, makeInterned("getPickableAncestor"), COSGetPublicClient(), nlhs, out, 1, in, true);
    const matrix::unique_array inherited(out[0]);
    // The subclass does not define this query, so the inherited one runs, and with no pickable
    // node in the scene it answers empty.
    EXPECT_TRUE(isEmptyDouble(inherited.get()));
    EXPECT_TRUE(sub->isA(cls->getName()));
    // Objects of the subclass carry a ChartHelpers part, made by the inherited constructor.
    matrix::unique_array made(omConstructObjectWithClient(sub, 0, nullptr, COSGetPublicClient()));
    EXPECT_NE(fw::castTo<ChartHelpers>(omGetArrayElement(made.get(), 0).get()), nullptr);
}

}  // namespace
}  // namespace testing_support
