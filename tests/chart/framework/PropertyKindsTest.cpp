// The property kinds on the test-only mixin: forwarding, modes, post-set notices, defaults and
// the failed-default error.
#include <gtest/gtest.h>

#include <functional>

#include "host/gqscene/WorldClasses.h"
#include "host/zq/Recorders.h"
#include "tests/chart/framework/TestChartableFixture.h"
#include "tests/support/MessageIdAssertions.h"
#include "tests/support/PropInfoAssertions.h"

namespace testing_support {
namespace {

using tlox::COSValue;

// Drives the properties of a small test class through their infos and checks what was stored,
// which notices were posted and which web checks ran. A public property such as XData keeps its
// value in a companion, XData_I, and has a mode that a public set turns to 1. Notices, web checks
// and legacy errors collect in host recorders, so a test that reuses one clears it between steps.
// This helper turns each notice into text, the property name followed by its two flags: first true
// and second false reads "XData_I:TF".
std::vector<std::string> noticeNames() {
    std::vector<std::string> out;
    for (const auto& n : host::postSetNotices().items())
        out.push_back(n.property + (n.first ? ":T" : ":F") + (n.second ? "T" : "F"));
    return out;
}

using PropertyKinds = TestChartableFixture;

TEST_F(PropertyKinds, PublicSetStoresThroughCompanionAndSwitchesModeToManualWithoutModeNotice) {
    set("XData", COSValue::fromBits(42));
    EXPECT_EQ(lib().xData, COSValue::fromBits(42));
    // The mode went from 0 to 1, yet the notice list below holds the companion alone: switching to
    // manual is silent.
    EXPECT_EQ(lib().XDataMode, 1);
    EXPECT_EQ(noticeNames(), std::vector<std::string>{"XData_I:TT"});
    // The web check ran for the public set and for the mode set that its after-set step made.
    EXPECT_EQ(host::webPropertySetChecks().items(), (std::vector<std::string>{"XData", "XDataMode"}));
}

TEST_F(PropertyKinds, CompanionSetLeavesModeAlone) {
    set("XData_I", COSValue::fromBits(7));
    // Only the public property moves the mode; writing the companion directly leaves it at 0,
    // while the public get still returns the new value.
    EXPECT_EQ(lib().XDataMode, 0);
    EXPECT_EQ(info("XData")->getValue(object.get()), COSValue::fromBits(7));
}

TEST_F(PropertyKinds, ModeSetPostsOnlyWhenLeavingManual) {
    struct Case {
        std::uint8_t from, to;
        bool posts;
    };
    for (const Case& c : {Case{1, 0, true}, Case{0, 1, false}, Case{1, 1, false}, Case{0, 0, false}}) {
        // Writes the field directly, so establishing the starting mode runs no set logic. Of the
        // four transitions only 1 to 0 is expected to post.
        lib().XDataMode = c.from;
        host::postSetNotices().clear();
        setMode("XDataMode", c.to);
        EXPECT_EQ(lib().XDataMode, c.to);
        EXPECT_EQ(noticeNames(),
                  c.posts ? std::vector<std::string>{"XDataMode:FT"} : std::vector<std::string>{})
            << int(c.from) << "->" << int(c.to);
    }
}

TEST_F(PropertyKinds, ModeValueWithoutByteStoresNothingButPosts) {
    // Starts from manual so that an unwanted store of 0 would be visible.
    lib().XDataMode = 1;
    set("XDataMode", COSValue::fromPointer(nullptr));
    EXPECT_EQ(lib().XDataMode, 1);
    EXPECT_EQ(noticeNames(), std::vector<std::string>{"XDataMode:FT"});
}

TEST_F(PropertyKinds, OnOffPostsOnlyOnChangeAndTextNeverPosts) {
    set("RecomputeNeeded", COSValue::fromByte(1));  // starts on
    // The property starts at 1, so setting 1 changes nothing and posts nothing.
    EXPECT_TRUE(noticeNames().empty());
    set("RecomputeNeeded", COSValue::fromByte(0));
    EXPECT_EQ(lib().RecomputeNeeded, 0);
    EXPECT_EQ(noticeNames(), std::vector<std::string>{"RecomputeNeeded:FT"});
    set("RecomputeNeeded", COSValue::fromBits(0x100));  // any nonzero value is on
    // The low byte of 0x100 is zero, so cutting the value down to a byte would read as off. The
    // whole value is tested and stored as 1.
    EXPECT_EQ(lib().RecomputeNeeded, 1);

    host::postSetNotices().clear();
    set("XDataSource_I", COSValue::fromPointer("t"));
    set("XDataSource_I", COSValue::fromPointer("t"));
    set("XDataSource_I", COSValue::fromPointer("u"));
    EXPECT_STREQ(lib().XDataSource_I, "u");
    EXPECT_TRUE(noticeNames().empty());
    // Three sets, even the one repeating "t", leave a single live text, so the object owns its own
    // copy and releases the old one on each set.
    EXPECT_EQ(gLiveTexts.load(), 1);  // each replaced text was freed
}

TEST_F(PropertyKinds, TextFieldIsFreedWithTheObject) {
    set("XDataSource", COSValue::fromPointer("source"));
    EXPECT_STREQ(lib().XDataSource_I, "source");
    EXPECT_EQ(lib().XDataSourceMode, 1);
    // Gives up the fixture's reference; the text count falling to 0 shows that the object went
    // with it.
    object.reset();
    EXPECT_EQ(gLiveTexts.load(), 0);
}

TEST_F(PropertyKinds, StubNoticesDependOnTheObjectState) {
    struct Case {
        bool deleted, beingDeleted;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {false, false, {"XData_I:TT", "XDataCache:FT"}},
        {true, false, {}},
        {false, true, {}},
    };
    for (const Case& c : cases) {
        auto* obj = static_cast<tlox::COSObject*>(object.get());
        // The first flag means deleted, the second being deleted.
        obj->setStateFlags(c.deleted, c.beingDeleted);
        host::postSetNotices().clear();
        // A deleted object is no longer an object of the class: nothing is stored or posted.
        TestChartable& l = *static_cast<TestChartable*>(obj->getLibraryObject(cls->getName()));
        // Empties the cache so that a value stored by the previous case cannot pass for this
        // one's.
        l.cache = COSValue();
        info("XData_I")->setValue(obj, COSValue::fromBits(1));
        info("XDataCache")->setValue(obj, COSValue::fromBits(2));
        EXPECT_EQ(noticeNames(), c.expected) << c.deleted << c.beingDeleted;
        // Storing and posting are separate decisions: an object being deleted still takes the 2
        // but posts nothing, while a deleted one does neither.
        EXPECT_EQ(l.cache, c.deleted ? COSValue() : COSValue::fromBits(2));
        // Back to normal, so that neither the next case nor the teardown meets a deleted object.
        obj->setStateFlags(false, false);
    }
}

TEST_F(PropertyKinds, Defaults) {
    EXPECT_EQ(info("RecomputeNeeded")->getDefaultValue(), COSValue::fromByte(1));
    EXPECT_EQ(*info("XDataMode")->getDefaultValue().as<std::uint8_t>(), 0);
    // The public property has no default of its own making; it answers with the companion's.
    EXPECT_EQ(info("XData")->getDefaultValue(), info("XData_I")->getDefaultValue());
    // Built once: a builder that would fail now is not asked again.
    gFailDataDefaults = true;
    // The earlier request has already cached the default, so the failing builder is not reached.
    EXPECT_NO_THROW(info("XData_I")->getDefaultValue());
}

TEST_F(PropertyKinds, BuiltDefaultsAreFreedWithTheirPropertyInfos) {
    // Measured as a difference, because texts may already be alive before the second context is
    // set up.
    const long before = gLiveTexts.load();
    {
        // Lives in an inner block, so its end is what frees the class, the infos and the cached
        // default.
        host::Context other;
        other.makeCurrent();
        registerTestDatatypes();
        registerTestChartableClass();
        PropInfoPtr text = chart::framework::getClassPtr<TestChartable>()->findPropInfo(
            tlox::internal::makeInterned("XDataSource_I"));
        text->getDefaultValue();
        text->getDefaultValue();
        EXPECT_EQ(gLiveTexts.load(), before + 1);  // built once, as an internal copy
    }
    EXPECT_EQ(gLiveTexts.load(), before);  // the dropped context took the class and its infos
    // The inner context was current when it was destroyed, so the fixture's own must be made
    // current again.
    context().makeCurrent();
}

TEST_F(PropertyKinds, FailedDefaultRaisesBadInitialValueWithTheReportedNameAndCachesNothing) {
    gFailDataDefaults = true;
    struct Case {
        const char* property;
        const char* reported;
    };
    // The reported name can differ from the one asked for: XData_I reports XData, whereas
    // XDataSource_I reports itself.
    for (const Case& c : {Case{"XData_I", "XData"}, Case{"XData", "XData"},
                          Case{"XDataSource_I", "XDataSource_I"}, Case{"XDataCache", "XDataCache"}}) {
        host::legacyErrors().clear();
        try {
            info(c.property)->getDefaultValue();
            // Records the failure and goes on, so the remaining cases still run.
            ADD_FAILURE() << c.property << " did not raise";
        } catch (const foundation::core::except::IMsgIDException& e) {
            EXPECT_EQ(e.identifier(), "VEXTAL:gq:BadInitialValue");
            EXPECT_EQ(std::get<std::string>(e.message().args().at(0)), c.reported);
        }
        EXPECT_EQ(host::legacyErrors().items(), std::vector<std::string>{"VEXTAL:gq:BadInitialValue"});
    }
    gFailDataDefaults = false;
    // The same property failed above; success now shows that the failure was not cached and the
    // builder is asked again.
    EXPECT_NO_THROW(info("XData_I")->getDefaultValue());
}

TEST_F(PropertyKinds, ObjectOfAnotherClass) {
    const tlox::COSInterfacePtr node = gq::createSceneNode("SceneNode");
    // On an object of another class the mode kind answers 0, while the data and on/off kinds
    // answer an empty value.
    EXPECT_EQ(*info("XDataMode")->getValue(node.get()).as<std::uint8_t>(), 0);
    EXPECT_TRUE(info("XData_I")->getValue(node.get()).isEmpty());
    EXPECT_TRUE(info("RecomputeNeeded")->getValue(node.get()).isEmpty());
    host::webPropertySetChecks().clear();
    node->setProperty(COSGetPublicClient(), info("XData"), COSValue::fromBits(1));
    EXPECT_EQ(host::webPropertySetChecks().items(),
              std::vector<std::string>{"XData"});  // checked, then nothing
    std::uint8_t manual = 1;
    node->setProperty(COSGetPublicClient(), info("XDataMode"), COSValue::fromPointer(&manual));
    // Still the single entry from the XData set above.
    EXPECT_EQ(host::webPropertySetChecks().size(), 1u);  // the mode kind returns before its check
    EXPECT_TRUE(noticeNames().empty());
}

TEST_F(PropertyKinds, WebCheckFailureStoresNothing) {
    host::setCheckWebPropertySetSupportFunctor(
        [](tlox::COSInterfacePtr, std::string, tlox::COSValue) { throw std::runtime_error("refused"); });
    EXPECT_THROW(set("XData", COSValue::fromBits(5)), std::runtime_error);
    EXPECT_THROW(setMode("XDataMode", 1), std::runtime_error);
    // The check runs before the store, so when it throws, both the value and the mode keep their
    // starting state.
    EXPECT_EQ(lib().xData, COSValue());
    EXPECT_EQ(lib().XDataMode, 0);

    host::setCheckWebPropertySetSupportFunctor(nullptr);
    // A null functor does not mean "no check": calling the empty function throws, and the set
    // fails with it.
    EXPECT_THROW(set("XData", COSValue::fromBits(5)), std::bad_function_call);
}

TEST_F(PropertyKinds, InfosCarryTheirTableValues) {
    const PropRow cases[] = {
        {"XData", "vextal.graphics.datatype.AnyData", 0, 0, 0x2B44},
        {"XDataMode", "vextal.graphics.datatype.AutoManual", 0, 0, 0xB4C},
        {"XDataCache", "vextal.graphics.datatype.VectorData", 0, 1, 0x324},
        {"RecomputeNeeded", "vextal.graphics.datatype.on_off", 2, 2, 0xF4C},
    };
    // Compares each info with its whole expected row, so a changed table value shows up under the
    // property's name.
    for (const PropRow& c : cases) expectPropInfoCarries(info(c.name), c);
    EXPECT_TRUE(info("XDataMode")->isNeverAmbiguous());
    EXPECT_FALSE(info("XData_I")->canContainInterfaces());
}

}  // namespace
}  // namespace testing_support
