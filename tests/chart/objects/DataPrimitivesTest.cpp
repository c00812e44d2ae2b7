// The data primitives Data2D and Data3D: their class definitions and answers, registration and
// lookups, a new object (one object for the class and its scene parts), the hooks, the host's
// property road with its notices, the typed accessors, renaming, defaults, the cache reset, the
// constructor method, and a driver-defined subclass from construction to destruction.
#include <gtest/gtest.h>

#include <stdexcept>

#include "chart/chartutil/RegisterGeneratedTLOXClasses.h"
#include "chart/framework/props/DependentPropInfo.h"
#include "chart/framework/props/InternalPropInfo.h"
#include "chart/framework/props/ModePropInfo.h"
#include "chart/framework/props/StubPropInfo.h"
#include "chart/mixins/DataProperties/DataProperties.h"
#include "chart/mixins/SurfaceBrushable/SurfaceBrushable.h"
#include "chart/objects/DataPrimitives/Data2D.h"
#include "chart/objects/DataPrimitives/Data3D.h"
#include "chart/objects/Line/Line.h"
#include "host/gqutils/GQHandle.h"
#include "host/util/GraphicsState.h"
#include "tests/chart/mixins/DataMixinFixture.h"
#include "tests/support/ClassInfoAssertions.h"
#include "tests/support/MessageIdAssertions.h"
#include "tests/support/PropInfoAssertions.h"
#include "tests/support/SceneNotices.h"
#include "tests/support/TestDatatypes.h"

