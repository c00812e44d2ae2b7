// The generated class framework: class definitions, method invoke rules, the constructor
// method, lifecycle hooks, class lookups per context and per process, registration and traces.
#include <gtest/gtest.h>

#include <algorithm>

#include "chart/framework/ClassDef.h"
#include "chart/framework/PlainClass.h"
#include "host/foundation/log/DiagnosticLogger.h"
#include "host/gqscene/WorldClasses.h"
#include "host/gqutils/GQHandle.h"
#include "host/util/GraphicsState.h"
#include "tests/chart/framework/TestChartableFixture.h"
#include "tests/chart/framework/TestParented.h"
#include "tests/support/ClassInfoAssertions.h"
#include "tests/support/MessageIdAssertions.h"

namespace testing_support {
namespace {

namespace fw = chart::framework;
using tlox::internal::makeInterned;

// Checks the class framework by defining small test classes, looking them up and invoking their
// methods as the host would. A class is registered first, its definition then supplies properties,
// methods and events, and the lookups hand out the resulting class object, info and instance. Much
// of the evidence is in host-side records and counters, such as hook calls, live infos, reference
// counts and log entries, so tests clear them or compare with a count taken beforehand. Host
// switches and the current context outlive a single statement and are put back by the test that
// changes them.
std::vector<std::string> names(const std::vector<tlox::COSPropInfo*>& infos) {
    std::vector<std::string> out;
    for (auto* i : infos) out.push_back(i->getName().str());
    return out;
}
std::vector<std::string> names(const std::vector<tlox::COSMethodInfo*>& infos) {
    std::vector<std::string> out;
    for (auto* i : infos) out.push_back(i->getName().str());
    return out;
}
// Gives just the names of the recorded hook calls, in call order, so a test can compare a whole
// life cycle with one list.
std::vector<std::string> hooks() {
    std::vector<std::string> out;
    for (const auto& h : host::mixinHookCalls().items()) out.push_back(h.hook);
    return out;
}
// Looks the method up by its interned name; the constructor method is found in the same way, under
// the short class name.
tlox::COSMethodInfo* method(tlox::COSClass* cls, const char* name) {
    return cls->findMethod(makeInterned(name));
}

using ClassDefinition = TestChartableFixture;

TEST_F(ClassDefinition, DeclaresEverythingInTableOrderWithTheConstructorLast) {
    EXPECT_EQ(cls->getName().str(), "vextal.graphics.mixin.TestChartable");
    // A fatal check, because the next lines index the first superclass.
    ASSERT_EQ(cls->superclasses().size(), 1u);
    EXPECT_EQ(cls->superclasses()[0].name.str(), "vextal.graphics.mixin.Mixin");
    EXPECT_TRUE(cls->superclasses()[0].first);
    EXPECT_EQ(names(cls->properties()),
              (std::vector<std::string>{"XData", "XDataMode", "XData_I", "XDataCache", "XDataSource",
                                        "XDataSourceMode", "XDataSource_I", "RecomputeNeeded"}));
    // Every property in the table, computed ones included, must have its own setter installed.
    for (auto* p : cls->properties()) EXPECT_TRUE(cls->isCustomSetOn(p->getName())) << p->getName().str();
    EXPECT_EQ(names(cls->methods()), (std::vector<std::string>{"countCalls", "TestChartable"}));
    ASSERT_EQ(cls->events().size(), 1u);
    EXPECT_EQ(cls->events()[0]->getName().str(), "DataChanged");

    // Relies on the order checked above: the constructor is added after the methods of the table.
    tlox::COSMethodInfo* ctor = cls->methods().back();
    EXPECT_EQ(ctor->getMemberAccess(), 0);
    const tlox::COSMethodSignature* sig = ctor->getSignature();
    ASSERT_EQ(sig->inputs().size(), 1u);
    EXPECT_EQ(sig->inputs()[0].type.str(), "any");
    // One declared input of type "any" plus variable inputs lets the constructor take any list of
    // name-value pairs; its one output is typed as the class itself.
    EXPECT_TRUE(sig->hasVariableInputs());
    ASSERT_EQ(sig->outputs().size(), 1u);
    EXPECT_EQ(sig->outputs()[0], cls->getName());

    tlox::COSMethodInfo* count = method(cls, "countCalls");
    EXPECT_FALSE(count->isVisible());
    EXPECT_FALSE(count->isStatic());
    EXPECT_STREQ(count->getDescription(), "countCalls");
    // The single declared input is the object the method is called on, so an instance method
    // without further arguments still has an input count of one.
    ASSERT_EQ(count->getSignature()->inputs().size(), 1u);
    EXPECT_EQ(count->getSignature()->inputs()[0].name.str(), "object");
    EXPECT_EQ(count->getSignature()->inputs()[0].type.str(), "handle scalar");
}

TEST_F(ClassDefinition, ClassInfoAnswers) {
    auto* info = fw::getClassInfo<TestChartable>();
    ASSERT_NE(info, nullptr);
    expectGeneratedClassInfo(info, "TestChartable", true, false);
    // The info and the class lookup must lead to the same class object.
    EXPECT_EQ(info->classObject(), cls);
}

// The sealing switch is asked by every definition; the list is added only while it answers true.
class Sealing : public HostFixture, public ::testing::WithParamInterface<bool> {};
TEST_P(Sealing, AllowedSubclassesFollowTheSwitch) {
    registerTestDatatypes();
    // The switch has to be set before the class is defined, since the definition reads it and the
    // result stays with the class.
    host::setSealGraphicsClasses(GetParam());
    registerTestChartableClass();
    // Taken after registration, so the difference below counts the definition made on first use
    // and not the registration.
    const int asked = host::sealQueries();
    tlox::COSClass* cls = fw::getClassPtr<TestChartable>();
    std::vector<std::string> allowed;
    for (auto n : cls->allowedSubclasses()) allowed.push_back(n.str());
    // Asked exactly once, whichever way the switch stands.
    EXPECT_EQ(host::sealQueries(), asked + 1);
    const std::vector<std::string> sealedList{"vextal.graphics.chart.primitive.Line",
                                              "vextal.graphics.chart.primitive.Stem"};
    EXPECT_EQ(allowed, GetParam() ? sealedList : std::vector<std::string>());
    // The switch belongs to the host and not to this test, so it goes back to off for the tests
    // that follow.
    host::setSealGraphicsClasses(false);
}
INSTANTIATE_TEST_SUITE_P(Switch, Sealing, ::testing::Bool());

using MethodInvoke = TestChartableFixture;

// The object is tested before the number of inputs: a number passed three times raises the same
// identifier as a number passed once. With a valid object a wrong count is handled quite
// differently, as the next test shows.
TEST_F(MethodInvoke, InstanceMethodRaisesInvalidObjectHandleWhateverTheCount) {
    const matrix::unique_array number(zqCreateDoubleScalar(1));
    const tlox::COSInterfacePtr node = gq::createSceneNode("SceneNode");
    const matrix::unique_array otherClass(omCreateTLOXScalar(node));
    const matrix::unique_array emptyObject(omCreateTLOXMatrix(0, 0, cls->getName()));
    struct Case {
        const char* what;
        zqArray* first;
        int nrhs;
    };
    const Case cases[] = {
        {"number, right count", number.get(), 1},     {"number, wrong count", number.get(), 3},
        {"other class", otherClass.get(), 1},         {"other class, wrong count", otherClass.get(), 0 + 2},
        {"empty object array", emptyObject.get(), 1}, {"no input at all", nullptr, 0},
    };
    for (const Case& c : cases) {
        // Fills the three places with the same array, so one row can be tried with any count up to
        // three.
        zqArray* inputs[3] = {c.first, c.first, c.first};
        zqArray* outputs[1] = {nullptr};
        int nlhs = 1;
        EXPECT_MSGID(method(cls, "countCalls")
                         ->invoke(COSGetPublicClient(), nlhs, outputs, c.nrhs, c.nrhs ? inputs : nullptr),
                     "VEXTAL:gq:InvalidObjectHandle")
            << c.what;
        // A raising call must leave the output place untouched, or the caller would hold an array
        // it does not know about.
        EXPECT_EQ(outputs[0], nullptr);
    }
}

TEST_F(MethodInvoke, InstanceMethodRunsOnlyWithItsCount) {
    matrix::unique_array self(omCreateTLOXScalar(object));
    // The same object twice. The places are plain pointers, so self stays the one owner.
    zqArray* inputs[2] = {self.get(), self.get()};
    // The wrong count goes first: the counter must still be 0 after it, and the correct call then
    // returns 1. In the other order the check for 0 would fail.
    for (int nrhs : {2, 1}) {
        zqArray* outputs[1] = {nullptr};
        // No output is asked for, yet the correct call stores its result in the first place and
        // raises nlhs to 1.
        int nlhs = 0;
        method(cls, "countCalls")->invoke(COSGetPublicClient(), nlhs, outputs, nrhs, inputs);
        // Takes ownership of whatever the method stored, so the result is freed in both rounds.
        const matrix::unique_array out(outputs[0]);
        if (nrhs == 2) {
            EXPECT_EQ(nlhs, 0);
            EXPECT_EQ(outputs[0], nullptr);
            EXPECT_EQ(lib().calls, 0);
        } else {
            EXPECT_EQ(nlhs, 1);
            ASSERT_NE(outputs[0], nullptr);
            EXPECT_EQ(zqGetScalar(outputs[0]), 1.0);
        }
    }
}

// A result is handed over when zero or one output is asked for, and nlhs is then 1. With two asked
// for, nlhs stays 2, nothing is stored and the method must free its result.
TEST_F(MethodInvoke, StaticResultGoesToOutputOneOrIsFreed) {
    registerTestParentedClass();
    tlox::COSClass* parented = fw::getClassPtr<TestParented>();
    const tlox::COSInterfacePtr node = gq::createSceneNode("SceneNode");
    matrix::unique_array in(omCreateTLOXScalar(node));
    zqArray* inputs[1] = {in.get()};
    // Taken after the input array was made, so the array's own hold on the node is part of the
    // baseline.
    const long held = node->useCount();
    struct Case {
        int nlhs;
        int nlhsAfter;
        bool returned;
    };
    for (const Case& c : {Case{0, 1, true}, Case{1, 1, true}, Case{2, 2, false}}) {
        zqArray* outputs[2] = {nullptr, nullptr};
        int nlhs = c.nlhs;
        // The counter is static and goes on across rounds and tests, so only the difference means
        // anything.
        const int calls = TestParented::wrapCalls;
        method(parented, "wrap")->invoke(COSGetPublicClient(), nlhs, outputs, 1, inputs);
        EXPECT_EQ(TestParented::wrapCalls, calls + 1);  // it runs whatever it is asked for
        EXPECT_EQ(nlhs, c.nlhsAfter);
        EXPECT_EQ(outputs[0] != nullptr, c.returned);
        if (!c.returned) {
            EXPECT_EQ(node->useCount(), held);  // the unreturned result was freed
        }
        // A returned result belongs to the caller and is freed here.
        matrix::destroyArray(outputs[0]);
    }
    zqArray* outputs[1] = {nullptr};
    int nlhs = 1;
    const int calls = TestParented::wrapCalls;
    // No inputs for a method that takes one: the call does nothing at all. A static method has no
    // object to test, so nothing is raised either.
    method(parented, "wrap")->invoke(COSGetPublicClient(), nlhs, outputs, 0, inputs);  // wrong count
    EXPECT_EQ(outputs[0], nullptr);
    EXPECT_EQ(TestParented::wrapCalls, calls);
    EXPECT_TRUE(method(parented, "wrap")->isStatic());
}

using Construction = TestChartableFixture;

// Without any pairs the constructor still brackets its work with the two hooks, Setup first and
// CreationComplete last.
TEST_F(Construction, RunsSetupPairsAndCreationComplete) {
    const tlox::COSInterfacePtr made = construct();
    ASSERT_NE(fw::castTo<TestChartable>(made.get()), nullptr);
    EXPECT_EQ(hooks(), (std::vector<std::string>{"Setup", "CreationComplete"}));
}

TEST_F(Construction, ConstructorWithoutOutputOrObjectDoesNothing) {
    tlox::COSMethodInfo* ctor = method(cls, "TestChartable");
    const matrix::unique_array empty(omCreateTLOXMatrix(0, 0, cls->getName()));
    // One element that holds no object, unlike the array above, which has no elements.
    const matrix::unique_array hole(omCreateTLOXMatrix(1, 1, cls->getName()));
    const matrix::unique_array self(omCreateTLOXScalar(object));
    struct Case {
        int nlhs;
        zqArray* out;
    };
    // Four ways of having nothing to construct: an output count of 0 or -1 with a good object, and
    // a count of 1 with no object. They return silently, without a hook call.
    for (const Case& c :
         {Case{0, self.get()}, Case{-1, self.get()}, Case{1, empty.get()}, Case{1, hole.get()}}) {
        zqArray* outputs[1] = {c.out};
        int nlhs = c.nlhs;
        ctor->invoke(COSGetPublicClient(), nlhs, outputs, 0, nullptr);
    }
    EXPECT_TRUE(hooks().empty());
}

TEST_F(Construction, ConstructorOnAnObjectOfAnotherClassRaisesInsteadOfReachingThroughNull) {
    const tlox::COSInterfacePtr node = gq::createSceneNode("SceneNode");
    const matrix::unique_array out(omCreateTLOXScalar(node));
    zqArray* outputs[1] = {out.get()};
    int nlhs = 1;
    // An object is present here but has no part of this class, so the call raises instead of
    // returning silently, and does so before Setup runs.
    EXPECT_MSGID(method(cls, "TestChartable")->invoke(COSGetPublicClient(), nlhs, outputs, 0, nullptr),
                 "VEXTAL:gq:InvalidObjectHandle");
    EXPECT_TRUE(hooks().empty());
}

TEST_F(Construction, FailedPairsRunSetupFailedAndPassTheErrorOn) {
    // Makes the setting of the pairs fail on the host's side, so no bad pair has to be passed.
    host::setPVPairsFailure(true);
    EXPECT_MSGID(construct(), "VEXTAL:gq:SetPVPairsFailed");  // the class has no "Parent"
    host::setPVPairsFailure(false);
    // Setup had already run, so SetupFailed takes the place of CreationComplete; the two endings
    // exclude each other.
    EXPECT_EQ(hooks(), (std::vector<std::string>{"Setup", "SetupFailed"}));
}

// Runs TestParented's constructor method on a fresh object with one unknown name-value pair.
class FailedConstruction : public TestChartableFixture {
  protected:
    void SetUp() override {
        TestChartableFixture::SetUp();
        registerTestParentedClass();
        parented = fw::getClassPtr<TestParented>();
        // Built by hand and not through the constructing function, so that the test still holds
        // the object after its constructor method has failed. The smart pointer takes ownership
        // before the parts are allocated.
        auto* raw = new tlox::COSObject(parented);
        made = tlox::COSInterfacePtr(raw);
        raw->allocateParts();
    }
    void TearDown() override {
        // The flag is static and would otherwise carry over into the next test.
        TestParented::goneAfterSetup = false;
        // The object goes before the base teardown, while what the fixture set up is still there.
        made.reset();
        TestChartableFixture::TearDown();
    }
    // Hides the fixture's function of the same name: it invokes the constructor method on the
    // prepared object and returns the identifier raised.
    std::string construct() {
        const matrix::unique_array out(omCreateTLOXScalar(made));
        zqArray* outputs[1] = {out.get()};
        const matrix::unique_array name(zqCreateString("NoSuchProperty"));
        const matrix::unique_array value(zqCreateDoubleScalar(1));
        zqArray* pairs[2] = {name.get(), value.get()};
        int nlhs = 1;
        return raisedIdentifier(
            [&] { method(parented, "TestParented")->invoke(COSGetPublicClient(), nlhs, outputs, 2, pairs); });
    }
    // The part that belongs to this class within the object, found by class name. The cast is
    // right because made was created from that very class.
    TestParented& lib() { return *static_cast<TestParented*>(made->getLibraryObject(parented->getName())); }

