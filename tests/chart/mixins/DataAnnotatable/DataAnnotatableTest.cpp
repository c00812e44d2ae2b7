// The mixin DataAnnotatable as the host sees it: its class definition, method infos and their
// count and output rules, its event, constructor, hooks and traces, its template properties and
// typed accessors, the cast and the registration.
#include <gtest/gtest.h>

#include "chart/chartutil/RegisterGeneratedTLOXClasses.h"
#include "chart/mixins/ChartableMixin2D.h"
#include "host/foundation/log/DiagnosticLogger.h"
#include "host/gqutils/Mixin.h"
#include "host/util/GraphicsState.h"
#include "tests/chart/mixins/DataAnnotatable/DataAnnotatableFixture.h"
#include "tests/support/ClassInfoAssertions.h"

namespace testing_support {
namespace {

// The signature test expects this text as the description of the rows marked `placeholder`; the
// remaining rows must carry their own method name instead.
constexpr const char* kPlaceholder = "The contents of the comment field should go here.";
// Both the lookup of the logger and the filter on captured records use this channel name, so a
// mismatch would leave the trace test with no entries to compare.
constexpr const char* kLogger = "graphics::chart::interaction::DataAnnotatable::gqclassgen";
// Start of the trace text for the `void` member functions. The constructor, destructor and
// `COSInfo` entries have a different return type or scope, so the trace test spells them out
// whole.
const std::string kPrefix = "void __cdecl graphics::chart::interaction::DataAnnotatable::";

// Lists the recorded hook names in call order. The record is shared by the host rather than kept
// per object, so a test clears `host::mixinHookCalls()` before the calls it wants to see.
std::vector<std::string> hooks() {
    std::vector<std::string> out;
    for (const auto& h : host::mixinHookCalls().items()) out.push_back(h.hook);
    return out;
}

using DataAnnotatableClass = DataAnnotatableFixture;

// Checks the class definition by position: the two properties in declaration order, one
// superclass, one event, and the constructor as the last method. Adding a member or reordering the
// properties means updating the expectations here.
TEST_F(DataAnnotatableClass, DeclaresMixinSuperclassTwoObjectPropertiesMethodsEventAndConstructor) {
    tlox::COSClass* cls = annotatableClass;
    EXPECT_EQ(cls->getName().str(), "vextal.graphics.chart.interaction.DataAnnotatable");
    ASSERT_EQ(cls->superclasses().size(), 1u);
    EXPECT_EQ(cls->superclasses()[0].name.str(), "vextal.graphics.mixin.Mixin");
    EXPECT_TRUE(cls->superclasses()[0].first);
    EXPECT_TRUE(cls->superclasses()[0].inherit);

    struct Prop {
        const char* name;
        std::uint32_t word;
    };
    // The attribute words are compared whole, so a change to a single attribute fails. The two
    // differ by 0x820: 0xA24 - 0x204 = 0x820, and both share the bits of 0x204.
    const std::vector<Prop> props = {{"DataTipTemplate", 0xA24}, {"DataTipTemplate_IS", 0x204}};
    // A fatal check, because the loop below indexes the class's properties by the positions in
    // `props`.
    ASSERT_EQ(cls->properties().size(), props.size());
    for (std::size_t k = 0; k < props.size(); ++k) {
        tlox::COSPropInfo* p = cls->properties()[k];
        EXPECT_EQ(p->getName().str(), props[k].name);
        EXPECT_EQ(p->getDataType().name().str(), "handle");
        EXPECT_EQ(p->getMemberGetAccess(), 0);
        EXPECT_EQ(p->getMemberSetAccess(), 1);
        EXPECT_EQ(p->getAttributeWord(), props[k].word);
        EXPECT_EQ(std::string(p->getDescription()), std::string(props[k].name) + " PropInfo");
        EXPECT_FALSE(p->canContainInterfaces());
        EXPECT_TRUE(cls->isCustomSetOn(p->getName()));
    }

    ASSERT_EQ(cls->events().size(), 1u);
    const tlox::COSEventInfo* e = cls->events()[0];
    EXPECT_EQ(e->getName().str(), "DataChanged");
    EXPECT_STREQ(e->getDescription(), "description");
    EXPECT_STREQ(e->getDetailedDescription(), "detailed description");
    // The event refers to its data class by the bare name, without a package, and the comparison
    // is between interned names.
    EXPECT_EQ(e->getEventDataClass(), makeInterned("AnnotationData"));
    EXPECT_EQ(e->getSendAccess(), 0);
    EXPECT_EQ(e->getListenAccess(), 0);

    // The constructor follows the 23 rows of the method table, which is why the signature test
    // expects `rows.size() + 1` methods.
    tlox::COSMethodInfo* ctor = cls->methods().back();
    EXPECT_EQ(ctor->getName().str(), "DataAnnotatable");
    EXPECT_EQ(ctor->getMemberAccess(), 0);
    ASSERT_EQ(ctor->getSignature()->inputs().size(), 1u);
    EXPECT_EQ(ctor->getSignature()->inputs()[0].type.str(), "any");
    // The one declared input stands for a variable number of arguments, so the constructor's
    // signature has no separate entry for further ones.
    EXPECT_TRUE(ctor->getSignature()->hasVariableInputs());
    ASSERT_EQ(ctor->getSignature()->outputs().size(), 1u);
    EXPECT_EQ(ctor->getSignature()->outputs()[0], cls->getName());

    expectGeneratedClassInfo(cls->getClassInfo(), "DataAnnotatable", true, true);
}

// Compares the method table row by row with the registered infos. The nine sealed methods are
// exactly those with a `do` counterpart, so a chart class customises a query by defining the `do`
// method, not by replacing the public one.
TEST_F(DataAnnotatableClass, MethodsInTableOrderWithSignaturesAccessAndDescriptions) {
    // `inputs` leaves out the object itself but includes the optional ones. For `incrementIndex`,
    // 3 inputs with 1 optional give a signature of 4 inputs, and a call may pass 3 or 4 arrays. In
    // this table `access` is 1 for the `do` methods and `sendDataChangedEvent`, and 0 for the
    // others.
    struct Row {
        const char* name;
        int inputs, optional, outputs, access;
        bool sealed, placeholder;
    };
    const std::vector<Row> rows = {
        {"getAnnotationTarget", 0, 0, 1, 0, false, true},
        {"createDefaultDataTipRows", 0, 0, 1, 0, false, true},
        {"getAllValidValueSources", 0, 0, 1, 0, false, true},
        {"getNearestIndex", 1, 0, 1, 0, true, true},
        {"getNearestPoint", 1, 0, 1, 0, true, true},
        {"getEnclosedPoints", 1, 0, 1, 0, true, true},
        {"doGetDataDescriptors", 2, 0, 1, 1, false, true},
        {"doGetNearestIndex", 1, 0, 1, 1, false, true},
        {"doGetNearestPoint", 1, 0, 1, 1, false, true},
        {"doGetEnclosedPoints", 1, 0, 1, 1, false, true},
        {"doGetDisplayAnchorPoint", 2, 0, 1, 1, false, true},
        {"doGetReportedPosition", 2, 0, 1, 1, false, true},
        {"sendDataChangedEvent", 0, 0, 0, 1, false, true},
        {"createCoordinateData", 3, 1, 1, 0, false, false},
        {"getDataDescriptors", 2, 1, 1, 0, true, false},
        {"getInterpolatedPoint", 1, 0, 2, 0, true, false},
        {"getInterpolatedPointInDataUnits", 1, 0, 2, 0, true, false},
        {"incrementIndex", 3, 1, 2, 0, true, false},
        {"getDisplayAnchorPoint", 2, 1, 1, 0, true, false},
        {"getReportedPosition", 2, 1, 1, 0, true, false},
        {"doGetInterpolatedPoint", 1, 0, 2, 1, false, false},
        {"doGetInterpolatedPointInDataUnits", 1, 0, 2, 1, false, false},
        {"doIncrementIndex", 3, 0, 2, 1, false, false},
    };
    const auto methods = annotatableClass->methods();
    // Rows are matched to methods by index, so the sizes must agree before the loop starts; a new
    // method needs its row at the same position as in the class.
    ASSERT_EQ(methods.size(), rows.size() + 1);  // and the constructor
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const Row& r = rows[k];
        const tlox::COSMethodInfo* m = methods[k];
        SCOPED_TRACE(r.name);
        EXPECT_EQ(m->getName().str(), r.name);
        EXPECT_EQ(m->getMemberAccess(), r.access);
        EXPECT_EQ(m->isSealed(), r.sealed);
        EXPECT_FALSE(m->isVisible());
        EXPECT_FALSE(m->isStatic());
        EXPECT_STREQ(m->getDescription(), r.placeholder ? kPlaceholder : r.name);
        const tlox::COSMethodSignature* sig = m->getSignature();
        // The extra input is the object, which comes first and is the one input with a name and a
        // handle type. The check is fatal because input 0 is read next.
        ASSERT_EQ(sig->inputs().size(), static_cast<std::size_t>(r.inputs + 1));
        EXPECT_EQ(sig->inputs()[0].name.str(), "object");
        EXPECT_EQ(sig->inputs()[0].type.str(), "handle scalar");
        for (std::size_t i = 1; i < sig->inputs().size(); ++i) {
            EXPECT_TRUE(sig->inputs()[i].name.isEmpty());
            EXPECT_EQ(sig->inputs()[i].type.str(), "any");
        }
        EXPECT_EQ(sig->optionalInputCount(), r.optional);
        ASSERT_EQ(sig->outputs().size(), static_cast<std::size_t>(r.outputs));
        for (const auto& out : sig->outputs()) EXPECT_EQ(out.str(), "any");
    }
}

// The fixture has already registered the class in its own context, so a second context is needed
// to register it again with sealing switched on.
TEST_F(DataAnnotatableClass, DeclaresNoAllowedSubclassesEvenWhileSealed) {
    host::setSealGraphicsClasses(true);
    host::Context sealed;
    sealed.makeCurrent();
    graphics::chart::interaction::registerDataAnnotatableClass();
    EXPECT_TRUE(chart::framework::getClassPtr<DataAnnotatable>()->allowedSubclasses().empty());
    // Both the sealing flag and the current context outlive this body. They are put back before
    // the local context is destroyed and before the fixture's teardown runs.
    host::setSealGraphicsClasses(false);
    context().makeCurrent();
}

// The mixin's `DataChanged` event names `AnnotationData` as its data class, and the registrar
// keeps the same order as the fixture's setup: event data first, then the mixin. The size check
// protects index 30 and leaves room for later rows.
TEST(DataAnnotatableRegistration, RegistrarRegistersTheEventDataThenTheMixinAfterChartable2D) {
    const auto rows = chart::RegisterGeneratedTLOXClasses::registrations();
    ASSERT_GE(rows.size(), 31u);
    EXPECT_EQ(rows[28], &graphics::mixin::registerChartable2DClass);
    EXPECT_EQ(rows[29], &graphics::chart::eventdata::registerAnnotationDataClass);
    EXPECT_EQ(rows[30], &graphics::chart::interaction::registerDataAnnotatableClass);
}

// --- invoke rules ---

using DataAnnotatableInvoke = DataAnnotatableFixture;

// A call with a wrong number of inputs is ignored without an error: no output is set and no method
// of the chart runs. The methods are invoked through the mixin's own infos, with a chart class
// whose `do` methods all answer.
TEST_F(DataAnnotatableInvoke, ActsOnlyOnTheRowsCountsAndSetsNoOutputOtherwise) {
    const tlox::COSInterfacePtr chart = make(answeringChartClass());
    const Owned obj = self(chart);
    const Owned index = scalar(3);
    const Owned position = pair(4, 5);
    const Owned up(zqCreateString("up"));
    struct Case {
        const char* method;
        std::vector<zqArray*> inputs;
        bool acts;
    };
    zqArray* o = obj.get();
    // The accepted range runs from the object plus the required inputs to the object plus all
    // inputs. `getDataDescriptors` has 2 inputs, 1 optional, so 2 or 3 arrays act while 1 or 4 do
    // not. `doIncrementIndex` has 3 inputs and none optional, so the 3 arrays given here fall one
    // short of the 4 it needs.
    const std::vector<Case> cases = {
        {"getDataDescriptors", {o, index.get()}, true},
        {"getDataDescriptors", {o, index.get(), index.get()}, true},
        {"getDataDescriptors", {o, index.get(), index.get(), index.get()}, false},
        {"getDataDescriptors", {o}, false},
        {"getNearestIndex", {o, index.get()}, true},
        {"getNearestIndex", {o, index.get(), index.get()}, false},
        {"getInterpolatedPoint", {o, position.get()}, true},
        {"getInterpolatedPoint", {o}, false},
        {"incrementIndex", {o, index.get(), up.get()}, true},
        {"incrementIndex", {o, index.get(), up.get(), index.get()}, true},
        {"incrementIndex", {o, index.get()}, false},
        {"doIncrementIndex", {o, index.get(), up.get()}, false},
        {"getAnnotationTarget", {o, index.get()}, false},
        {"sendDataChangedEvent", {o, index.get()}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " with " + std::to_string(c.inputs.size()));
        // `calls` accumulates over the whole test, so it is emptied to keep an earlier accepted
        // case from hiding whether a rejected one reached the chart.
        calls.clear();
        const Outputs out = invoke(annotatableClass, c.method, 1, c.inputs);
        EXPECT_EQ(out.values[0] != nullptr, c.acts);
        if (!c.acts) {
            // The chart's `do` methods record themselves, so an empty list shows that the count
            // was refused before the chart was asked, not merely that its answer was dropped.
            EXPECT_TRUE(calls.empty());
        }
    }
}

// The object is checked before the count. `getNearestIndex` with just the empty object has too few
// inputs and would be ignored if the object were valid, yet it raises; `doIncrementIndex` raises
// although both counts tried here are wrong for it.
TEST_F(DataAnnotatableInvoke, EmptyObjectInputRaisesInvalidObjectHandleWhateverTheCount) {
    const Owned empty(zqCreateDoubleMatrix(0, 0, zqREAL));
    const Owned index = scalar(1);
    for (const char* method :
         {"getNearestIndex", "getDataDescriptors", "sendDataChangedEvent", "doIncrementIndex"})
        for (const std::vector<zqArray*>& inputs :
             {std::vector<zqArray*>{empty.get()}, std::vector<zqArray*>{empty.get(), index.get()}}) {
            SCOPED_TRACE(method);
            EXPECT_MSGID(invoke(annotatableClass, method, 1, inputs), "VEXTAL:gq:InvalidObjectHandle");
        }
}

// The output count is passed by reference and written back. Asking for 0 still yields one value
// and turns the count into 1, whereas asking for 2 from a method with one result leaves both slots
// null. The 14 is the answer of the chart's `doGetNearestIndex`.
TEST_F(DataAnnotatableInvoke, SingleResultIsOutputOneForZeroOrOneAskedAndNotReturnedForMore) {
    const tlox::COSInterfacePtr chart = make(answeringChartClass());
    const Owned obj = self(chart);
    const Owned index = scalar(2);
    const Outputs none = invoke(annotatableClass, "getNearestIndex", 0, {obj.get(), index.get()});
    EXPECT_EQ(none.count, 1);
    EXPECT_EQ(none.at(0), "1x1 double:14");
    EXPECT_EQ(invoke(annotatableClass, "getNearestIndex", 1, {obj.get(), index.get()}).at(0),
              "1x1 double:14");
    const Outputs two = invoke(annotatableClass, "getNearestIndex", 2, {obj.get(), index.get()});
    EXPECT_EQ(two.values[0], nullptr);
    EXPECT_EQ(two.values[1], nullptr);
}

// The chart class defines no methods, so the mixin's own defaults run. Each case passes the full
// number of inputs, for example 4 arrays for `doIncrementIndex`, since a wrong count would return
// quietly and never reach the default.
TEST_F(DataAnnotatableInvoke, DoMethodDefaultsRaiseMethodNotImplementedNamingThemselves) {
    const tlox::COSInterfacePtr chart = make(chartClass({}));
    const Owned obj = self(chart);
    const Owned index = scalar(1);
    const Owned up(zqCreateString("up"));
    struct Case {
        const char* method;
        std::vector<zqArray*> inputs;
    };
    zqArray* o = obj.get();
    zqArray* i = index.get();
    for (const Case& c : std::vector<Case>{{"doGetDataDescriptors", {o, i, i}},
                                           {"doGetNearestIndex", {o, i}},
                                           {"doGetNearestPoint", {o, i}},
                                           {"doGetEnclosedPoints", {o, i}},
                                           {"doGetDisplayAnchorPoint", {o, i, i}},
                                           {"doGetReportedPosition", {o, i, i}},
                                           {"doGetInterpolatedPoint", {o, i}},
                                           {"doGetInterpolatedPointInDataUnits", {o, i}},
                                           {"doIncrementIndex", {o, i, up.get(), i}}}) {
        SCOPED_TRACE(c.method);
        // The exception is caught by hand because its message argument is checked as well as its
        // identifier: all nine defaults share one identifier, and the argument tells them apart.
        try {
            invoke(annotatableClass, c.method, 1, c.inputs);
            ADD_FAILURE() << "no error";
        } catch (const foundation::core::except::IMsgIDException& e) {
            EXPECT_EQ(std::string(e.identifier()),
                      "VEXTAL:specgraph:chartMixin:DataAnnotatable:MethodNotImplemented");
            ASSERT_EQ(e.message().args().size(), 1u);
            EXPECT_EQ(std::get<std::string>(e.message().args()[0]), c.method);
        }
    }
}

// --- construction, hooks and traces ---

using DataAnnotatableLife = DataAnnotatableFixture;

// Follows one object from allocation to destruction through the trace log. Tracing is switched on
// before the object is made, so that the allocation and constructor entries are included.
TEST_F(DataAnnotatableLife, ConstructionTracesAndSetupMakesAnImplementation) {
    foundation::log::diagnostic_logger* logger = foundation::log::findLogger(kLogger);
    ASSERT_NE(logger, nullptr);
    logger->setFlags(foundation::log::kTraceFlag);
    std::vector<std::string> entries;
    {
        host::LogCapture capture;
        tlox::COSInterfacePtr chart = make(chartClass({}));
        EXPECT_NE(lib(chart).getOrCreateDataAnnotatableImpl(), nullptr);
        // Two references keep the object alive, one in the fixture's list and one in `chart`. Both
        // must go while the capture is still open, or the deallocation and destructor entries
        // would be missing.
        objects.clear();
        chart.reset();
        for (const auto& r : capture.records())
            if (r.channel == kLogger && r.severity == chart::kTraceEntrySeverity)
                entries.push_back(r.message);
    }
    // The logger outlives the test, so its flags are cleared to keep tracing out of later tests.
    logger->setFlags(0);
    // Entries are written on entering a function, which is why `deallocateInstance` precedes the
    // destructor it leads to, just as `allocateInstance` precedes the constructor.
    EXPECT_EQ(entries,
              (std::vector<std::string>{
                  "void *__cdecl graphics::chart::interaction::DataAnnotatable::COSInfo::allocateInstance("
                  "class tlox::COSInterface *)",
                  "__cdecl graphics::chart::interaction::DataAnnotatable::DataAnnotatable(void)",
                  kPrefix + "Setup(class tlox::COSInterfacePtr)",
                  kPrefix + "CreationComplete(class tlox::COSInterfacePtr)",
                  "void __cdecl graphics::chart::interaction::DataAnnotatable::COSInfo::deallocateInstance("
                  "class tlox::COSInterface *,void *)",
                  "__cdecl graphics::chart::interaction::DataAnnotatable::~DataAnnotatable(void)"}));
}

// For a deleted or invalid object, three of the four hooks in the loop stop short of the mixin
// base, while `Setup` is still forwarded. In all three states the implementation is a different
// one after the calls.
TEST_F(DataAnnotatableLife, HooksReachTheMixinOnlyForALiveValidObjectButSetupAlwaysDoes) {
    const tlox::COSInterfacePtr chart = make(chartClass({}));
    auto* host = static_cast<tlox::COSObject*>(chart.get());
    // Taken while the object is live. The cast behind `lib` answers null for a deleted object, so
    // calling it inside the loop would dereference null in the second case.
    DataAnnotatable& d = lib(chart);
    struct Case {
        const char* state;
        bool deleted, valid, forwards;
    };
    for (const Case& c : {Case{"live", false, true, true}, Case{"deleted", true, true, false},
                          Case{"invalid", false, false, false}}) {
        SCOPED_TRACE(c.state);
        // The second flag means invalid, hence the negation: live gives (false, false), deleted
        // gives (true, false) and invalid gives (false, true).
        host->setStateFlags(c.deleted, !c.valid);
        host::mixinHookCalls().clear();
        const auto before = d.getOrCreateDataAnnotatableImpl();
        d.ApplyingDefaults(chart);
        d.DefaultsApplied(chart, true);
        d.CreationComplete(chart);
        d.Setup(chart);
        const auto expected = c.forwards ? std::vector<std::string>{"ApplyingDefaults", "DefaultsApplied",
                                                                    "CreationComplete", "Setup"}
                                         : std::vector<std::string>{"Setup"};
        EXPECT_EQ(hooks(), expected);
        EXPECT_NE(d.getOrCreateDataAnnotatableImpl(), before);  // a fresh implementation
    }
    // The loop ends in the invalid state, so the object is made live again before `SetupFailed` is
    // tried.
    host->setStateFlags(false, false);
    host::mixinHookCalls().clear();
    d.SetupFailed(chart);
    EXPECT_EQ(hooks(), std::vector<std::string>{"SetupFailed"});
}

// Looks for a reference that a query leaves behind. The behaviour lookup and the helper class both
// have answers ready, and the helper's handled flag is false.
TEST_F(DataAnnotatableLife, ObjectIsFreedWithItsLastReferenceAfterQueriesAndHelpers) {
    helperClass([] { return zqCreateLogicalScalar(false); });
    behavior.behavior = scalar(1);
    tlox::COSInterfacePtr chart = make(answeringChartClass());
    // `make` keeps a reference in this list; dropping it leaves `chart` as the test's own holder.
    objects.clear();
    {
        // The array made by `self` refers to the object too, so the block ends its life before the
        // count is read.
        const Owned obj = self(chart);
        const Owned position = pair(1, 2);
        invoke(annotatableClass, "getNearestPoint", 1, {obj.get(), position.get()});
    }
    // The fake lookup stores the target it was given, which is a counted reference that would
    // otherwise be mistaken for a leak.
    behavior.lastTarget.reset();
    auto* host = static_cast<tlox::COSObject*>(chart.get());
    EXPECT_EQ(host->useCount(), 1);  // neither the implementation nor the helper's listener hold it
}

// --- the template properties through the host ---

using DataAnnotatableProperties = DataAnnotatableFixture;

// Two kinds of empty are involved: the returned `COSValue` does hold something, namely a 0x0
// array. The second call must give an equal value, not a newly computed one.
TEST_F(DataAnnotatableProperties, DefaultIsAnEmptyValueComputedOnce) {
    tlox::COSPropInfo* p = annotatableClass->properties()[0];
    const tlox::COSValue first = p->getDefaultValue();
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(describe(first.as<const zqArray>()), "0x0 double:");
    EXPECT_EQ(p->getDefaultValue(), first);
}

// Both properties share one stored template: a set through `DataTipTemplate_IS` is read back
// through `DataTipTemplate`.
TEST_F(DataAnnotatableProperties, SetStoresTheObjectNotifiesAndBothPropertiesShowIt) {
    const tlox::COSInterfacePtr chart = make(chartClass({}));
    const tlox::COSInterfacePtr tip = tlox::createObject(host::defineScriptClass({"demo", "Tip", {}, {}, {}}));
    tlox::COSPropInfo* shown = annotatableClass->properties()[0];
    tlox::COSPropInfo* saved = annotatableClass->properties()[1];
    // Empties the host's shared record so that the size check counts nothing but the set that
    // follows.
    host::postSetNotices().clear();
    const Owned value = self(tip);
    chart->setProperty(COSGetPublicClient(), saved, tlox::COSValue::fromPointer(value.get()));
    ASSERT_EQ(host::postSetNotices().items().size(), 1u);
    EXPECT_EQ(host::postSetNotices().items()[0].property, "DataTipTemplate_IS");
    EXPECT_FALSE(host::postSetNotices().items()[0].first);
    EXPECT_TRUE(host::postSetNotices().items()[0].second);
    EXPECT_EQ(lib(chart).getDataTipTemplateProperty(), tip);

    // A get handed back to a set stores the same object again.
    const tlox::COSValue got = chart->getProperty(COSGetPublicClient(), shown);
    chart->setProperty(COSGetPublicClient(), shown, got);
    // The value from the get is released after the set has used it; releasing it earlier would
    // hand the set a value already given back.
    shown->releaseValue(chart.get(), got);
    EXPECT_EQ(lib(chart).getDataTipTemplateProperty(), tip);

    // No post-set notice for an object that the host reports invalid.
    static_cast<tlox::COSObject*>(chart.get())->setBeingLoaded(true);
    host::postSetNotices().clear();
    chart->setProperty(COSGetPublicClient(), shown, tlox::COSValue::fromPointer(value.get()));
    EXPECT_TRUE(host::postSetNotices().items().empty());
    static_cast<tlox::COSObject*>(chart.get())->setBeingLoaded(false);
}

// Each setter is checked through the other property's getter, so the test covers both clients and
// the shared storage together: the template set through `DataTipTemplate_IS` appears in
// `DataTipTemplate`, and clearing it there empties both.
TEST_F(DataAnnotatableProperties, TypedSettersChooseTheClientAndAnEmptyValueClearsTheTemplate) {
    const tlox::COSInterfacePtr chart = make(chartClass({}));
    const tlox::COSInterfacePtr tip = tlox::createObject(host::defineScriptClass({"demo", "Tip", {}, {}, {}}));
    DataAnnotatable& d = lib(chart);
    d.setDataTipTemplate_ISProperty(tip, graphics::datatype::PrivateClient);
    EXPECT_EQ(d.getDataTipTemplateProperty(), tip);
    d.setDataTipTemplateProperty(tlox::COSInterfacePtr(), graphics::datatype::PublicClient);
    EXPECT_TRUE(d.getDataTipTemplate_ISProperty().isEmpty());
}

// `Other` does not derive from the mixin, so there is no library object to hold a template. The
// property info is called directly, because the class does not have this property to go through.
TEST_F(DataAnnotatableProperties, WithoutALibraryObjectGetIsNullAndSetDoesNothing) {
    const tlox::COSInterfacePtr other =
        tlox::createObject(host::defineScriptClass({"demo", "Other", {}, {}, {}}));
    tlox::COSPropInfo* p = annotatableClass->properties()[0];
    EXPECT_TRUE(p->getValue(other.get()).isEmpty());
    host::postSetNotices().clear();
    const Owned value = self(other);
    p->setValue(other.get(), tlox::COSValue::fromPointer(value.get()));
    EXPECT_TRUE(host::postSetNotices().items().empty());
}

// Callers must test the result for null even when they hold a valid pointer: here `chart` still
// refers to its object, yet marking it deleted is enough to make the cast fail.
TEST_F(DataAnnotatableProperties, CastAnswersNullForNoObjectADeletedOneOrAnotherClass) {
    const tlox::COSInterfacePtr chart = make(chartClass({}));
    EXPECT_NE(graphics::chart::interaction::asDataAnnotatable(chart), nullptr);
    EXPECT_EQ(graphics::chart::interaction::asDataAnnotatable(tlox::COSInterfacePtr()), nullptr);
    EXPECT_EQ(graphics::chart::interaction::asDataAnnotatable(
                  tlox::createObject(host::defineScriptClass({"demo", "Other", {}, {}, {}}))),
              nullptr);
    static_cast<tlox::COSObject*>(chart.get())->setStateFlags(true, false);
    EXPECT_EQ(graphics::chart::interaction::asDataAnnotatable(chart), nullptr);
    // Clears the deleted mark again, so that the fixture releases the object in its live state.
    static_cast<tlox::COSObject*>(chart.get())->setStateFlags(false, false);
}

}  // namespace
}  // namespace testing_support
