// The data mixin Chartable: its class definition, a new object, the property roads from the
// host's set to the channel routines, automatic X data, typed accessors, the rename rule and the
// cache reset.
#include <gtest/gtest.h>

#include "chart/chartutil/RegisterGeneratedTLOXClasses.h"
#include "chart/data/ChannelDataRoutines.h"
#include "chart/mixins/ChartableMixin.h"
#include "chart/mixins/ChartableMixin2D.h"
#include "host/gqscene/WorldClasses.h"
#include "host/util/GraphicsState.h"
#include "tests/chart/mixins/DataMixinFixture.h"
#include "tests/support/MessageIdAssertions.h"
#include "tests/support/PropInfoAssertions.h"
#include "tests/support/SceneNotices.h"

namespace testing_support {
namespace {

using graphics::mixin::Chartable;
using tlox::COSValue;

// Runs the shared data mixin fixture with Chartable as the class under test and adds a way to call
// the hidden reset method with a chosen number of inputs.
class ChartableTest : public DataMixinFixture<Chartable> {
  protected:
    void registerClass() override { graphics::mixin::registerChartableClass(); }
    // Runs the hidden method with the given inputs.
    void resetCaches(std::vector<zqArray*> inputs) {
        // No output is asked for. The input count comes from the vector, so a test can also pass a
        // wrong number of handles.
        int nlhs = 0;
        zqArray* outputs[1] = {nullptr};
        // The method is not visible to users, but a lookup by its interned name still finds it.
        cls->findMethod(tlox::internal::makeInterned("resetDataCacheProperties"))
            ->invoke(COSGetPublicClient(), nlhs, outputs, static_cast<int>(inputs.size()), inputs.data());
    }
};

TEST_F(ChartableTest, DefinesItsPropertiesInTableOrder) {
    constexpr const char* A = "vextal.graphics.datatype.AnyData";
    constexpr const char* V = "vextal.graphics.datatype.VectorData";
    constexpr const char* M = "vextal.graphics.datatype.AutoManual";
    constexpr const char* S = "asciiString";
    // The rows stand in definition order, since the comparison goes index by index. X, Y and Z
    // have the same seven properties, but `XDataMode` alone has the word 0xB4C where the Y and Z
    // modes have 0x24C, so the X group cannot be copied for the others unchanged.
    const PropRow rows[] = {
        {"XData", A, 0, 0, 0x2B44},
        {"XDataMode", M, 0, 0, 0xB4C},
        {"XData_I", A, 0, 0, 0x24C},
        {"XDataCache", V, 0, 1, 0x324},
        {"XDataSource", S, 0, 0, 0x2F44},
        {"XDataSourceMode", M, 0, 0, 0x24C},
        {"XDataSource_I", S, 0, 0, 0x64C},
        {"YData", A, 0, 0, 0x2B44},
        {"YDataMode", M, 0, 0, 0x24C},
        {"YData_I", A, 0, 0, 0x24C},
        {"YDataCache", V, 0, 1, 0x324},
        {"YDataSource", S, 0, 0, 0x2F44},
        {"YDataSourceMode", M, 0, 0, 0x24C},
        {"YDataSource_I", S, 0, 0, 0x64C},
        {"ZData", A, 0, 0, 0x2B44},
        {"ZDataMode", M, 0, 0, 0x24C},
        {"ZData_I", A, 0, 0, 0x24C},
        {"ZDataCache", V, 0, 1, 0x324},
        {"ZDataSource", S, 0, 0, 0x2F44},
        {"ZDataSourceMode", M, 0, 0, 0x24C},
        {"ZDataSource_I", S, 0, 0, 0x64C},
        {"RecomputeNeeded", "vextal.graphics.datatype.on_off", 2, 2, 0xF4C},
    };
    const std::vector<tlox::COSPropInfo*> infos = cls->properties();
    // A different count ends the test here, before the loop could read past the end of `rows`.
    ASSERT_EQ(infos.size(), std::size(rows));
    for (std::size_t i = 0; i < infos.size(); ++i) {
        const PropRow& r = rows[i];
        tlox::COSPropInfo* p = infos[i];
        EXPECT_EQ(p->getName().str(), r.name) << i;
        expectPropInfoCarries(p, r);
        EXPECT_TRUE(cls->isCustomSetOn(p->getName())) << r.name;
    }
    EXPECT_EQ(cls->getName().str(), "vextal.graphics.mixin.Chartable");
    ASSERT_EQ(cls->superclasses().size(), 1u);
    EXPECT_EQ(cls->superclasses()[0].name.str(), "vextal.graphics.mixin.Mixin");
    const std::vector<tlox::COSMethodInfo*> methods = cls->methods();
    ASSERT_EQ(methods.size(), 2u);
    EXPECT_EQ(methods[0]->getName().str(), "resetDataCacheProperties");
    EXPECT_FALSE(methods[0]->isVisible());
    EXPECT_STREQ(methods[0]->getDescription(), "The contents of the comment field should go here.");
    // The single input in the signature matches the method's own rule that it acts only when given
    // exactly one handle.
    ASSERT_EQ(methods[0]->getSignature()->inputs().size(), 1u);
    EXPECT_EQ(methods[0]->getSignature()->inputs()[0].name.str(), "object");
    EXPECT_EQ(methods[0]->getSignature()->inputs()[0].type.str(), "handle scalar");
    EXPECT_EQ(methods[1]->getName().str(), "Chartable");
    EXPECT_TRUE(cls->events().empty());

    auto* classInfo = chart::framework::getClassInfo<Chartable>();
    ASSERT_NE(classInfo, nullptr);
    EXPECT_STREQ(classInfo->getName(), "Chartable");
    EXPECT_STREQ(classInfo->getDescription(), "");
    EXPECT_TRUE(classInfo->classTraitA() && classInfo->classTraitB());
    EXPECT_FALSE(classInfo->isSealed());
}

TEST(ChartableRegistration, RegistrarRegistersBothMixinsRightAfterTheDatatypes) {
    const auto rows = chart::RegisterGeneratedTLOXClasses::registrations();
    // Index 28 is read below, so fewer than 29 rows must stop the test.
    ASSERT_GE(rows.size(), 29u);
    EXPECT_EQ(rows[27], &graphics::mixin::registerChartableClass);  // after ChartHelpers and 26 datatypes
    EXPECT_EQ(rows[28], &graphics::mixin::registerChartable2DClass);
}

// The parameter says whether graphics classes are sealed while the class is registered.
class ChartableSealing : public HostFixture, public ::testing::WithParamInterface<bool> {};
TEST_P(ChartableSealing, DeclaresItsThreeSubclassesOnlyWhileSealed) {
    // The switch must be set before the registration, which is where the list of allowed
    // subclasses is declared.
    host::setSealGraphicsClasses(GetParam());
    graphics::mixin::registerChartableClass();
    std::vector<std::string> allowed;
    for (auto n : chart::framework::getClassPtr<Chartable>()->allowedSubclasses()) allowed.push_back(n.str());
    const std::vector<std::string> sealed{"vextal.graphics.chart.primitive.Line",
                                          "vextal.graphics.chart.primitive.Stem",
                                          "vextal.graphics.chart.primitive.Scatter"};
    // Without sealing the list is empty. With it the three names must also come in this order,
    // since vectors are compared element by element.
    EXPECT_EQ(allowed, GetParam() ? sealed : std::vector<std::string>());
    // Turned off after both runs, so a sealed run does not affect the tests after it.
    host::setSealGraphicsClasses(false);
}
// Runs the test twice, once with false and once with true.
INSTANTIATE_TEST_SUITE_P(Switch, ChartableSealing, ::testing::Bool());

TEST_F(ChartableTest, NewObjectHoldsNoDataButAnEmptyZ) {
    Chartable& c = lib();
    for (auto mode :
         {c.XDataMode, c.XDataSourceMode, c.YDataMode, c.YDataSourceMode, c.ZDataMode, c.ZDataSourceMode})
        EXPECT_EQ(mode, 0);
    // The mark is set from the start, so the first read of automatic X builds it even if no Y was
    // ever stored.
    EXPECT_EQ(c.RecomputeNeeded, 1);
    EXPECT_EQ(c.getXDataSource(), nullptr);
    EXPECT_EQ(c.getYDataSource(), nullptr);
    EXPECT_EQ(c.getZDataSource(), nullptr);
    EXPECT_EQ(describe(c.XData_I), "none");
    EXPECT_EQ(describe(c.YData_I), "none");
    // Z differs from X and Y: it starts with a real array of size 1x0, while `none` stands for a
    // member that holds no array at all.
    EXPECT_EQ(describe(c.ZData_I), "1x0 double:");
    for (const VectorData* cache : {&c.XDataCache, &c.YDataCache, &c.ZDataCache})
        EXPECT_EQ(describe(*cache), "none");
}

TEST_F(ChartableTest, Defaults) {
    EXPECT_EQ(describe(*info("ZData_I")->getDefaultValue().as<AnyData>()), "1x0 double:");
    EXPECT_EQ(info("ZData")->getDefaultValue(), info("ZData_I")->getDefaultValue());
    EXPECT_EQ(info("RecomputeNeeded")->getDefaultValue(), COSValue::fromByte(1));
    // The mode's default is read through a pointer to a byte, whereas the default of
    // `RecomputeNeeded` above carries its byte in the value itself.
    EXPECT_EQ(*info("XDataMode")->getDefaultValue().as<std::uint8_t>(), 0);
    // The default is a 1x0 array although a new object's `XData_I` holds nothing, so the default
    // value and the starting state must not be taken for the same thing.
    EXPECT_EQ(describe(*info("XData_I")->getDefaultValue().as<AnyData>()), "1x0 double:");
}

// A data datatype whose internal copies cannot be made.
class UncopyableData final : public tlox::COSDataType {
  public:
    // It answers the usual data type's name, so it can be registered in that type's place.
    const char* getName() const override { return "vextal.graphics.datatype.AnyData"; }
    COSValue getDefaultValue() const override { return COSValue::fromBits(0); }
    // Throws a plain standard exception without a message identifier. The property has to turn it
    // into the host's own error.
    COSValue copyInternal(COSValue) const override { throw std::runtime_error("no copy"); }
};

TEST_F(ChartableTest, FailedDataDefaultsNameThePublicProperty) {
    // Replaces the type for this test, so making a data default for X, Y or Z now runs into the
    // copy that fails.
    tlox::COSTypeRepository::addType(tlox::internal::makeInterned("vextal.graphics.datatype.AnyData"),
                                     std::make_unique<UncopyableData>());
    for (const char* name : {"XData_I", "YData_I", "ZData_I"}) {
        try {
            // The answer is not used; only the exception matters.
            info(name)->getDefaultValue();
            // Records the failure without leaving the loop, so the remaining names are still
            // tried.
            ADD_FAILURE() << name << " did not raise";
        } catch (const foundation::core::except::IMsgIDException& e) {
            EXPECT_EQ(e.identifier(), "VEXTAL:gq:BadInitialValue");
            // The message must name the property users know, not the companion that failed. The
            // first five characters of `XData_I` give `XData`.
            EXPECT_EQ(std::get<std::string>(e.message().args().at(0)), std::string(name).substr(0, 5));
        }
    }
}

// The road of a host set: web check, the stub's store through the channel routines, its
// post-set notice, then the mode switch; reading back gives the value; X stays automatic while
// only Y was set.
TEST_F(ChartableTest, HostSetsOfYAndXReachTheChannelsAndReadBack) {
    const tlox::COSInterfacePtr chart = construct(scriptSubclass(false));
    // Removes what the construction recorded, so the lists below hold only the effects of the set.
    clearRecords();
    // The value passed to the host only points at this array, so it has to stay alive during the
    // set.
    const AnyData y = doubles(1, 3, {10, 20, 30});
    set("YData", COSValue::fromPointer(&y), chart);
    // One public set is checked twice, first for the value and then for the mode it switches.
    EXPECT_EQ(host::webPropertySetChecks().items(), (std::vector<std::string>{"YData", "YDataMode"}));
    EXPECT_EQ(noticeNames(), std::vector<std::string>{"YData_I:TT"});
    Chartable& c = lib(chart);
    EXPECT_EQ(c.YDataMode, 1);
    EXPECT_EQ(c.XDataMode, 0);
    // The cache is already filled by the store, before anything was read.
    EXPECT_EQ(describe(c.YDataCache), "1x3 double:10,20,30");
    EXPECT_EQ(describe(*get("YData", chart).as<AnyData>()), "1x3 double:10,20,30");
    // X is still automatic, so this read builds the indices 1 to 3 in Y's shape and clears the
    // rebuild mark.
    EXPECT_EQ(describe(*get("XData", chart).as<AnyData>()), "1x3 double:1,2,3");
    EXPECT_EQ(describe(*get("XDataCache", chart).as<VectorData>()), "1x3 double:1,2,3");

    clearRecords();
    const AnyData x = doubles(1, 3, {5, 6, 7});
    set("XData", COSValue::fromPointer(&x), chart);
    EXPECT_EQ(noticeNames(), std::vector<std::string>{"XData_I:TT"});  // auto to manual posts nothing
    EXPECT_EQ(c.XDataMode, 1);
    // The read above had cleared the mark. The X store set it again because the mode turns manual
    // only after the value is stored.
    EXPECT_EQ(c.RecomputeNeeded, 1);  // stored while still auto
    EXPECT_EQ(describe(*get("XData", chart).as<AnyData>()), "1x3 double:5,6,7");
    EXPECT_EQ(c.RecomputeNeeded, 1);  // manual X is never rebuilt

    // The mode travels as a pointer to a byte, so it needs a variable that lives through the set.
    std::uint8_t autoMode = 0;  // back to auto: rebuilt from Y at the next X read
    set("XDataMode", COSValue::fromPointer(&autoMode), chart);
    // The mark left standing during manual mode pays off here: the first automatic read sees it,
    // replaces 5, 6, 7 with 1, 2, 3 and then clears it.
    EXPECT_EQ(describe(*get("XData", chart).as<AnyData>()), "1x3 double:1,2,3");
    EXPECT_EQ(c.RecomputeNeeded, 0);
}

TEST_F(ChartableTest, AutomaticXFollowsTheShapeOfY) {
    struct Case {
        AnyData y;
        const char* x;
    };
    // X takes the shape of Y and counts its elements through, so a 2x2 Y gives 1 to 4 and does not
    // restart in the second column. Y's values play no part. An empty Y and a missing Y both give
    // a 0x0 X.
    const Case cases[] = {
        {doubles(1, 3, {10, 20, 30}), "1x3 double:1,2,3"},
        {doubles(3, 1, {10, 20, 30}), "3x1 double:1,2,3"},
        {doubles(2, 2, {4, 3, 2, 1}), "2x2 double:1,2,3,4"},
        {doubles(0, 0, {}), "0x0 double:"},
        {AnyData(), "0x0 double:"},
    };
    for (const Case& c : cases) {
        // Only automatic X is rebuilt from Y, so the mode is set before each store.
        lib().XDataMode = 0;
        setData("YData_I", c.y);
        EXPECT_EQ(describe(lib().XDataCache), "none");  // a Y store empties the X cache at once
        EXPECT_EQ(read("XDataCache"), c.x) << describe(c.y);
        // The rebuild fills both places, the cache and the stored value, so a later read of either
        // one agrees.
        EXPECT_EQ(describe(lib().XData_I), c.x);
    }
}

TEST_F(ChartableTest, NewObjectReadOfTheXCacheMakesEmptyX) {
    EXPECT_EQ(read("XDataCache"), "0x0 double:");
    EXPECT_EQ(describe(lib().XData_I), "0x0 double:");
    // Building X needs the numeric form of Y, so the X read fills the Y cache on its way. A
    // missing Y becomes 1x0 there, although the X made from it is 0x0.
    EXPECT_EQ(describe(lib().YDataCache), "1x0 double:");
    EXPECT_EQ(lib().RecomputeNeeded, 0);
}

TEST_F(ChartableTest, ZStoresLeaveRecomputeNeededAndUseDimensionTwo) {
    // This read clears the mark that a new object starts with. Without it the checks below could
    // not tell whether the Z store had set it.
    read("XDataCache");
    ASSERT_EQ(lib().RecomputeNeeded, 0);
    clearRecords();
    setData("ZData", doubles(1, 2, {8, 9}));
    EXPECT_EQ(lib().RecomputeNeeded, 0);
    // The set went through the public property, so Z becomes manual even though the rebuild mark
    // stays as it was.
    EXPECT_EQ(lib().ZDataMode, 1);
    read("ZData");
    // Two conversions are expected, one when Z is stored and one when it is read back. Both must
    // use dimension 2.
    ASSERT_EQ(host::nonNumericCalls().size(), 2u);
    for (const auto& call : host::nonNumericCalls().items()) EXPECT_EQ(call.dimension, 2) << call.function;
}

TEST_F(ChartableTest, ValueReadsGoBackToTheNonNumericForm) {
    // The host's ruler makes numbers of X data negative again on a read.
    host::setMakeNonNumeric([](tlox::COSInterfacePtr, int, AnyData& data) {
        // Only the first element is used, so this hook suits single values such as the one stored
        // below.
        data = doubles(1, 1, {-zqGetPr(data.getPtr())[0]});
        return true;
    });
    // Manual mode makes the read return the stored 4. Automatic X would be rebuilt from Y instead.
    lib().XDataMode = 1;
    setData("XData_I", doubles(1, 1, {4}));
    EXPECT_EQ(read("XData"), "1x1 double:-4");
    EXPECT_EQ(describe(lib().XData_I), "1x1 double:-4");  // converted in place
    // The conversion on a read changes only `XData_I`, which goes from 4 to -4. The cache keeps
    // the numeric form that was made at the store.
    EXPECT_EQ(describe(lib().XDataCache), "1x1 double:4");
}

TEST_F(ChartableTest, TypedSettersChooseCompanionOrPublicPropertyByClient) {
    struct Case {
        graphics::datatype::ClientEnum client;
        std::uint8_t mode;
        std::vector<std::string> checks;
    };
    // A private client's value goes straight to the companion: the mode stays automatic and no web
    // check runs. A public client's value takes the public property, which checks twice and makes
    // the mode manual.
    for (const Case& c : {Case{graphics::datatype::PrivateClient, 0, {}},
                          Case{graphics::datatype::PublicClient, 1, {"YData", "YDataMode"}}}) {
        // Both rounds must start from automatic, or the mode check would not show what the setter
        // did.
        lib().YDataMode = 0;
        clearRecords();
        lib().setYData(doubles(1, 2, {1, 5}), c.client);
        EXPECT_EQ(lib().YDataMode, c.mode);
        EXPECT_EQ(host::webPropertySetChecks().items(), c.checks);
        EXPECT_EQ(describe(lib().getYData()), "1x2 double:1,5");
    }
    // A typed read of automatic X rebuilds it, whatever was stored.
    lib().setXData(doubles(1, 1, {7}), graphics::datatype::PrivateClient);
    // The stored 7 is lost because X is still automatic. The getter rebuilds from the two values
    // of Y and answers 1 and 2.
    EXPECT_EQ(describe(lib().getXData()), "1x2 double:1,2");
    // The text sources follow the same rule as the data: the public client switches Z's source
    // mode to manual, the private one leaves Y's automatic.
    lib().setZDataSource("zs", graphics::datatype::PublicClient);
    lib().setYDataSource("ys", graphics::datatype::PrivateClient);
    EXPECT_STREQ(lib().getZDataSource(), "zs");
    EXPECT_EQ(lib().ZDataSourceMode, 1);
    EXPECT_STREQ(lib().getYDataSource(), "ys");
    EXPECT_EQ(lib().YDataSourceMode, 0);

    clearRecords();
    // The temporary data lives until the end of this statement, so its array is still valid while
    // the setter runs.
    lib().setYDataCache(VectorData(doubles(1, 1, {3}).getPtr()), graphics::datatype::PublicClient);
    EXPECT_EQ(describe(lib().getYDataCache()), "1x1 double:3");  // stored as given
    EXPECT_EQ(noticeNames(), std::vector<std::string>{"YDataCache:FT"});
    lib().setRecomputeNeeded(0, graphics::datatype::PrivateClient);
    EXPECT_EQ(lib().getRecomputeNeeded(), 0);
}

TEST_F(ChartableTest, RenamedXAndYReadEmptyOnADataPrimitiveButZDoesNot) {
    const tlox::COSInterfacePtr chart = construct(scriptSubclass(true));
    graphics::primitive::Data* data = ::chart::data::asDataObject(chart);
    // The rename below goes through this pointer, so the test must stop if the object is not a
    // data primitive.
    ASSERT_NE(data, nullptr);
    Chartable& c = lib(chart);
    // With both modes manual an X read would return what was stored. An empty answer below
    // therefore comes from the rename and not from a rebuild.
    c.XDataMode = c.YDataMode = 1;
    c.setXData(doubles(1, 1, {1}), graphics::datatype::PrivateClient);
    c.setZData(doubles(1, 1, {3}), graphics::datatype::PrivateClient);
    // The renames come after the stores, so the values are in place and only reading them through
    // the host's properties changes.
    for (const char* name : {"XData", "YData", "ZData"}) data->renameProperty(name);
    EXPECT_TRUE(get("XData", chart).isEmpty());
    EXPECT_TRUE(get("YData", chart).isEmpty());
    // The rename rule covers X and Y only, so Z is read as before.
    EXPECT_EQ(describe(*get("ZData", chart).as<AnyData>()), "1x1 double:3");
    EXPECT_EQ(describe(c.getXData()), "1x1 double:1");  // the typed getter reads XData_I
}

TEST_F(ChartableTest, ResetEmptiesTheCachesAndMarksADataPrimitive) {
    const tlox::COSInterfacePtr chart = construct(scriptSubclass(true));
    Chartable& c = lib(chart);
    // The private client keeps X automatic, so an X rebuild is pending when the reset is called.
    c.setYData(doubles(1, 2, {1, 2}), graphics::datatype::PrivateClient);
    c.setZData(doubles(1, 2, {1, 2}), graphics::datatype::PrivateClient);
    matrix::unique_array self(omCreateTLOXScalar(chart));
    matrix::unique_array extra(zqCreateDoubleScalar(1));

    resetCaches({self.get(), extra.get()});  // any count but one does nothing
    // Y's cache was filled by the store above and must still be there after the refused call.
    EXPECT_NE(c.YDataCache.getPtr(), nullptr);

    resetCaches({self.get()});
    for (const VectorData* cache : {&c.XDataCache, &c.YDataCache, &c.ZDataCache})
        EXPECT_EQ(cache->getPtr(), nullptr);
    EXPECT_EQ(describe(c.XData_I), "1x2 double:1,2");  // the pending automatic X was made first
    // Exactly one dirty mark with the flag false is expected. The refused call before it must not
    // have left a mark of its own.
    EXPECT_EQ(setDirtyFlags(chart), std::vector<bool>{false});

    // Fills the Y cache of the fixture's own object, so that the emptying checked below has
    // something to remove.
    lib().setYData(doubles(1, 1, {1}), graphics::datatype::PrivateClient);
    matrix::unique_array plain(omCreateTLOXScalar(object));
    resetCaches({plain.get()});  // not a data primitive: nothing to mark
    EXPECT_EQ(lib().YDataCache.getPtr(), nullptr);

    // With its first state flag set, the object is no longer accepted as a valid handle, and the
    // reset must raise an error instead of returning quietly.
    static_cast<tlox::COSObject*>(object.get())->setStateFlags(true, false);
    EXPECT_MSGID(resetCaches({plain.get()}), "VEXTAL:gq:InvalidObjectHandle");
    // The flags are put back so that the object can be used normally by whatever runs after this
    // check.
    static_cast<tlox::COSObject*>(object.get())->setStateFlags(false, false);
}

TEST_F(ChartableTest, DataSourceTextsAreOwnedAndNeverPost) {
    set("XDataSource", COSValue::fromPointer("tbl.x"));
    set("YDataSource_I", COSValue::fromPointer("tbl.y"));
    set("ZDataSource_I", COSValue::fromPointer("tbl.z"));
    EXPECT_STREQ(lib().getXDataSource(), "tbl.x");
    // X was set through its public property, so its source mode turned manual. Y was set through
    // the companion, which leaves the mode automatic.
    EXPECT_EQ(lib().XDataSourceMode, 1);
    EXPECT_EQ(lib().YDataSourceMode, 0);
    EXPECT_TRUE(noticeNames().empty());
    object.reset();  // the destructor frees the three texts (the leak check sees any left)
}

// Values that refer to nothing, and accessors used where the class cannot be had, store
// nothing and read the empty value instead of reaching through null.
TEST_F(ChartableTest, NothingIsStoredFromAValueThatRefersToNothing) {
    // Manual mode keeps the reads on the stored value; a rebuild could otherwise hide a store that
    // should not have happened.
    lib().XDataMode = 1;
    setData("XData_I", doubles(1, 1, {2}));
    set("XData_I", COSValue());
    set("XData_I", COSValue::fromPointer(nullptr));
    set("XDataCache", COSValue::fromPointer(nullptr));
    // The value and its cache both keep the 2 from before. An empty value and a null pointer are
    // each ignored, and neither clears what is stored.
    EXPECT_EQ(describe(lib().XData_I), "1x1 double:2");
    EXPECT_EQ(describe(lib().XDataCache), "1x1 double:2");

    // The reference is taken while the context is still current, and the calls below go through it
    // directly.
    Chartable& c = lib();
    host::Context::clearCurrent();
    c.setXData(doubles(1, 1, {9}), graphics::datatype::PublicClient);
    c.setXDataMode(0);
    // The getters answer an empty array although `XData_I` still holds 2, so an empty answer
    // without a class does not mean that the data is gone.
    EXPECT_EQ(c.getXData().getPtr(), nullptr);
    EXPECT_EQ(c.getZDataCache().getPtr(), nullptr);
    // The context is made current again before the fields are checked, so the rest of the test and
    // the cleanup run in the usual state.
    context().makeCurrent();
    EXPECT_EQ(describe(c.XData_I), "1x1 double:2");
    // `setXDataMode(0)` was called without a class and had no effect, so the mode is still manual.
    EXPECT_EQ(c.XDataMode, 1);
}

}  // namespace
}  // namespace testing_support