namespace testing_support {
namespace {

namespace prim = graphics::chart::primitive;
using graphics::datatype::PrivateClient;
using graphics::datatype::PublicClient;
using tlox::COSValue;
using tlox::internal::makeInterned;

// The typed tests get everything that differs between the two classes from a case struct like this
// one, and they branch on the struct's type with is_same_v. A further case would have to offer
// these same members.
struct Data2DCase {
    using Class = prim::Data2D;
    static constexpr const char* name = "Data2D";
    static void registerClass() { prim::registerData2DClass(); }
    // Prefixes from which the tests build property names, such as "X" + "DataMode". The order
    // counts, because the class's property list is compared with them channel by channel.
    static inline const std::vector<std::string> channels{"X", "Y"};
    // Compared as an ordered list, and expected just while the classes are sealed. The second
    // entry is the name that concreteSubclass() gives its class for this case.
    static inline const std::vector<std::string> allowed{"vextal.graphics.chart.primitive.DensityPlot",
                                                         "gq2test.ConcreteData2D",
                                                         "vextal.graphics.chart.ConcreteData2D"};
    // The expected answer in exact order. It is not the Data3D list cut short: that one also holds
    // XDataMode, so neither list can be derived from the other or from the channels.
    static inline const std::vector<std::string> renamable{"XData", "XDataSource", "YData", "YDataSource"};
};
struct Data3DCase {
    using Class = prim::Data3D;
    static constexpr const char* name = "Data3D";
    static void registerClass() { prim::registerData3DClass(); }
    static inline const std::vector<std::string> channels{"X", "Y", "Z"};
    static inline const std::vector<std::string> allowed{"lexoria.chart.Quillplot", "gq2test.ConcreteData3D",
                                                         "vextal.graphics.chart.ConcreteData3D"};
    static inline const std::vector<std::string> renamable{"XData",       "XDataMode", "XDataSource", "YData",
                                                           "YDataSource", "ZData",     "ZDataSource"};
};

// Adds the scene hook and notice records, a driver-defined subclass and direct calls of the hidden
// reset method to the data fixture. The base depends on Case, so inherited members need "this->"
// both here and in the tests.
template <class Case>
class DataPrimitives : public DataMixinFixture<typename Case::Class> {
  protected:
    using Class = typename Case::Class;
    void SetUp() override {
        // The base goes first, so that whatever its setup records is wiped before the test body
        // starts to count hooks and notices.
        DataMixinFixture<Class>::SetUp();
        clearSceneRecords();
    }
    void TearDown() override {
        // Reverses the order of SetUp: the records go while what the base has set up still exists.
        clearSceneRecords();
        DataMixinFixture<Class>::TearDown();
    }
    void registerClass() override { Case::registerClass(); }
    // The records belong to the host and not to the fixture, so they would carry over from test to
    // test. Tests also call this midway, to compare just the hooks that follow.
    static void clearSceneRecords() {
        host::sceneHookCalls().clear();
        host::sceneNotices().clear();
    }
    // The driver's subclass "gq2test.Concrete<Name>", with the given properties.
    tlox::COSClass* concreteSubclass(std::vector<host::ScriptPropertyDef> properties = {}) {
        // For Data2D this defines "gq2test.ConcreteData2D" with the registered class as its one
        // superclass. The superclass name is read from the class itself, so it follows the
        // registration.
        return host::defineScriptClass(
            {"gq2test", std::string("Concrete") + Case::name, {this->cls->getName().str()}, {}, {}},
            std::move(properties));
    }
    static std::vector<std::string> hooks() {
        std::vector<std::string> out;
        // Turns each recorded hook into text in call order. A false flag leaves no mark:
        // DefaultsApplied with false reads "DefaultsApplied", with true "DefaultsApplied(true)".
        for (const host::SceneHookCall& h : host::sceneHookCalls().items())
            out.push_back(h.hook + (h.value ? "(true)" : ""));
        return out;
    }
    // Runs the hidden method with the given inputs.
    void resetCaches(std::vector<zqArray*> inputs) {
        // The method has no outputs, hence the count of 0, yet it is still given an array with one
        // null slot. The inputs are borrowed, and the caller's unique_array objects go on owning
        // them.
        int nlhs = 0;
        zqArray* outputs[1] = {nullptr};
        this->cls->findMethod(makeInterned("resetDataCacheProperties"))
            ->invoke(COSGetPublicClient(), nlhs, outputs, static_cast<int>(inputs.size()), inputs.data());
    }
    static tlox::COSObject& cosObject(const tlox::COSInterfacePtr& o) {
        // An unchecked downcast that gives tests access to the state flags and to destroy(). The
        // pointer must be non-null and refer to a COSObject.
        return static_cast<tlox::COSObject&>(*o);
    }
    void setModeOn(const tlox::COSInterfacePtr& on, const char* name, std::uint8_t mode) {
        // The value word carries the address of the parameter, which lives only until this call
        // returns, so a set must take the byte before then.
        this->set(name, COSValue::fromPointer(&mode), on);
    }
};

using Cases = ::testing::Types<Data2DCase, Data3DCase>;
// Makes gtest label the instantiations by class name instead of by index, so a failure reads
// DataPrimitives/Data2D and not DataPrimitives/0.
struct CaseNames {
    template <class Case>
    static std::string GetName(int) {
        return Case::name;
    }
};
TYPED_TEST_SUITE(DataPrimitives, Cases, CaseNames);

// --- the class ---

TYPED_TEST(DataPrimitives, DefinesSevenRowsPerChannelThenTheMethodAndTheConstructor) {
    constexpr const char* A = "vextal.graphics.datatype.AnyData";
    constexpr const char* V = "vextal.graphics.datatype.VectorData";
    constexpr const char* M = "vextal.graphics.datatype.AutoManual";
    constexpr const char* S = "asciiString";
    // The enumerators are used as indexes into kindMatches below, so both must keep the same
    // order.
    enum Kind { dependent, mode, stub, internal };
    struct Row {
        const char* suffix;
        const char* datatype;
        int set;
        std::uint32_t word;
        Kind kind;
    };
    // One channel's rows in the order the class must list them. The loop below walks the property
    // list with a single running index, so moving a row here changes what is expected of the
    // class.
    const Row channelRows[] = {
        {"Data", A, 0, 0x2BC4, dependent},       {"DataMode", M, 0, 0x24C, mode},
        {"Data_I", A, 0, 0x24C, stub},           {"DataCache", V, 1, 0x3A4, stub},
        {"DataSource", S, 0, 0x2FC4, dependent}, {"DataSourceMode", M, 0, 0x24C, mode},
        {"DataSource_I", S, 0, 0x64C, internal},
    };
    const std::vector<tlox::COSPropInfo*> infos = this->cls->properties();
    // That is 14 properties for Data2D and 21 for Data3D. It has to be an ASSERT, because the loop
    // below indexes the list without a bounds check.
    ASSERT_EQ(infos.size(), 7 * TypeParam::channels.size());
    std::size_t i = 0;
    for (const std::string& channel : TypeParam::channels)
        for (const Row& r : channelRows) {
            const std::string name = channel + r.suffix;
            tlox::COSPropInfo* p = infos[i++];
            // Stops at the first name out of place. Otherwise one missing row would shift the list
            // and make the later rows fail against the wrong property.
            ASSERT_EQ(p->getName().str(), name);
            expectPropInfoCarries(p, {name.c_str(), r.datatype, 0, r.set, r.word});
            EXPECT_TRUE(this->cls->isCustomSetOn(p->getName())) << name;
            // Tries each kind in the order of Kind, but only the entry for the expected one is
            // checked. For "XDataMode" the row says mode, which is 1, so the ModePropInfo cast
            // must succeed.
            const bool kindMatches[] = {dynamic_cast<gqutils::DependentPropInfo*>(p) != nullptr,
                                        dynamic_cast<gqutils::ModePropInfo*>(p) != nullptr,
                                        dynamic_cast<gqutils::StubPropInfo*>(p) != nullptr,
                                        dynamic_cast<gqutils::InternalPropInfo*>(p) != nullptr};
            EXPECT_TRUE(kindMatches[r.kind]) << name;
        }

    EXPECT_EQ(this->cls->getName().str(), std::string("vextal.graphics.chart.primitive.") + TypeParam::name);
    // Guards the [0] below. Here and for the methods, a wrong count ends the test before an
    // element is read.
    ASSERT_EQ(this->cls->superclasses().size(), 1u);
    const tlox::COSClass::Superclass& super = this->cls->superclasses()[0];
    EXPECT_EQ(super.name.str(), graphics::primitive::kDataClass);
    EXPECT_TRUE(super.first);
    EXPECT_EQ(super.reserved, 0);
    EXPECT_TRUE(super.inherit);

    const std::vector<tlox::COSMethodInfo*> methods = this->cls->methods();
    ASSERT_EQ(methods.size(), 2u);
    EXPECT_EQ(methods[0]->getName().str(), "resetDataCacheProperties");
    EXPECT_FALSE(methods[0]->isVisible());
    EXPECT_EQ(methods[0]->getMemberAccess(), 0);
    EXPECT_STREQ(methods[0]->getDescription(), "The contents of the comment field should go here.");
    const tlox::COSMethodSignature* signature = methods[0]->getSignature();
    ASSERT_EQ(signature->inputs().size(), 1u);
    EXPECT_EQ(signature->inputs()[0].name.str(), "object");
    EXPECT_EQ(signature->inputs()[0].type.str(), "handle scalar");
    EXPECT_TRUE(signature->outputs().empty());
    EXPECT_EQ(methods[1]->getName().str(), TypeParam::name);
    EXPECT_EQ(methods[1]->getMemberAccess(), 0);
    ASSERT_EQ(methods[1]->getSignature()->outputs().size(), 1u);
    EXPECT_EQ(methods[1]->getSignature()->outputs()[0], this->cls->getName());
    EXPECT_TRUE(this->cls->events().empty());

    expectGeneratedClassInfo(this->cls->getClassInfo(), TypeParam::name, true, true);
    const chart::framework::ClassDescription& d = TypeParam::Class::definition();
    // The logger channel and both trace signatures are built on this C++ name, for example
    // "graphics::chart::primitive::Data2D::gqclassgen". The script name checked above uses dots
    // and a different root.
    const std::string qualified = std::string("graphics::chart::primitive::") + TypeParam::name;
    EXPECT_EQ(d.logger->channel(), qualified + "::gqclassgen");
    // The path ends in the class name, as in "chart/objects/Data2D", and leaves out the
    // DataPrimitives directory from which the headers are included.
    EXPECT_STREQ(d.sourcePath, (std::string("chart/objects/") + TypeParam::name).c_str());
    EXPECT_STREQ(d.traces.setup.signature,
                 ("void __cdecl " + qualified + "::Setup(class tlox::COSInterfacePtr)").c_str());
    EXPECT_STREQ(d.traces.destructor.signature,
                 ("__cdecl " + qualified + "::~" + TypeParam::name + "(void)").c_str());
}

TYPED_TEST(DataPrimitives, DeclaresItsThreeSubclassesOnlyWhileSealed) {
    // Each pass registers the class anew in its own context, with the seal flag set beforehand, so
    // the second pass cannot meet the class that the first one registered.
    for (bool sealed : {false, true}) {
        host::Context fresh;
        fresh.makeCurrent();
        host::setSealGraphicsClasses(sealed);
        TypeParam::registerClass();
        std::vector<std::string> allowed;
        for (auto n : chart::framework::getClassPtr<typename TypeParam::Class>()->allowedSubclasses())
            allowed.push_back(n.str());
        EXPECT_EQ(allowed, sealed ? TypeParam::allowed : std::vector<std::string>());
        // Put back within the pass, so that sealing does not reach the registrations of later
        // tests.
        host::setSealGraphicsClasses(false);
    }
    // The fresh contexts are gone by now, so the fixture's own must be current again before its
    // teardown runs.
    this->context().makeCurrent();
}

TEST(DataPrimitiveRegistration, RegistrarRegistersData3DThenData2DAfterSurfaceBrushable) {
    const auto rows = chart::RegisterGeneratedTLOXClasses::registrations();
    // The checks below use fixed indexes, so a changed row count must stop the test here. A row
    // inserted ahead of these moves them too, and then the indexes need to change along with the
    // count.
    ASSERT_EQ(rows.size(), 38u);
    EXPECT_EQ(rows[31], &graphics::mixin::registerDataPropertiesClass);
    EXPECT_EQ(rows[32], &prim::registerLineClass);
    EXPECT_EQ(rows[34], &graphics::chart::mixin::registerSurfaceBrushableClass);
    EXPECT_EQ(rows[35], &prim::registerData3DClass);
    EXPECT_EQ(rows[36], &prim::registerData2DClass);
}

TEST(DataPrimitiveRegistration, LookupsArePerContext) {
    ThrowingAsserts asserts;
    host::Context first;
    first.makeCurrent();
    prim::registerData3DClass();
    prim::registerData2DClass();
    // Kept as a raw pointer, to be compared with what the second context answers. It stays usable
    // because the first context lives to the end of the test.
    tlox::COSClass* inFirst = prim::lookupData2DClass();
    ASSERT_NE(inFirst, nullptr);
    EXPECT_EQ(prim::Data2D::getClassInstance(), inFirst);
    ASSERT_NE(prim::lookupData2DClassInfo(), nullptr);
    EXPECT_EQ(prim::lookupData3DClassInfo(), prim::lookupData3DClass()->getClassInfo());
    {
        host::Context second;
        second.makeCurrent();
        EXPECT_EQ(prim::lookupData2DClass(), nullptr);  // not registered here yet
        prim::registerData2DClass();
        EXPECT_NE(prim::lookupData2DClass(), nullptr);
        // The same class name yields a separate class object in each context, so a class pointer
        // must not be kept across a change of context.
        EXPECT_NE(prim::lookupData2DClass(), inFirst);
    }
    // With no current context, lookups answer null instead of raising, and so does the cast of a
    // null interface pointer below.
    host::Context::clearCurrent();
    EXPECT_EQ(prim::lookupData2DClass(), nullptr);
    EXPECT_EQ(prim::Data3D::getClassInstance(), nullptr);
    EXPECT_EQ(prim::asData2D(tlox::COSInterfacePtr()), nullptr);
}

// --- a new object ---

TYPED_TEST(DataPrimitives, NewObjectIsOneObjectWithEmptyChannels) {
    auto& o = this->lib();
    // The library object comes back as void*, so the expected address must be converted to the
    // Data base before it becomes void*. With several bases, the address of a base part can differ
    // from that of the whole object.
    EXPECT_EQ(this->object->getLibraryObject(makeInterned(graphics::primitive::kDataClass)),
              static_cast<void*>(static_cast<graphics::primitive::Data*>(&o)));
    EXPECT_EQ(gq::asSceneNode(this->object), static_cast<graphics::primitive::world::SceneNode*>(&o));
    EXPECT_EQ(::chart::data::asDataObject(this->object), &o);
    // These fields must be looked at before any getter runs, because reading XData stores an empty
    // row in XData_I. The Z field differs: it holds a 1x0 row from the start.
    EXPECT_EQ(describe(o.XData_I), "none");
    EXPECT_EQ(describe(o.YData_I), "none");
    if constexpr (std::is_same_v<TypeParam, Data3DCase>) {
        EXPECT_EQ(describe(o.ZData_I), "1x0 double:");
        EXPECT_EQ(describe(o.getZData()), "1x0 double:");
        EXPECT_EQ(o.getZDataSource(), nullptr);
        EXPECT_EQ(o.getZDataMode() + o.getZDataSourceMode(), 0);
    }
    EXPECT_EQ(describe(o.getXData()), "1x0 double:");  // the read stores the empty row
    EXPECT_EQ(describe(o.XData_I), "1x0 double:");
    EXPECT_EQ(describe(o.getYDataCache()), "1x0 double:");
    EXPECT_EQ(describe(o.YData_I), "none");  // a cache read leaves the data alone
    EXPECT_EQ(o.getXDataSource(), nullptr);
    EXPECT_EQ(o.getYDataSource(), nullptr);
    // The modes are unsigned bytes added as ints, so a sum of zero proves that each of the four is
    // zero, which means auto.
    EXPECT_EQ(o.getXDataMode() + o.getXDataSourceMode() + o.getYDataMode() + o.getYDataSourceMode(), 0);
    EXPECT_EQ(describe(o.destroyXDataImpl()), "none");
    EXPECT_EQ(describe(o.destroyYDataCacheImpl()), "none");
    EXPECT_EQ(describe(o.XData_I), "1x0 double:");  // and leave the object as it was
}

TYPED_TEST(DataPrimitives, OwnAnswers) {
    auto& o = this->lib();
    o.declareChildProperty("Parent");  // the base would answer true
    // The qualified call bypasses virtual dispatch and proves that the base does know "Parent".
    // Without it, the false answers below could simply mean that the declaration had not worked.
    EXPECT_TRUE(o.graphics::primitive::Data::isChildProperty("Parent"));
    for (const char* name : {"Parent", "XData", "", "Children"})
        EXPECT_FALSE(o.isChildProperty(name)) << name;
    // Teardown on the primitive must leave the object alone: it keeps its reference to the
    // scripting object, which is not marked deleted.
    o.Teardown(this->object);
    EXPECT_EQ(o.getCOSReference(), this->object);
    EXPECT_FALSE(this->object->isDeleted());

    ASSERT_NE(o.getPrivateClient(), nullptr);
    EXPECT_EQ(o.getPrivateClient(), chart::framework::getClassInfo<typename TypeParam::Class>()->getClient());
    host::Context::clearCurrent();
    EXPECT_EQ(o.getPrivateClient(), nullptr);  // no class info to ask
    // The context must be current again for the rest of the test and for the fixture's teardown.
    this->context().makeCurrent();

    // Data2D answers its fixed list and ignores this one. Data3D puts "Color" after its seven
    // names.
    o.setRenamableProperties({"Color"});
    std::vector<std::string> expected = TypeParam::renamable;
    if constexpr (std::is_same_v<TypeParam, Data3DCase>) expected.push_back("Color");  // only Data3D appends
    EXPECT_EQ(o.getRenamableProperties(), expected);
}

TYPED_TEST(DataPrimitives, SetupAndSetupFailedAlwaysForwardTheFollowUpsOnlyForALiveObject) {
    auto& o = this->lib();
    const tlox::COSInterfacePtr none;
    // All five hooks get a null object, yet just the first two show up in the record. The other
    // three check for a live object before they forward.
    o.Setup(none);
    o.SetupFailed(none);
    o.CreationComplete(none);
    o.ApplyingDefaults(none);
    o.DefaultsApplied(none, true);
    EXPECT_EQ(this->hooks(), (std::vector<std::string>{"Setup", "SetupFailed"}));

    // Sets one flag at a time, which shows that either alone, deleted or being deleted, is enough
    // to hold back the three follow-up hooks.
    for (const auto& [deleted, beingDeleted] : {std::pair{true, false}, std::pair{false, true}}) {
        this->clearSceneRecords();
        this->cosObject(this->object).setStateFlags(deleted, beingDeleted);
        o.CreationComplete(this->object);
        o.ApplyingDefaults(this->object);
        o.DefaultsApplied(this->object, false);
        EXPECT_TRUE(this->hooks().empty());
    }
    // Clearing both flags brings the forwarding back on the same object, so the silence above came
    // from the flags and nothing lasting. It also leaves a live object for teardown.
    this->cosObject(this->object).setStateFlags(false, false);
    this->clearSceneRecords();
    o.CreationComplete(this->object);
    o.ApplyingDefaults(this->object);
    o.DefaultsApplied(this->object, true);
    EXPECT_EQ(this->hooks(),
              (std::vector<std::string>{"CreationComplete", "ApplyingDefaults", "DefaultsApplied(true)"}));
}

// --- the property road ---

// A host set of the public data: web check, the store through the channel routines, the
// value notice, then the mode switch with its own check; caches and modes notice (false, true),
// a switch to manual and the sources never.
TYPED_TEST(DataPrimitives, HostSetsReachTheChannelAndNotifyTheSceneNode) {
    const tlox::COSInterfacePtr chart = this->construct(this->concreteSubclass());
    auto& o = this->lib(chart);
    // Construction leaves records of its own, so they are dropped to make the lists below start
    // with the YData set.
    this->clearRecords();
    const AnyData y = doubles(1, 3, {10, 20, 30});
    this->set("YData", COSValue::fromPointer(&y), chart);
    EXPECT_EQ(host::webPropertySetChecks().items(), (std::vector<std::string>{"YData", "YDataMode"}));
    // The notice bears the companion's name, YData_I, although the host set YData. The set also
    // moved YDataMode from 0 to 1, and that switch adds no notice.
    EXPECT_EQ(twoFlagNotices(chart), std::vector<std::string>{"YData_I:TT"});
    EXPECT_EQ(o.getYDataMode(), 1);
    EXPECT_EQ(describe(o.YDataCache), "1x3 double:10,20,30");
    EXPECT_EQ(describe(*this->get("YData", chart).template as<AnyData>()), "1x3 double:10,20,30");
    EXPECT_EQ(this->read("XData"), "1x0 double:");  // no automatic X data

    const VectorData cache(doubles(1, 1, {4}).getPtr());
    this->set("YDataCache", COSValue::fromPointer(&cache), chart);
    EXPECT_EQ(describe(*this->get("YDataCache", chart).template as<VectorData>()), "1x1 double:4");
    this->setModeOn(chart, "YDataMode", 1);        // manual to manual
    this->setModeOn(chart, "XDataMode", 1);        // auto to manual
    this->setModeOn(chart, "YDataMode", 0);        // manual to auto
    // Must come before the source is set, since that set turns XDataSourceMode to manual and this
    // would then be a manual-to-auto switch, which does notify.
    this->setModeOn(chart, "XDataSourceMode", 0);  // auto to auto
    this->set("XDataSource", COSValue::fromPointer("tbl.x"), chart);
    // The records were not cleared since the first set, so its entry is still in front. Of the
    // four mode sets above, just the manual-to-auto one on YDataMode adds an entry.
    EXPECT_EQ(twoFlagNotices(chart),
              (std::vector<std::string>{"YData_I:TT", "YDataCache:FT", "YDataMode:FT"}));
    EXPECT_STREQ(o.getXDataSource(), "tbl.x");
    EXPECT_EQ(o.getXDataSourceMode(), 1);

    // A stub set while either deletion state holds stores but does not notify.
    for (const auto& [deleted, beingDeleted] : {std::pair{true, false}, std::pair{false, true}}) {
        host::sceneNotices().clear();
        this->cosObject(chart).setStateFlags(deleted, beingDeleted);
        // Goes straight to the companion's property info, so neither the public property nor its
        // mode switch takes part and any notice could come only from the stub.
        this->info("XData_I")->setValue(chart.get(), COSValue::fromPointer(&y));
        EXPECT_TRUE(twoFlagNotices(chart).empty());
    }
    // Both states are cleared again, so that the object ends its life as an ordinary live one.
    this->cosObject(chart).setStateFlags(false, false);
}

TYPED_TEST(DataPrimitives, TypedSettersChooseCompanionOrPublicPropertyByClient) {
    // The private client stores through the companion: the mode stays 0 and there is no web check.
    // The public client goes through XData, which runs the checks for XData and XDataMode and
    // turns the mode to 1.
    struct Case {
        graphics::datatype::ClientEnum client;
        std::uint8_t mode;
        std::vector<std::string> checks;
    };
    auto& o = this->lib();
    for (const Case& c : {Case{PrivateClient, 0, {}}, Case{PublicClient, 1, {"XData", "XDataMode"}}}) {
        // Written to the field directly, which runs no check. Each pass thus starts from auto, and
        // a mode of 1 can only come from the setter under test.
        o.XDataMode = 0;
        this->clearRecords();
        o.setXData(doubles(1, 2, {1, 5}), c.client);
        EXPECT_EQ(o.getXDataMode(), c.mode);
        EXPECT_EQ(host::webPropertySetChecks().items(), c.checks);
        EXPECT_EQ(describe(o.getXData()), "1x2 double:1,5");
        // The cache was never set here: it follows from the data just stored, whichever client
        // stored it.
        EXPECT_EQ(describe(o.getXDataCache()), "1x2 double:1,5");
    }
    o.setYDataSource("ys", PrivateClient);
    EXPECT_STREQ(o.getYDataSource(), "ys");
    EXPECT_EQ(o.getYDataSourceMode(), 0);
    o.setYDataSource("ys2", PublicClient);
    EXPECT_STREQ(o.getYDataSource(), "ys2");
    EXPECT_EQ(o.getYDataSourceMode(), 1);
    o.setYDataCache(VectorData(doubles(1, 1, {3}).getPtr()), PrivateClient);
    EXPECT_EQ(describe(o.getYDataCache()), "1x1 double:3");  // stored as given
    this->clearRecords();
    o.setYDataSourceMode(0);  // through the public property, with its check
    EXPECT_EQ(host::webPropertySetChecks().items(), std::vector<std::string>{"YDataSourceMode"});
    EXPECT_EQ(o.getYDataSourceMode(), 0);
}

TYPED_TEST(DataPrimitives, RenamedXAndYReadEmptyButTheTypedGettersAndZStillAnswer) {
    auto& o = this->lib();
    o.setXData(doubles(1, 1, {1}), PrivateClient);
    o.setYData(doubles(1, 1, {2}), PrivateClient);
    // Renames the public data property of each channel, ZData included for Data3D. Host reads of X
    // and Y then give an empty word, while ZData goes on answering its 1x0 row.
    for (const std::string& channel : TypeParam::channels) o.renameProperty(channel + "Data");
    EXPECT_TRUE(this->get("XData").isEmpty());
    EXPECT_TRUE(this->get("YData").isEmpty());
    EXPECT_EQ(describe(o.getXData()), "1x1 double:1");
    EXPECT_EQ(describe(o.getYData()), "1x1 double:2");
    if constexpr (std::is_same_v<TypeParam, Data3DCase>) {
        EXPECT_EQ(this->read("ZData"), "1x0 double:");
    }
}

// --- defaults ---

// A data datatype whose internal copies can be made to fail.
class FlakyData final : public tlox::COSDataType {
  public:
    // Keeps the pointer and does not copy the text, so the name must outlive the object. The tests
    // pass string literals.
    explicit FlakyData(const char* name) : name_(name) {}
    const char* getName() const override { return name_; }
    // Points into this object, so the word is good only as long as the object lives.
    COSValue getDefaultValue() const override { return COSValue::fromPointer(&empty_); }
    COSValue copyInternal(COSValue v) const override {
        if (fail) throw std::runtime_error("no copy");
        // Each copy is a new allocation that belongs to the caller and must come back through
        // destroyInternal, which deletes it as the same type.
        return COSValue::fromPointer(new AnyData(*v.as<const AnyData>()));
    }
    void destroyInternal(COSValue v) const override { delete v.as<AnyData>(); }
    static inline bool fail = false;

