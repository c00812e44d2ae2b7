// The six per-channel properties: names, order, datatypes, accesses, attribute words by flag,
// descriptions and defaults; the channel key they reach; the ignored cache set.
#include <gtest/gtest.h>

#include "chart/mixins/DataProperties/ChannelPropertyInfos.h"
#include "tests/chart/mixins/DataProperties/DataPropertiesFixture.h"

namespace testing_support {
namespace {

// Checks the property infos that one channel adds to a class, then how they behave on a real chart
// object. The first part creates them on a bare scripted class for the four combinations of two
// flags and compares them, in creation order, with a fixed table plus the attribute words carried
// by the parameter. The second part sets and reads through the host, where the names of one
// channel lead to the same value, mode, cache and variable.
struct Flags {
    bool a, b;
    std::vector<std::uint32_t> words;
};

class ChannelPropertyWords : public HostFixture, public ::testing::WithParamInterface<Flags> {};

TEST_P(ChannelPropertyWords, SixPropertiesInOrderWithTheWordsOfTheFlags) {
    // The class starts without properties of its own, so the list read below holds just what the
    // next step creates.
    tlox::COSClass* cls = host::defineScriptClass({"demo", "Holder", {}, {}, {}});
    cls->ensureDefined();
    // The channel key and the data property name differ on purpose: the table then shows that four
    // names are built from "Abscissa" and two from "X".
    graphics::mixin::createChannelProperties(cls, "X", "Abscissa", GetParam().a, GetParam().b);
    struct Row {
        const char* name;
        const char* type;
        int get, set;
    };
    const Row rows[] = {
        {"Abscissa", "any", 0, 0},   {"AbscissaMode", "vextal.graphics.datatype.AutoManual", 0, 0},
        {"Abscissa_I", "any", 0, 0}, {"AbscissaCache", "any", 0, 2},
        {"XVariable", "any", 0, 0},  {"XVariable_I", "any", 0, 0},
    };
    const std::vector<tlox::COSPropInfo*> props = cls->properties();
    // The fatal check keeps the loop from running past the six entries of the table and of the
    // words.
    ASSERT_EQ(props.size(), 6u);
    for (std::size_t i = 0; i < props.size(); ++i) {
        EXPECT_EQ(props[i]->getName().str(), rows[i].name);
        EXPECT_EQ(props[i]->getDataType().name().str(), rows[i].type) << rows[i].name;
        EXPECT_EQ(props[i]->getMemberGetAccess(), rows[i].get) << rows[i].name;
        EXPECT_EQ(props[i]->getMemberSetAccess(), rows[i].set) << rows[i].name;
        // The words are matched by position, so those in the parameter list must keep the order of
        // the rows above.
        EXPECT_EQ(props[i]->getAttributeWord(), GetParam().words[i]) << rows[i].name;
        EXPECT_STREQ(props[i]->getDescription(), "");
        EXPECT_FALSE(cls->isCustomSetOn(props[i]->getName()));
    }
    EXPECT_TRUE(props[1]->isNeverAmbiguous());
    EXPECT_FALSE(props[0]->isNeverAmbiguous());
    EXPECT_EQ(describe(props[0]->getDefaultValue().as<const zqArray>()), "1x0 double:");
    EXPECT_EQ(describe(props[2]->getDefaultValue().as<const zqArray>()), "1x0 double:");
    // Mode 0 is auto, so a channel starts in auto mode.
    EXPECT_EQ(*props[1]->getDefaultValue().as<const std::uint8_t>(), 0);
    // The cache defaults to 0-by-0, while the data value and the variable default to 1-by-0.
    EXPECT_EQ(describe(props[3]->getDefaultValue().as<const zqArray>()), "0x0 double:");
    EXPECT_EQ(describe(props[4]->getDefaultValue().as<const zqArray>()), "1x0 char");
}

// Turning a on changes only the mode and internal words, from 0x4F4C to 0x2F4C and from 0x404C to
// 0x204C. Turning b on adds 0x0100 to the public data word and the mode word, as from 0x2A04 to
// 0x2B04. The last three words are the same in all four sets.
INSTANTIATE_TEST_SUITE_P(
    Flags, ChannelPropertyWords,
    ::testing::Values(Flags{false, true, {0x2B04, 0x4F4C, 0x404C, 0x2000, 0x2A04, 0x204C}},
                      Flags{true, true, {0x2B04, 0x2F4C, 0x204C, 0x2000, 0x2A04, 0x204C}},
                      Flags{false, false, {0x2A04, 0x4E4C, 0x404C, 0x2000, 0x2A04, 0x204C}},
                      Flags{true, false, {0x2A04, 0x2E4C, 0x204C, 0x2000, 0x2A04, 0x204C}}),
    [](const ::testing::TestParamInfo<Flags>& p) {
        // Gives names such as A0B1, since the test framework accepts only unique names made of
        // letters, digits and underscores here.
        return std::string("A") + (p.param.a ? "1" : "0") + "B" + (p.param.b ? "1" : "0");
    });

using ChannelProperties = DataPropertiesFixture;

TEST_F(ChannelProperties, TheChartClassDeclaresThreeChannelsAfterItsBase) {
    std::vector<std::string> names;
    for (tlox::COSPropInfo* p : chartClass->properties()) names.push_back(p->getName().str());
    const std::vector<std::string> expected{
        "XData", "XDataMode", "XData_I", "XDataCache", "XVariable", "XVariable_I",
        "YData", "YDataMode", "YData_I", "YDataCache", "YVariable", "YVariable_I",
        "ZData", "ZDataMode", "ZData_I", "ZDataCache", "ZVariable", "ZVariable_I"};
    // Comparing whole vectors fixes the order as well as the names: channels X, Y, Z, and the same
    // six-step sequence inside each.
    EXPECT_EQ(names, expected);
}

TEST_F(ChannelProperties, EveryPropertyReachesItsChannelAndTheCacheIgnoresSets) {
    const tlox::COSInterfacePtr object = make();
    set(object, "YData_I", row({3, 4}));
    EXPECT_EQ(read(object, "YData"), "1x2 double:3,4");
    EXPECT_EQ(readMode(object, "YDataMode"), 0);  // the internal set keeps auto
    EXPECT_EQ(read(object, "YDataCache"), "1x2 double:3,4");
    set(object, "YDataCache", row({9}));
    // The set of 9 raises nothing and changes nothing; the cache still follows the stored 3,4.
    EXPECT_EQ(read(object, "YDataCache"), "1x2 double:3,4");
    set(object, "YData", row({5}));
    // Unlike the internal set above, the public one turns the mode to 1, manual.
    EXPECT_EQ(readMode(object, "YDataMode"), 1);
    EXPECT_EQ(read(object, "YData_I"), "1x1 double:5");
    setMode(object, "YDataMode", 0);
    EXPECT_EQ(readMode(object, "YDataMode"), 0);
    set(object, "ZVariable_I", text("Time"));
    EXPECT_EQ(read(object, "ZVariable"), "1x4 char");
    // The variable is stored under the channel key "Z", not under its property name.
    EXPECT_EQ(lib(object).variablePropertyValues.count("Z"), 1u);
}

}  // namespace
}  // namespace testing_support