    tlox::COSClass* parented = nullptr;
    tlox::COSInterfacePtr made;
};

TEST_F(FailedConstruction, ResetsParentToAnEmptyDouble) {
    // The caller sees the failure of the pair itself; the cleanup that follows must not replace
    // it.
    EXPECT_EQ(construct(), "VEXTAL:class:InvalidProperty");
    EXPECT_EQ(hooks(), (std::vector<std::string>{"Setup", "SetupFailed"}));
    // One entry: the failure path sets Parent a single time, after the pairs were refused.
    EXPECT_EQ(lib().parentSets, std::vector<int>{0});
    EXPECT_EQ(method(parented, "TestParented")->getMemberAccess(), 2);
}

TEST_F(FailedConstruction, OfAGoneObjectSkipsSetupFailedAndTheReset) {
    // Makes the object count as gone once Setup has run. Cleaning up would then work on a dead
    // object, so both SetupFailed and the reset of Parent are left out, while the error is still
    // passed on.
    TestParented::goneAfterSetup = true;
    EXPECT_EQ(construct(), "VEXTAL:class:InvalidProperty");
    EXPECT_EQ(hooks(), std::vector<std::string>{"Setup"});
    EXPECT_TRUE(lib().parentSets.empty());
}

TEST_F(Construction, PairsAreSetThroughTheProperties) {
    const matrix::unique_array name(zqCreateString("RecomputeNeeded"));
    const matrix::unique_array value(zqCreateDoubleScalar(0));
    zqArray* pairs[2] = {name.get(), value.get()};
    matrix::unique_array made(omConstructObjectWithClient(cls, 2, pairs, COSGetPublicClient()));
    // No ("any", on_off) conversion is registered: the array itself is the value, nonzero.
    EXPECT_EQ(fw::castTo<TestChartable>(omGetArrayElement(made.get(), 0).get())->RecomputeNeeded, 1);
}

using Hooks = TestChartableFixture;

TEST_F(Hooks, MixinHooksForwardOnlyWhileTheObjectIsLive) {
    auto* obj = static_cast<tlox::COSObject*>(object.get());
    struct Case {
        bool deleted, beingDeleted, forwards;
    };
    for (const Case& c : {Case{false, false, true}, Case{true, false, false}, Case{false, true, false}}) {
        // Fetched while the object is still live, so the hooks are called on a valid part in the
        // rounds where the flags say otherwise.
        TestChartable& l = *static_cast<TestChartable*>(obj->getLibraryObject(cls->getName()));
        obj->setStateFlags(c.deleted, c.beingDeleted);
        host::mixinHookCalls().clear();
        l.CreationComplete(object);
        l.ApplyingDefaults(object);
        l.DefaultsApplied(object, true);
        // Put back before the expectations, so the next round and the teardown meet a live object.
        obj->setStateFlags(false, false);
        // Three hooks are called in each round, so a live object gives three records and a dead or
        // dying one gives none.
        EXPECT_EQ(hooks().size(), c.forwards ? 3u : 0u);
        if (c.forwards) {
            // The last record is DefaultsApplied, the one called with true; the argument must
            // arrive unchanged.
            EXPECT_TRUE(host::mixinHookCalls().items().back().value);
        }
    }
    host::mixinHookCalls().clear();
    // A null object counts as not live, so the hook returns without forwarding.
    lib().CreationComplete(tlox::COSInterfacePtr());
    EXPECT_TRUE(hooks().empty());
}

TEST_F(Hooks, TracesUseTheTableTexts) {
    foundation::log::diagnostic_logger* logger =
        foundation::log::findLogger("testing_support::TestChartable::gqclassgen");
    ASSERT_NE(logger, nullptr);
    // Tracing is off by default for this test's purposes and is turned on for this one logger.
    logger->setFlags(foundation::log::kTraceFlag);
    std::vector<std::string> entries;
    {
        host::LogCapture capture;
        // The returned object is dropped at once, which is why the release and the destructor are
        // in the list below as well.
        construct();
        for (const auto& r : capture.records())
            if (r.channel == "testing_support::TestChartable::gqclassgen" &&
                r.severity == chart::kTraceEntrySeverity)
                entries.push_back(r.message);
    }
    logger->setFlags(0);
    // The order is part of the contract: deallocateInstance is traced before the destructor it
    // leads to, just as allocateInstance comes before the constructor.
    EXPECT_EQ(entries, (std::vector<std::string>{
                           "allocateInstance", "__cdecl testing_support::TestChartable::TestChartable(void)",
                           "Setup", "CreationComplete", "deallocateInstance",
                           "__cdecl testing_support::TestChartable::~TestChartable(void)"}));
}

using Lookups = HostFixture;

TEST_F(Lookups, AnswerNullWithoutContextAlsoAfterASuccess) {
    registerTestDatatypes();
    registerTestChartableClass();
    // The successful lookups fill whatever is remembered, so the nulls below show that the current
    // context is asked for first.
    ASSERT_NE(fw::getClassPtr<TestChartable>(), nullptr);
    ASSERT_NE(fw::getClassInstance<TestChartable>(), nullptr);
    host::Context::clearCurrent();
    EXPECT_EQ(fw::getClassPtr<TestChartable>(), nullptr);
    EXPECT_EQ(fw::getClassInfo<TestChartable>(), nullptr);
    EXPECT_EQ(fw::getClassInstance<TestChartable>(), nullptr);
    // The fixture's context must be current again for its teardown.
    context().makeCurrent();
}

TEST_F(Lookups, AnswerNullWhenThePackageLacksTheClass) {
    EXPECT_EQ(fw::getClassPtr<TestChartable>(), nullptr);
    EXPECT_EQ(fw::getClassInfo<TestChartable>(), nullptr);
    EXPECT_EQ(fw::getClassInstance<TestChartable>(), nullptr);
    registerTestChartableClass();  // the empty cells fill on the next use
    EXPECT_NE(fw::getClassInstance<TestChartable>(), nullptr);
}

TEST_F(Lookups, ClassesOfOneContextAreNotSeenFromAnother) {
    registerTestChartableClass();
    host::Context other;
    other.makeCurrent();
    // The class registered for the first context does not show here; each context needs its own
    // registration.
    EXPECT_EQ(fw::getClassPtr<TestChartable>(), nullptr);
    registerTestChartableClass();
    tlox::COSClass* second = fw::getClassPtr<TestChartable>();
    ASSERT_NE(second, nullptr);
    context().makeCurrent();
    // Returning to the first context gives its own class again, not the one looked up last.
    EXPECT_NE(fw::getClassPtr<TestChartable>(), second);
}

TEST_F(Lookups, EachDefinitionMakesItsOwnInfos) {
    registerTestChartableClass();
    tlox::COSPropInfo* first = fw::getClassPtr<TestChartable>()->properties().front();
    {
        host::Context other;
        other.makeCurrent();
        registerTestChartableClass();
        EXPECT_NE(fw::getClassPtr<TestChartable>()->properties().front(), first);
        context().makeCurrent();
    }
    // The first context's info is still the same object after the second context, with its own
    // infos, has gone.
    EXPECT_EQ(fw::getClassPtr<TestChartable>()->properties().front(), first);
}

TEST_F(Lookups, DroppedContextFreesItsInfos) {
    // Infos made by the fixture or by other tests may be alive, so the counts are compared with
    // this baseline and not with zero.
    const long classInfos = host::liveClassInfos();
    const long methodInfos = host::liveMethodInfos();
    {
        host::Context other;
        other.makeCurrent();
        registerTestChartableClass();
        // Method infos are made by the definition, not by registration. Without this call the
        // check below could see no increase.
        fw::getClassPtr<TestChartable>()->ensureDefined();
        EXPECT_GT(host::liveMethodInfos(), methodInfos);
    }
    EXPECT_EQ(host::liveClassInfos(), classInfos);
    EXPECT_EQ(host::liveMethodInfos(), methodInfos);
    // The context that was current has just been destroyed, so the fixture's own takes its place.
    context().makeCurrent();
}

// Class objects that live for the process outlive every test: as the library's registrar does,
// these tests register a class once per process, so a second run in one process
// (--gtest_repeat) finds what the first one made.
class ProcessWideLookups : public ::testing::Test {
  protected:
    // With the switch off, a class is shared by the contexts of the process; the Lookups tests
    // above see one class per context.
    void SetUp() override { host::setTloxUsingVRK(false); }
    // While it lives, a failed internal check throws AssertionFailure instead of ending the
    // process.
    ThrowingAsserts asserts_;
};

TEST_F(ProcessWideLookups, ClassesAreSeenFromEveryContext) {
    host::Context first;
    first.makeCurrent();
    // The initializer of a function-local static runs once per process, and the comma expression
    // makes the registration part of it.
    [[maybe_unused]] static const bool registered = (registerTestChartableClass(), true);
    tlox::COSClass* cls = fw::getClassInstance<TestChartable>();
    ASSERT_NE(cls, nullptr);
    host::Context second;
    second.makeCurrent();
    // The second context finds the class without registering it, and gets the same object.
    EXPECT_EQ(fw::getClassPtr<TestChartable>(), cls);
    EXPECT_EQ(fw::getClassInstance<TestChartable>(), cls);
}

// A class that only the next test looks up, so that its first lookup in the process comes before
// its registration whatever ran before.
struct LookedUpEarly : fw::PlainClass<LookedUpEarly> {
    static const fw::ClassDescription& definition();
};
const fw::ClassDescription& LookedUpEarly::definition() {
    // Built on the first call and then shared, so the returned reference stays valid for the whole
    // run.
    static const auto def = fw::ClassDef<LookedUpEarly>("LookedUpEarly", &graphics::mixin::getNamespace);
    return def;
}

TEST_F(ProcessWideLookups, AFailedFirstLookupStaysNull) {
    host::Context context;
    context.makeCurrent();
    // This null is remembered for the process. That is also why the line holds on a repeated run,
    // when the class is already registered.
    EXPECT_EQ(fw::getClassInstance<LookedUpEarly>(), nullptr);
    [[maybe_unused]] static const bool registered = (fw::registerClass<LookedUpEarly>(), true);
    EXPECT_NE(fw::getClassPtr<LookedUpEarly>(), nullptr);
    // The class can be found by now, but getClassInstance keeps its first answer. In the
    // per-context case an empty answer is looked up again instead.
    EXPECT_EQ(fw::getClassInstance<LookedUpEarly>(), nullptr);
}

// A class whose package cannot be had.
struct Homeless : fw::PlainClass<Homeless> {
    static const fw::ClassDescription& definition();
};
tlox::COSPackage* noPackage() {
    return nullptr;
}
const fw::ClassDescription& Homeless::definition() {
    static const auto def = fw::ClassDef<Homeless>("Homeless", &noPackage).logger("Homeless::gqclassgen");
    return def;
}

TEST_F(Lookups, RegistrationWithoutPackageRaisesAndFreesTheInfo) {
    const long before = host::liveClassInfos();
    EXPECT_MSGID(fw::registerClass<Homeless>(), "VEXTAL:gq:NoPackage");
    // The info is made before the package is found to be missing, so the failing path has to free
    // it.
    EXPECT_EQ(host::liveClassInfos(), before);
    EXPECT_EQ(fw::getClassPtr<Homeless>(), nullptr);
}

// A mixin whose stored property names a datatype that no repository knows.
struct Untyped : fw::MixinClass<Untyped> {
    static const fw::ClassDescription& definition();
    // Starts at 1, so that an attempt to store 0 would be visible.
    std::uint8_t Flag = 1;
};
const fw::ClassDescription& Untyped::definition() {
    static const auto def =
        fw::ClassDef<Untyped>("Untyped", &graphics::mixin::getNamespace)
            .superclass(&fw::mixinSuperclassName)
            .logger("Untyped::gqclassgen")
            .property<fw::Internal<&Untyped::Flag>>("Flag", fw::type{"vextal.graphics.datatype.Unregistered"},
                                                    fw::defaultFrom{&fw::defaults::on});
    return def;
}

TEST_F(Lookups, StoredPropertyWithoutItsDatatypeFailsTheInternalCheck) {
    // Registration and construction succeed; the unknown datatype shows when the property is set
    // or its default is read.
    fw::registerClass<Untyped>();
    tlox::COSClass* cls = fw::getClassPtr<Untyped>();
    matrix::unique_array made(omConstructObjectWithClient(cls, 0, nullptr, COSGetPublicClient()));
    const tlox::COSInterfacePtr object = omGetArrayElement(made.get(), 0);
    PropInfoPtr flag = cls->findPropInfo(makeInterned("Flag"));
    // Setting it fails an internal check, and the stored byte keeps its 1.
    EXPECT_THROW(object->setProperty(COSGetPublicClient(), flag.get(), tlox::COSValue::fromByte(0)),
                 AssertionFailure);
    EXPECT_EQ(fw::castTo<Untyped>(object.get())->Flag, 1);
    // Reading the default reports the same gap by another route, as a message identifier and not
    // as a failed check.
    EXPECT_MSGID(flag->getDefaultValue(), "VEXTAL:gq:BadInitialValue");
}

TEST(ClassDeclaration, DuplicateNamesFailTheInternalCheck) {
    // A plain test has no fixture, so it needs its own guard to see failed checks as exceptions.
    ThrowingAsserts asserts;
    EXPECT_THROW(fw::ClassDef<Homeless>("Twice", &noPackage)
                     .staticMethod<&TestParented::wrap>("m")
                     .staticMethod<&TestParented::wrap>("m"),
                 AssertionFailure);
    // The constructor method takes the class name, so a method of that name counts as a duplicate
    // too.
    EXPECT_THROW(fw::ClassDef<Homeless>("Twice", &noPackage).staticMethod<&TestParented::wrap>("Twice"),
                 AssertionFailure);
    EXPECT_THROW(fw::ClassDef<Homeless>("Twice", &noPackage).event("E").event("E"), AssertionFailure);
    // Two input names for a function that takes one input: the names must match the function's
    // parameters in number.
    EXPECT_THROW(fw::ClassDef<Homeless>("Twice", &noPackage)
                     .staticMethod<&TestParented::wrap>("m", fw::inputs{"a", "b"}),
                 AssertionFailure);
}

}  // namespace
}  // namespace testing_support
