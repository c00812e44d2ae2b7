// The data mixin Chartable2D: its class definition, a new object, the ExchangeXY swap of the
// conversion dimensions, automatic X data, the ExchangeXY trio and the accessors' answers for an
// object that holds no Chartable2D.
#include <gtest/gtest.h>

#include "chart/mixins/ChartableMixin2D.h"
#include "host/gqscene/WorldClasses.h"
#include "host/util/GraphicsState.h"
#include "tests/chart/mixins/DataMixinFixture.h"
#include "tests/support/MessageIdAssertions.h"
#include "tests/support/SceneNotices.h"

namespace testing_support {
namespace {

using graphics::mixin::Chartable2D;
using tlox::COSValue;

// Runs the shared data mixin fixture with Chartable2D as the class under test; the override
// decides which registration the fixture uses.
class Chartable2DTest : public DataMixinFixture<Chartable2D> {
  protected:
    void registerClass() override { graphics::mixin::registerChartable2DClass(); }
    // "<function>@<dimension>" for each recorded conversion.
    static std::vector<std::string> conversions() {
        // Entries keep the order in which the conversions happened, so a test can check the
        // sequence as well as the dimensions.
        std::vector<std::string> out;
        for (const auto& c : host::nonNumericCalls().items())
            out.push_back(c.function + "@" + std::to_string(c.dimension));
        return out;
    }
};

TEST_F(Chartable2DTest, DefinesItsPropertiesInTableOrder) {
    // One expected property. The row's place counts too, since the table is compared with the
    // class index by index.
    struct Row {
        const char* name;
        int get, set;
        std::uint32_t word;
    };
    // The X, Y and ExchangeXY groups are not copies of each other: `XDataMode` has the word 0xB4C
    // while the other modes have 0x24C, and the two caches differ from their neighbours in set
    // access. A new property has to be entered at its place in the definition order.
    const Row rows[] = {
        {"XData", 0, 0, 0x2B44},          {"XDataMode", 0, 0, 0xB4C},      {"XData_I", 0, 0, 0x24C},
        {"XDataCache", 0, 1, 0x324},      {"XDataSource", 0, 0, 0x2F44},   {"XDataSourceMode", 0, 0, 0x24C},
        {"XDataSource_I", 0, 0, 0x64C},   {"YData", 0, 0, 0x2B44},         {"YDataMode", 0, 0, 0x24C},
        {"YData_I", 0, 0, 0x24C},         {"YDataCache", 0, 1, 0x324},     {"YDataSource", 0, 0, 0x2F44},
        {"YDataSourceMode", 0, 0, 0x24C}, {"YDataSource_I", 0, 0, 0x64C},  {"RecomputeNeeded", 2, 2, 0xF4C},
        {"ExchangeXY", 0, 0, 0x2744},     {"ExchangeXYMode", 0, 0, 0x24C}, {"ExchangeXY_I", 0, 0, 0x64C},
    };
    const std::vector<tlox::COSPropInfo*> infos = cls->properties();
    // Stops the test on a different count, because the loop would otherwise index past the end of
    // `rows`.
    ASSERT_EQ(infos.size(), std::size(rows));
    for (std::size_t i = 0; i < infos.size(); ++i) {
        EXPECT_EQ(infos[i]->getName().str(), rows[i].name) << i;
        EXPECT_EQ(infos[i]->getMemberGetAccess(), rows[i].get) << rows[i].name;
        EXPECT_EQ(infos[i]->getMemberSetAccess(), rows[i].set) << rows[i].name;
        EXPECT_EQ(infos[i]->getAttributeWord(), rows[i].word) << rows[i].name;
        EXPECT_TRUE(cls->isCustomSetOn(infos[i]->getName())) << rows[i].name;
    }
    EXPECT_EQ(info("ExchangeXY")->getDataType().name().str(), "vextal.graphics.datatype.on_off");
    EXPECT_EQ(std::string(info("ExchangeXY")->getDescription()), "ExchangeXY PropInfo");
    EXPECT_EQ(cls->getName().str(), "vextal.graphics.mixin.Chartable2D");
    const std::vector<tlox::COSMethodInfo*> methods = cls->methods();
    ASSERT_EQ(methods.size(), 2u);
    EXPECT_EQ(methods[0]->getName().str(), "resetDataCacheProperties");
    EXPECT_EQ(methods[1]->getName().str(), "Chartable2D");
    EXPECT_NE(lib().getPrivateClient(), nullptr);
}

TEST(Chartable2DSealing, DeclaresNoSubclassEvenWhileSealed) {
    ThrowingAsserts asserts;
    host::setTloxUsingVRK(true);
    host::Context context;
    context.makeCurrent();
    // Turned on before the registration, so that the class is defined under sealing and an allowed
    // list would show up if it declared one.
    host::setSealGraphicsClasses(true);
    graphics::mixin::registerChartable2DClass();
    tlox::COSClass* cls = chart::framework::getClassPtr<Chartable2D>();
    EXPECT_TRUE(cls->allowedSubclasses().empty());
    EXPECT_FALSE(chart::framework::getClassInfo<Chartable2D>()->isSealed());
    // The switch does not belong to the local context, so it is turned off again for the tests
    // that follow.
    host::setSealGraphicsClasses(false);
}

TEST_F(Chartable2DTest, NewObject) {
    Chartable2D& c = lib();
    for (auto mode : {c.XDataMode, c.XDataSourceMode, c.YDataMode, c.YDataSourceMode, c.ExchangeXYMode})
        EXPECT_EQ(mode, 0);
    // A new object starts with its automatic X still to be made, so the first X read builds it.
    EXPECT_EQ(c.getRecomputeNeeded(), 1);
    EXPECT_EQ(c.getExchangeXY(), 0);
    EXPECT_EQ(c.getXDataSource(), nullptr);
    // The four members have two different types. The casts to the shared base give the braced list
    // the single element type that a range-for needs.
    for (const graphics::datatype::ArrayBase* v :
         {static_cast<const graphics::datatype::ArrayBase*>(&c.XData_I),
          static_cast<const graphics::datatype::ArrayBase*>(&c.YData_I),
          static_cast<const graphics::datatype::ArrayBase*>(&c.XDataCache),
          static_cast<const graphics::datatype::ArrayBase*>(&c.YDataCache)})
        EXPECT_EQ(v->getPtr(), nullptr);
}

// X normally uses dimension 0 and Y dimension 1, and a set ExchangeXY swaps them. Both directions
// are covered: `makeNumeric` on a store and `makeNonNumeric` on a read.
TEST_F(Chartable2DTest, ExchangeXYSwapsTheDimensionsOfEveryConversion) {
    struct Case {
        std::uint8_t exchange;
        std::vector<std::string> expected;
    };
    // Each list follows the calls below: store Y, store X, read X, read Y. Without the exchange
    // that gives dimensions 1, 0, 0, 1, and with it 0, 1, 1, 0.
    const Case cases[] = {
        {0, {"makeNumeric@1", "makeNumeric@0", "makeNonNumeric@0", "makeNonNumeric@1"}},
        {1, {"makeNumeric@0", "makeNumeric@1", "makeNonNumeric@1", "makeNonNumeric@0"}},
    };
    for (const Case& c : cases) {
        lib().ExchangeXY_I = c.exchange;
        // X is manual here so that its read converts the stored values. Automatic X would be
        // rebuilt from Y and change the list of conversions.
        lib().XDataMode = 1;
        clearRecords();
        setData("YData_I", doubles(1, 2, {3, 4}));  // store Y
        setData("XData_I", doubles(1, 2, {5, 6}));  // store X
        read("XData");
        read("YData");
        EXPECT_EQ(conversions(), c.expected) << int(c.exchange);

        // The Y conversion inside automatic X data uses the Y dimension too.
        lib().XDataMode = 0;
        // A pending rebuild together with an empty Y cache forces the next X read to convert Y
        // again. With either one missing there might be no conversion to check.
        lib().RecomputeNeeded = 1;
        lib().YDataCache = VectorData();
        clearRecords();
        // Y holds two values in one row, so the generated X is the indices 1 and 2 in the same
        // shape.
        EXPECT_EQ(read("XDataCache"), "1x2 double:1,2");
        // Y's conversion is the only entry, because the generated indices are not passed through a
        // conversion themselves. Its dimension is 1 without the exchange and 0 with it.
        EXPECT_EQ(conversions(),
                  std::vector<std::string>{std::string("makeNumeric@") + (c.exchange ? "0" : "1")});
    }
}

TEST_F(Chartable2DTest, YStoreLeavesTheXCacheUntilTheNextXRead) {
    // This first read builds X from a missing Y and leaves a real 0x0 array in the cache, which
    // the next checks can tell apart from an emptied one.
    EXPECT_EQ(read("XDataCache"), "0x0 double:");
    setData("YData", doubles(3, 1, {7, 8, 9}));
    // The Y store only marks X for a rebuild and keeps the old cache. Code that looks at the
    // `XDataCache` field directly can therefore see values that do not match Y yet.
    EXPECT_EQ(describe(lib().XDataCache), "0x0 double:");
    EXPECT_EQ(lib().RecomputeNeeded, 1);
    // The read finds the mark and rebuilds: three values in a column give 1, 2, 3 in a column.
    EXPECT_EQ(read("XDataCache"), "3x1 double:1,2,3");
    EXPECT_EQ(describe(lib().getXData()), "3x1 double:1,2,3");
}

TEST_F(Chartable2DTest, ExchangeXYTrio) {
    set("ExchangeXY", COSValue::fromByte(1));
    EXPECT_EQ(lib().getExchangeXY(), 1);
    EXPECT_EQ(lib().ExchangeXYMode, 1);
    // The public set posts one notice, under the name of the companion that stores the value. The
    // switch of the mode from auto to manual adds none.
    EXPECT_EQ(noticeNames(), std::vector<std::string>{"ExchangeXY_I:FT"});

    clearRecords();
    // Writing the field directly returns the mode to auto without a notice, so the sets of
    // `ExchangeXY_I` that follow can show that they leave the mode alone.
    lib().ExchangeXYMode = 0;
    set("ExchangeXY_I", COSValue::fromByte(1));  // the value it holds: no notice
    set("ExchangeXY_I", COSValue::fromByte(0));
    EXPECT_EQ(lib().ExchangeXYMode, 0);
    EXPECT_EQ(noticeNames(), std::vector<std::string>{"ExchangeXY_I:FT"});

    clearRecords();
    // A private client's value goes to the companion and keeps the mode automatic, while the
    // public client's call below counts as a user's choice and makes it manual.
    lib().setExchangeXY(1, graphics::datatype::PrivateClient);
    EXPECT_EQ(lib().ExchangeXYMode, 0);
    lib().setExchangeXY(0, graphics::datatype::PublicClient);
    EXPECT_EQ(lib().ExchangeXYMode, 1);
    clearRecords();
    lib().setExchangeXYMode(0);  // manual to auto posts
    EXPECT_EQ(noticeNames(), std::vector<std::string>{"ExchangeXYMode:FT"});
}

TEST_F(Chartable2DTest, ResetEmptiesBothCachesAndMarksADataPrimitive) {
    const tlox::COSInterfacePtr chart = construct(scriptSubclass(true));
    Chartable2D& c = lib(chart);
    // Stored as a private client, so both modes stay automatic and an X rebuild is still pending
    // when the reset runs.
    c.setYData(doubles(1, 2, {1, 2}), graphics::datatype::PrivateClient);
    matrix::unique_array self(omCreateTLOXScalar(chart));
    int nlhs = 0;
    zqArray* inputs[1] = {self.get()};
    cls->findMethod(tlox::internal::makeInterned("resetDataCacheProperties"))
        ->invoke(COSGetPublicClient(), nlhs, nullptr, 1, inputs);
    // The values themselves survive the reset: the pending X is made from Y's two values as 1 and
    // 2 before the caches it depends on are emptied.
    EXPECT_EQ(c.XDataCache.getPtr(), nullptr);
    EXPECT_EQ(c.YDataCache.getPtr(), nullptr);
    EXPECT_EQ(describe(c.XData_I), "1x2 double:1,2");
    // The primitive is marked dirty exactly once, with the flag false.
    EXPECT_EQ(setDirtyFlags(chart), std::vector<bool>{false});
}

// An accessor asked about a host object that holds no Chartable2D reads no ExchangeXY: it
// answers an empty value and stores nothing.
TEST_F(Chartable2DTest, AccessorsOnAnObjectWithoutTheMixinAnswerEmptyAndStoreNothing) {
    const tlox::COSInterfacePtr node = gq::createSceneNode("SceneNode");
    // The accessors are called on a real mixin but are told that `node` is the object. A fallback
    // to the mixin's own fields would show up in the checks at the end.
    Chartable2D& c = lib();
    const AnyData y = doubles(1, 1, {1});
    // The value only points at `y`, so `y` has to outlive both stores.
    const COSValue value = COSValue::fromPointer(&y);
    c.setXDataImpl(info("XData_I"), COSGetPublicClient(), node.get(), value);
    c.setYDataImpl(info("YData_I"), COSGetPublicClient(), node.get(), value);
    EXPECT_TRUE(c.getXDataImpl(info("XData_I"), COSGetPublicClient(), node.get()).isEmpty());
    EXPECT_TRUE(c.getXDataCacheImpl(info("XDataCache"), COSGetPublicClient(), node.get()).isEmpty());
    EXPECT_TRUE(c.getYDataImpl(info("YData_I"), COSGetPublicClient(), node.get()).isEmpty());
    EXPECT_TRUE(c.getYDataCacheImpl(info("YDataCache"), COSGetPublicClient(), node.get()).isEmpty());
    EXPECT_EQ(c.XData_I.getPtr(), nullptr);
    EXPECT_EQ(c.YData_I.getPtr(), nullptr);
    // Still the starting value, so the refused Y store did not touch the rebuild mark either.
    EXPECT_EQ(c.RecomputeNeeded, 1);
    EXPECT_TRUE(host::nonNumericCalls().items().empty());
}

}  // namespace
}  // namespace testing_support
