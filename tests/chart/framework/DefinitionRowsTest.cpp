// Definition rows on the test-only plot: the infos each row adds (every time its class is
// defined), their answers decoded from the definition word, the defaults of the infos and of a
// new object's storages, the simple and stub sets with their listeners, and the "_IS" info that
// saves a value only while it is manual.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "chart/framework/Instance.h"
#include "chart/framework/TypedAccessors.h"
#include "chart/framework/definitions/PropertyDefinition.h"
#include "host/gqutils/SetValueSwitches.h"
#include "host/gqutils/UDDConverter.h"
#include "host/util/UiTimerHandler.h"
#include "tests/chart/framework/TestPlotFixture.h"
#include "tests/support/MessageIdAssertions.h"

namespace testing_support {
namespace {

using tlox::COSValue;

using DefinitionRows = TestPlotFixture;

// Copies the names into plain strings, in the order the class lists its properties. The copies
// hold no link to the class or its context, so a list taken in one context can be compared with a
// list taken in another.
std::vector<std::string> propertyNames(tlox::COSClass* cls) {
    std::vector<std::string> out;
    for (const tlox::COSPropInfo* p : cls->properties()) out.push_back(p->getName().str());
    return out;
}

// The names from "LimitMode" on: the rows that the definition rows add.
std::vector<std::string> definitionNames(tlox::COSClass* cls) {
    // The vector needs a name of its own, because both iterators of the returned range must come
    // from the same container. If "LimitMode" is absent, find answers end and the result is empty,
    // so a missing row shows up as a failed comparison.
    std::vector<std::string> all = propertyNames(cls);
    return {std::find(all.begin(), all.end(), "LimitMode"), all.end()};
}

// Compares the whole list, so a missing, extra or swapped info from "LimitMode" on fails. Four
// rows add three infos each and the Normals row adds four, which makes 4 * 3 + 4 = 16 names.
TEST_F(DefinitionRows, EachRowAddsItsInfosInOrderWithCustomSetOnAllButTheMode) {
    const std::vector<std::string> expected = {"LimitMode",   "Limit_I",    "Limit",       "BrushMode",
                                               "Brush_I",     "Brush",      "MappingMode", "Mapping_I",
                                               "Mapping",     "SmoothMode", "Smooth_I",    "Smooth",
                                               "NormalsMode", "Normals_I",  "Normals_IS",  "Normals"};
    EXPECT_EQ(definitionNames(cls), expected);
    // The mode info hands the host the definition word, the others the word 0.
    for (const std::string& name : expected) {
        // The name's ending sorts the infos into two groups with opposite answers: a mode info has
        // no custom set but a word other than 0, the others have a custom set and the word 0.
        const bool mode = name.ends_with("Mode");
        EXPECT_EQ(cls->isCustomSetOn(tlox::internal::makeInterned(name)), !mode) << name;
        EXPECT_EQ(info(name.c_str())->getAttributeWord() != 0, mode) << name;
    }
    EXPECT_STREQ(info("Normals_IS")->getDescription(), "NormalsSerializable PropInfo");
    EXPECT_STREQ(info("LimitMode")->getDescription(), "LimitMode PropInfo");
    EXPECT_EQ(info("LimitMode")->getAttributeWord(), 0x0880u);
    EXPECT_EQ(info("BrushMode")->getAttributeWord(), 0x8C81u);
}

// The answers of the definition words 0x0880, 0x8C81 and 0x0900 (manual save), row by row.
TEST_F(DefinitionRows, AnswersFollowTheDefinitionWordAndTheFlags) {
    // The rows below fill this struct by position, so a new or moved field shifts the meaning of
    // each later column. The two int columns are the member get and set access.
    struct Answers {
        const char* name;
        bool visible, dependent, transient, copy, reset, listenerGet, listenerSet, external;
        int get, set;
    };
    // Infos of one row can answer differently. Normals_I is transient while Normals_IS is not, so
    // a save goes through Normals_IS, the one entry here with access other than 0, namely 1 for
    // get and 2 for set. Between rows the word decides: Limit may be copied and is not transient,
    // Brush is the reverse.
    const Answers cases[] = {
        {"Limit", false, true, false, true, false, false, true, true, 0, 0},
        {"Limit_I", false, false, false, true, true, false, false, false, 0, 0},
        {"LimitMode", false, false, false, true, true, false, false, true, 0, 0},
        {"Brush", false, true, true, false, false, false, true, true, 0, 0},
        {"Brush_I", false, false, true, false, true, false, false, false, 0, 0},
        {"BrushMode", false, false, false, false, true, false, false, true, 0, 0},
        {"Normals", true, true, false, true, false, false, true, true, 0, 0},
        {"Normals_I", false, false, true, true, true, false, false, false, 0, 0},
        {"Normals_IS", false, false, false, false, false, false, false, false, 1, 2},
        {"NormalsMode", true, false, false, true, true, false, false, true, 0, 0},
    };
    for (const Answers& c : cases) {
        const tlox::COSPropInfo* p = info(c.name);
        EXPECT_EQ(p->isVisible(), c.visible) << c.name;
        EXPECT_EQ(p->isDependent(), c.dependent) << c.name;
        EXPECT_EQ(p->isTransient(), c.transient) << c.name;
        EXPECT_EQ(p->isCopyAllowed(), c.copy) << c.name;
        EXPECT_EQ(p->isResetAllowed(), c.reset) << c.name;
        EXPECT_EQ(p->isListenerGetAllowed(), c.listenerGet) << c.name;
        EXPECT_EQ(p->isListenerSetAllowed(), c.listenerSet) << c.name;
        EXPECT_EQ(p->isExternal(), c.external) << c.name;
        EXPECT_EQ(p->getMemberGetAccess(), c.get) << c.name;
        EXPECT_EQ(p->getMemberSetAccess(), c.set) << c.name;
        // These answers are the same for each entry, so they have no column in the table.
        EXPECT_TRUE(p->isInspectAllowed() && p->isDefaultAllowed()) << c.name;
        EXPECT_FALSE(p->isAbortSet()) << c.name;
        EXPECT_FALSE(p->canContainInterfaces()) << c.name;
    }
    EXPECT_TRUE(info("LimitMode")->isNeverAmbiguous());
    // The infos exist before the switch is turned, so the answer has to be read from the host at
    // the time of the question. The switch belongs to the host, not to the fixture's object, and
    // is therefore turned back at the end.
    host::setAbortSet(true);
    EXPECT_TRUE(info("Mapping")->isAbortSet());  // the simple kind follows the host's switch
    EXPECT_FALSE(info("Limit")->isAbortSet());   // the stub kind never aborts
    host::setAbortSet(false);
}

TEST_F(DefinitionRows, DefaultsAndTheStoragesOfANewObject) {
    EXPECT_EQ(info("Limit")->getDefaultValue().asDouble(), 25000.0);
    // The "_I" info shares the default of its public info, here 25000.
    EXPECT_EQ(info("Limit_I")->getDefaultValue(), info("Limit")->getDefaultValue());
    const auto* brush = info("Brush")->getDefaultValue().as<gd::NumericMatrix>();
    // An ASSERT, since the next line dereferences the pointer. The default matrix is empty: it has
    // 0 rows.
    ASSERT_NE(brush, nullptr);
    EXPECT_EQ(zqGetM(brush->getPtr()), 0u);
    // A fixed default is the user default function of the public and "_I" infos, and where the
    // storage of a new object starts.
    EXPECT_EQ(*info("Mapping")->getUserOrFactoryDefault().as<gd::CDataMapping>(), gd::CDataMapping::direct);
    EXPECT_EQ(*info("Mapping_I")->getUserOrFactoryDefault().as<gd::CDataMapping>(), gd::CDataMapping::direct);
    // The two default questions differ for this row: the user or factory default is direct, while
    // the plain default value stays scaled. A new object's storage follows the first one.
    EXPECT_EQ(*info("Mapping")->getDefaultValue().as<gd::CDataMapping>(), gd::CDataMapping::scaled);
    EXPECT_EQ(*info("MappingMode")->getUserOrFactoryDefault().as<std::uint8_t>(), 0);

    const TestPlot& o = lib();
    EXPECT_EQ(o.Limit.value, 25000.0);
    EXPECT_EQ(o.Mapping.value, gd::CDataMapping::direct);
    EXPECT_TRUE(o.Smooth.value);
    // Mode 0 is automatic and 1 is manual, so a sum of 0 over the five storages says that a new
    // object starts with no manual value.
    EXPECT_EQ(o.Limit.mode + o.Brush.mode + o.Mapping.mode + o.Smooth.mode + o.Normals.mode, 0);

    // An object made where the class has no provider takes the rows' own defaults.
    host::Context other;
    // Must come before the allocation, because the thunk works against the current context and the
    // test class was not registered in this one.
    other.makeCurrent();
    // The thunk hands back a raw pointer that no handle owns, so it is given back through the
    // matching deallocateThunk while the same context is still current.
    void* bare = chart::framework::allocateThunk<TestPlot>(nullptr);
    EXPECT_EQ(static_cast<TestPlot*>(bare)->Limit.value, 25000.0);
    EXPECT_TRUE(static_cast<TestPlot*>(bare)->Smooth.value);
    chart::framework::deallocateThunk<TestPlot>(bare);
    // The fixture's context becomes current again before `other` is destroyed at the end of the
    // test.
    context().makeCurrent();
}

// Defines the class a second time in a fresh context and compares the complete property lists. A
// row that added its infos only on the first definition would leave the second list shorter.
TEST_F(DefinitionRows, EveryDefinitionAddsAllRowsAndEachContextKeepsItsOwnProvider) {
    const std::vector<std::string> first = propertyNames(cls);
    {
        host::Context other;
        other.makeCurrent();
        // The fixture's context already has a provider for this same definition, so null here
        // shows that the lookup depends on the current context. Registration then fills it in.
        EXPECT_EQ(gqutils::classInfoProvider(TestPlot::definition(), nullptr), nullptr);
        registerTestPlotClasses();
        EXPECT_EQ(propertyNames(chart::framework::getClassPtr<TestPlot>()), first);
        EXPECT_NE(gqutils::classInfoProvider(TestPlot::definition(), nullptr), nullptr);
    }  // the dropped context frees its provider (the leak check sees it)
    context().makeCurrent();
    // Destroying the other context must leave this context's provider in place.
    EXPECT_NE(gqutils::classInfoProvider(TestPlot::definition(), nullptr), nullptr);
}

// Follows one value through both states. A class client's set through "Mapping_I" leaves the mode
// at 0, a public set of Limit turns its mode to 1, and setting "LimitMode" back to 0 sends one
// notice.
TEST_F(DefinitionRows, PublicSetsMakeTheModeManualAndTheModeNotifiesOnlyLeavingManual) {
    // The value needs a named variable, because fromPointer takes its address.
    const auto direct = gd::CDataMapping::direct;
    set("Mapping_I", COSValue::fromPointer(&direct), classClient());
    EXPECT_EQ(lib().Mapping.mode, 0);
    chart::framework::setPair<TestPlot, "Limit", "Limit_I">(lib(), 7.0, gd::PublicClient);
    EXPECT_EQ(lib().Limit.value, 7.0);
    EXPECT_EQ(lib().Limit.mode, 1);
    const double read = chart::framework::readDouble<TestPlot, "Limit">(lib());
    EXPECT_EQ(read, 7.0);
    // Drops the notices of the earlier sets, so that the list below holds only what the mode
    // change sends.
    host::sceneNotices().clear();
    const std::uint8_t automatic = 0;
    set("LimitMode", COSValue::fromPointer(&automatic));
    EXPECT_EQ(notices(), std::vector<std::string>{"LimitMode:FT"});
    EXPECT_EQ(lib().Limit.mode, 0);
}

// Runs each switch setting with an equal and with a changed value. The storage starts at scaled,
// so sameValue sets scaled again and the other case sets direct.
TEST_F(DefinitionRows, SimpleSetsFollowTheHostSwitchesAndTheWordsNotice) {
    struct Case {
        bool oldBehaviour, abortSet, sameValue;
        bool notified;
        int timerHandlers;
    };
    // With abort set on, one timer handler is made even when the equal value is dropped; the other
    // settings make none. Example: {false, true, true} gives no notice but a count of 1.
    const Case cases[] = {
        {true, false, true, false, 0}, {true, false, false, true, 0},   // old: only a change
        {false, true, true, false, 1}, {false, true, false, true, 1},   // abort set: equal dropped
        {false, false, true, true, 0}, {false, false, false, true, 0},  // else: always
    };
    for (const Case& c : cases) {
        host::setUseOldSimplePropInfoSetValueBehavior(c.oldBehaviour);
        host::setAbortSet(c.abortSet);
        // Written straight into the storage, so preparing a case runs no set and sends no notice
        // of its own.
        lib().Mapping.value = gd::CDataMapping::scaled;
        const auto value = c.sameValue ? gd::CDataMapping::scaled : gd::CDataMapping::direct;
        host::sceneNotices().clear();
        host::resetTimerHandlerCount();
        set("Mapping_I", COSValue::fromPointer(&value), classClient());
        // 0x0804: the first flag is on, the second too (no 0x1).
        EXPECT_EQ(notices(),
                  c.notified ? std::vector<std::string>{"Mapping_I:TT"} : std::vector<std::string>{})
            << c.oldBehaviour << c.abortSet << c.sameValue;
        EXPECT_EQ(host::timerHandlersMade(), c.timerHandlers);
        EXPECT_EQ(lib().Mapping.value, value);
    }
    // The last case leaves its switch values behind, so the Smooth set starts from the reset ones.
    host::resetSetValueSwitches();
    host::sceneNotices().clear();
    set("Smooth", COSValue::fromByte(0));
    EXPECT_FALSE(lib().Smooth.value);
    // One notice in all, under the public name: neither "Smooth_I" nor "SmoothMode" adds another.
    EXPECT_EQ(notices(), std::vector<std::string>{"Smooth:FT"});
}

// Keeps only a reference to the vector, so the test's vector must outlive the listener. With an
// object handle given, the listener also deletes that object from inside the call.
struct CountingListener final : gqutils::ValueListener<double> {
    std::vector<double>& seen;
    tlox::COSInterfacePtr deleteOnCall;
    CountingListener(std::vector<double>& seen, tlox::COSInterfacePtr del = {})
        : seen(seen), deleteOnCall(std::move(del)) {}
    void valueChanged(const double* value) override {
        // Recorded before the deletion, so the call that ends the walk is still counted.
        seen.push_back(*value);
        if (deleteOnCall) deleteOnCall->deleteObject(nullptr);
    }
};

TEST_F(DefinitionRows, StubSetsRunTheSetterTellTheListenersAndNotify) {
    std::vector<double> seen;
    // Added with key 2 first and key 1 second. Both append to the same vector, so a single set
    // yields two entries.
    lib().Limit.addListener(2, std::make_shared<CountingListener>(seen));
    lib().Limit.addListener(1, std::make_shared<CountingListener>(seen));
    set("Limit_I", COSValue::fromDouble(3.0), classClient());
    EXPECT_EQ(seen, (std::vector<double>{3.0, 3.0}));
    EXPECT_EQ(notices(), std::vector<std::string>{"Limit_I:FT"});

    // A refused value stores nothing and tells nobody.
    host::sceneNotices().clear();
    // The setter throws before the value is stored, so the 3.0 of the set above remains.
    EXPECT_THROW(set("Limit", COSValue::fromDouble(0.0)), std::invalid_argument);
    EXPECT_EQ(lib().Limit.value, 3.0);
    EXPECT_TRUE(notices().empty());

    // A listener that deletes the object ends the walk and the notice.
    seen.clear();
    // Key 0 is added last yet called first: `seen` ends with a single 5.0, so the walk goes by key
    // and not by the order of adding.
    lib().Limit.addListener(0, std::make_shared<CountingListener>(seen, plot));
    const tlox::COSInterfacePtr keep = plot;
    set("Limit_I", COSValue::fromDouble(5.0), classClient());
    EXPECT_EQ(seen, std::vector<double>{5.0});
    EXPECT_TRUE(notices().empty());
}

// Goes through save and load in both modes. Saving in automatic mode gives the default, in manual
// mode the stored normals; loading replaces the value but leaves the mode and the setter's count
// alone.
TEST_F(DefinitionRows, TheSavedValueIsTheStoredOneOnlyWhileManualAndALoadCallsNoSetter) {
    // Twelve values fill the 2 x 2 x 3 array made below.
    const std::array<double, 12> planes{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    matrix::unique_array a(
        zqCreateNumericArray(3, std::array<std::size_t, 3>{2, 2, 3}.data(), zqDOUBLE_CLASS, zqREAL));
    std::copy(planes.begin(), planes.end(), zqGetPr(a.get()));
    const gd::SurfaceVertexNormals normals(a.get());

    tlox::COSPropInfo* saved = info("Normals_IS");
    EXPECT_EQ(saved->getValue(plot.get()), info("Normals_I")->getDefaultValue());  // auto: the default

    set("Normals", COSValue::fromPointer(&normals));
    EXPECT_EQ(lib().Normals.mode, 1);
    // Read after the public set, so only a setter call made by the load could change the count.
    const int setsBefore = lib().normalsSets;
    const COSValue out = saved->getValue(plot.get());
    EXPECT_EQ(*out.as<gd::SurfaceVertexNormals>(), normals);
    // A value obtained from getValue goes back to the same info with the same object.
    saved->releaseValue(plot.get(), out);

    // Set directly in the storage to return to automatic without going through a set.
    lib().Normals.mode = 0;
    const gd::SurfaceVertexNormals none;
    set("Normals_IS", COSValue::fromPointer(&none), classClient());  // a load
    EXPECT_EQ(lib().normalsSets, setsBefore);
    EXPECT_EQ(lib().Normals.value.getPtr(), nullptr);
    EXPECT_EQ(lib().Normals.mode, 0);

    // Converted values are freed: the one a save hands out by its release, a load's at once.
    host::setUDDConversionsCopy(true);
    set("Normals", COSValue::fromPointer(&normals));
    const COSValue converted = saved->getValue(plot.get());
    // With copying conversions the saved value has another address than the storage but equal
    // content.
    EXPECT_NE(converted, COSValue::fromPointer(&lib().Normals.value));
    EXPECT_EQ(*converted.as<gd::SurfaceVertexNormals>(), normals);
    saved->releaseValue(plot.get(), converted);
    set("Normals_IS", COSValue::fromPointer(&none), classClient());
    EXPECT_TRUE(gd::ArrayBase::isEmpty(lib().Normals.value.getPtr()));
    // The switch is host-wide, so it is turned off again for later tests.
    host::setUDDConversionsCopy(false);
}

}  // namespace
}  // namespace testing_support