  private:
    const char* name_;
    AnyData empty_;
};

TYPED_TEST(DataPrimitives, DefaultsAreCopiesBuiltOnceAndAFailureNamesTheProperty) {
    // The Y and Z defaults are built here with the ordinary datatypes. Apart from XDataMode, no X
    // default may be asked for in this part: a default is kept once built, and then it could not
    // fail below.
    EXPECT_EQ(describe(*this->info("YData_I")->getDefaultValue().template as<AnyData>()), "1x0 double:");
    EXPECT_EQ(*this->info("XDataMode")->getDefaultValue().template as<std::uint8_t>(), 0);
    const COSValue first = this->info("YDataCache")->getDefaultValue();
    EXPECT_EQ(this->info("YDataCache")->getDefaultValue(), first);  // cached, not built again
    if constexpr (std::is_same_v<TypeParam, Data3DCase>) {
        EXPECT_EQ(describe(*this->info("ZData_I")->getDefaultValue().template as<AnyData>()), "1x0 double:");
        // Equal words mean the same stored value: the public property hands out its companion's
        // default and builds none of its own.
        EXPECT_EQ(this->info("ZData")->getDefaultValue(), this->info("ZData_I")->getDefaultValue());
    }

    // Static because the type repository is given plain pointers to these objects, which must stay
    // valid after the test body returns.
    static FlakyData anyData("vextal.graphics.datatype.AnyData");
    static FlakyData vectorData("vextal.graphics.datatype.VectorData");
    for (FlakyData* type : {&anyData, &vectorData})
        tlox::COSTypeRepository::addTypeReference(makeInterned(type->getName()), type);
    FlakyData::fail = true;
    // Pairs the property asked with the one the error names. XData_I reports its public property
    // XData, while XDataCache reports itself.
    struct Case {
        const char* property;
        const char* named;
    };
    for (const Case& c :
         {Case{"XData_I", "XData"}, Case{"XData", "XData"}, Case{"XDataCache", "XDataCache"}}) {
        try {
            this->info(c.property)->getDefaultValue();
            // Reached only when nothing was thrown. Without it, a default that wrongly succeeds
            // would pass unnoticed.
            ADD_FAILURE() << c.property << " did not raise";
        } catch (const foundation::core::except::IMsgIDException& e) {
            EXPECT_EQ(e.identifier(), "VEXTAL:gq:BadInitialValue") << c.property;
            EXPECT_EQ(std::get<std::string>(e.message().args().at(0)), c.named);
        }
    }
    FlakyData::fail = false;
    const COSValue built = this->info("XData_I")->getDefaultValue();  // built again after the failure
    EXPECT_EQ(describe(*built.template as<AnyData>()), "none");
    EXPECT_EQ(this->info("XData_I")->getDefaultValue(), built);
}

TYPED_TEST(DataPrimitives, FailedSourceDefaultNamesTheCompanionItself) {
    host::Context withTexts;  // the text datatype outlives the class that caches its default
    withTexts.makeCurrent();
    registerTestDatatypes();
    TypeParam::registerClass();
    tlox::COSClass* cls = chart::framework::getClassPtr<typename TypeParam::Class>();
    // Looks names up in the class registered in this context. The fixture's info() serves the
    // fixture's own class, whose datatypes are different.
    auto source = [cls](const char* name) { return cls->findPropInfo(makeInterned(name)); };
    gFailDataDefaults = true;
    for (const char* property : {"XDataSource_I", "YDataSource"}) {
        try {
            source(property)->getDefaultValue();
            ADD_FAILURE() << property << " did not raise";
        } catch (const foundation::core::except::IMsgIDException& e) {
            EXPECT_EQ(e.identifier(), "VEXTAL:gq:BadInitialValue");
            // Takes the first character of the property and adds the suffix, so "YDataSource"
            // expects "YDataSource_I". Even when the public source is asked, the error names the
            // companion, unlike the data properties in the test above.
            EXPECT_EQ(std::get<std::string>(e.message().args().at(0)),
                      std::string(property, 1) + "DataSource_I");
        }
    }
    gFailDataDefaults = false;
    EXPECT_STREQ(source("XDataSource_I")->getDefaultValue().template as<const char>(), "");
    this->context().makeCurrent();
}

// --- methods ---

TYPED_TEST(DataPrimitives, ResetEmptiesTheCachesAndMarksTheObjectClean) {
    auto& o = this->lib();
    o.setXData(doubles(1, 2, {1, 2}), PrivateClient);
    o.setYData(doubles(1, 2, {3, 4}), PrivateClient);
    // Works as a probe: the stored data turns into -1 only if something reads it through the
    // getters, which shows below that the reset did so before it emptied the caches.
    host::setMakeNonNumeric([](tlox::COSInterfacePtr, int, AnyData& data) {
        data = doubles(1, 1, {-1});
        return true;
    });
    matrix::unique_array self(omCreateTLOXScalar(this->object));
    matrix::unique_array extra(zqCreateDoubleScalar(1));
    host::sceneNotices().clear();
    // The first input is a valid handle, so the count alone makes this call do nothing: the cache
    // stays filled and no dirty notice is sent.
    this->resetCaches({self.get(), extra.get()});  // any count but one does nothing
    EXPECT_NE(o.XDataCache.getPtr(), nullptr);
    EXPECT_TRUE(setDirtyFlags(this->object).empty());

    this->resetCaches({self.get()});
    EXPECT_EQ(o.XDataCache.getPtr(), nullptr);
    EXPECT_EQ(o.YDataCache.getPtr(), nullptr);
    EXPECT_EQ(describe(o.XData_I), "1x1 double:-1");  // read through the getters first
    // One notice for the whole object, with the flag false, and not one for each channel.
    EXPECT_EQ(setDirtyFlags(this->object), std::vector<bool>{false});
    host::resetNonNumericConversions();
    EXPECT_EQ(this->read("XDataCache"), "1x1 double:-1");  // recomputed from the data

    const matrix::unique_array number(zqCreateDoubleScalar(1));
    // The handle is checked ahead of the count. Two numbers raise this error, whereas two inputs
    // that begin with a valid handle are silently ignored, and an empty list raises as well.
    for (std::vector<zqArray*> inputs :
         {std::vector<zqArray*>{number.get()}, std::vector<zqArray*>{number.get(), number.get()},
          std::vector<zqArray*>{}})
        EXPECT_MSGID(this->resetCaches(inputs), "VEXTAL:gq:InvalidObjectHandle") << inputs.size();
}

TYPED_TEST(DataPrimitives, ConstructorAppliesPairsWithTheCallingClientOrRunsSetupFailedAndResetsParent) {
    std::vector<int> parentSets;
    // The subclass gets a Parent property whose setter writes into parentSets by reference, so
    // that vector is declared first and must outlive the use of the class.
    tlox::COSClass* concrete =
        this->concreteSubclass({{.name = "Parent", .get = {}, .set = [&](tlox::COSInterface*, COSValue v) {
                                     const auto* a = v.template as<const zqArray>();
                                     // Packs the size into one number, rows times ten plus
                                     // columns: a 0-by-0 array gives 0 and a 1-by-1 gives 11.
                                     parentSets.push_back(int(zqGetM(a) * 10 + zqGetN(a)));
                                 }}});
    const matrix::unique_array name(zqCreateString("YData"));
    const matrix::unique_array value(zqCreateDoubleScalar(7));
    zqArray* pairs[2] = {name.get(), value.get()};
    const matrix::unique_array made(omConstructObjectWithClient(concrete, 2, pairs, COSGetPublicClient()));
    const tlox::COSInterfacePtr chart = omGetArrayElement(made.get(), 0);
    EXPECT_EQ(describe(this->lib(chart).getYData()), "1x1 double:7");
    EXPECT_EQ(this->lib(chart).getYDataMode(), 1);  // set as the public client
    EXPECT_EQ(this->hooks(), (std::vector<std::string>{"Setup", "CreationComplete"}));
    EXPECT_TRUE(parentSets.empty());

    this->clearSceneRecords();
    const matrix::unique_array unknown(zqCreateString("NoSuchProperty"));
    zqArray* bad[2] = {unknown.get(), value.get()};
    // An unknown name fails after Setup has run. The constructor then runs SetupFailed, sets
    // Parent to an empty double, and still lets the error out to the caller.
    EXPECT_MSGID(omConstructObjectWithClient(concrete, 2, bad, COSGetPublicClient()),
                 "VEXTAL:class:InvalidProperty");
    EXPECT_EQ(this->hooks(), (std::vector<std::string>{"Setup", "SetupFailed"}));
    EXPECT_EQ(parentSets, std::vector<int>{0});  // an empty 0-by-0 double

    this->clearSceneRecords();
    tlox::COSMethodInfo* ctor = this->cls->findMethod(this->cls->getShortName());
    const matrix::unique_array empty(omCreateTLOXMatrix(0, 0, this->cls->getName()));
    zqArray* outputs[1] = {empty.get()};
    // Calls the constructor method with an empty output array and with no output at all. There is
    // no object to fill either way, so the valid pairs are not applied and no hook runs.
    for (int nlhs : {0, 1}) ctor->invoke(COSGetPublicClient(), nlhs, nlhs ? outputs : nullptr, 2, pairs);
    EXPECT_TRUE(this->hooks().empty());
}

// --- what the framework guarantees ---

TYPED_TEST(DataPrimitives, NothingReachesThroughNullOrALostClass) {
    auto& o = this->lib();
    o.XDataMode = 1;
    o.setXData(doubles(1, 1, {2}), PrivateClient);
    for (const char* property : {"XData_I", "XDataCache", "XDataMode"}) {
        // Two kinds of nothing: a word that is empty, and one that holds a null pointer. Both must
        // leave the stored data, cache and mode as they are.
        this->set(property, COSValue());
        this->set(property, COSValue::fromPointer(nullptr));
    }
    EXPECT_EQ(describe(o.XData_I), "1x1 double:2");
    EXPECT_EQ(describe(o.XDataCache), "1x1 double:2");
    EXPECT_EQ(o.XDataMode, 1);

    // Fetched while the context is still current, because the same property info is asked again
    // both without a context and after it returns.
    tlox::COSPropInfo* yData = this->info("YData");
    host::Context::clearCurrent();  // the class cannot be had
    o.setXData(doubles(1, 1, {9}), PublicClient);
    o.setXDataMode(0);
    // With no class at hand, the sets above do nothing and the getters answer data without an
    // array instead of raising.
    EXPECT_EQ(o.getXData().getPtr(), nullptr);
    EXPECT_EQ(o.getYDataCache().getPtr(), nullptr);
    // A companion that cannot be found answers the null word, and is not latched.
    EXPECT_TRUE(yData->getValue(this->object.get()).isEmpty());
    this->context().makeCurrent();
    // Still 2 and not 9, and the mode still 1 and not 0, so neither set made without a context
    // reached the object.
    EXPECT_EQ(describe(o.XData_I), "1x1 double:2");
    EXPECT_EQ(o.XDataMode, 1);
    EXPECT_EQ(describe(*yData->getValue(this->object.get()).template as<AnyData>()), "1x0 double:");
}

// A driver-defined subclass from construction with name-value pairs to destruction: fed data,
// read back through the caches and the typed accessors, reset; the leak check sees what stays.
TYPED_TEST(DataPrimitives, DriverSubclassLivesAndGoesWithNothingLeft) {
    // The arrays own the inputs and the pairs only borrow them, so this vector must outlive the
    // construction call. Each channel adds four arrays: 8 inputs for Data2D and 12 for Data3D.
    std::vector<matrix::unique_array> arrays;
    std::vector<zqArray*> pairs;
    for (const std::string& channel : TypeParam::channels) {
        arrays.emplace_back(zqCreateString((channel + "Data").c_str()));
        arrays.emplace_back(zqCreateDoubleMatrix(1, 2, zqREAL));
        // Uses the character code as the value, which makes each channel's data distinct: 88 for
        // X, 89 for Y and 90 for Z. A mix-up of channels would show in the checks below.
        zqGetPr(arrays.back().get())[0] = channel[0];
        zqGetPr(arrays.back().get())[1] = 1;
        arrays.emplace_back(zqCreateString((channel + "DataSource").c_str()));
        arrays.emplace_back(zqCreateString(("tbl." + channel).c_str()));
    }
    for (const auto& a : arrays) pairs.push_back(a.get());
    tlox::COSClass* concrete = this->concreteSubclass();
    matrix::unique_array made(omConstructObjectWithClient(concrete, static_cast<int>(pairs.size()),
                                                          pairs.data(), COSGetPublicClient()));
    tlox::COSInterfacePtr chart = omGetArrayElement(made.get(), 0);
    auto& c = this->lib(chart);
    EXPECT_EQ(describe(c.getXDataCache()), "1x2 double:88,1");
    EXPECT_EQ(describe(c.getYData()), "1x2 double:89,1");
    EXPECT_STREQ(c.getYDataSource(), "tbl.Y");
    EXPECT_EQ(c.getXDataMode() + c.getXDataSourceMode(), 2);
    if constexpr (std::is_same_v<TypeParam, Data3DCase>) {
        EXPECT_EQ(describe(c.getZDataCache()), "1x2 double:90,1");
    }

    matrix::unique_array self(omCreateTLOXScalar(chart));
    this->resetCaches({self.get()});
    EXPECT_EQ(c.XDataCache.getPtr(), nullptr);
    // The getter refills the emptied cache from the data, which the reset left in place.
    EXPECT_EQ(describe(c.getXDataCache()), "1x2 double:88,1");

    // The array's hold on the object goes first, then the object is destroyed outright. The
    // reference c must not be used after that.
    made.reset();
    this->cosObject(chart).destroy();
    EXPECT_EQ(TypeParam::Class::getClassInstance(), this->cls);
    // The interface pointer itself is still non-null, but it no longer leads to a library object,
    // so the cast answers null. The class stays registered after its instance is gone.
    EXPECT_EQ(chart::framework::castTo<typename TypeParam::Class>(chart.get()), nullptr);
}

}  // namespace
}  // namespace testing_support
