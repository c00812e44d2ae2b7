// Stored kinds on a class over a scene base: values carried by address and on/off bytes compared,
// handed to the children that share them and stored, each notice in the form its row names; the
// object field; the dependent with a named companion; the three class flags.
#include <gtest/gtest.h>

#include <cstdio>

#include "chart/framework/TypedAccessors.h"
#include "host/gqdatatypes/ValueDatatype.h"
#include "host/gqutils/HonorModes.h"
#include "host/util/GraphicsState.h"
#include "host/zq/Recorders.h"
#include "tests/chart/framework/TestPlotFixture.h"
#include "tests/support/MessageIdAssertions.h"

namespace testing_support {
namespace {

using graphics::datatype::PrivateClient;
using graphics::datatype::PublicClient;
using tlox::COSValue;

// Every notice of the object as "<property>:<T|F><T|F>" or "<property>:0x<word>".
std::vector<std::string> allNotices(const tlox::COSInterfacePtr& object) {
    // Notices keep the order in which the host recorded them, and one with neither of the two
    // forms below adds nothing. Flags (true, true) on Clipping_I give "Clipping_I:TT"; dirty flags
    // 0x10100 on LineWidth_I give "LineWidth_I:0x10100".
    std::vector<std::string> out;
    for (const host::SceneNotice& n : host::sceneNoticesOf(object.get())) {
        if (n.form == host::SceneNotice::Form::twoFlags)
            out.push_back(n.property + ":" + (n.first ? "T" : "F") + (n.second ? "T" : "F"));
        if (n.form == host::SceneNotice::Form::dirtyFlags) {
            char word[16];
            std::snprintf(word, sizeof word, "0x%X", n.flags);
            out.push_back(n.property + ":" + word);
        }
    }
    return out;
}

using StoredKinds = TestPlotFixture;

// The cases share one plot and run in order, so each starts from the value the one before it left.
// Clipping_I starts at 1, goes to 0 and then back to on, which makes both of its rows a change;
// moving a row may turn a change into a repeat and empty its expected list.
TEST_F(StoredKinds, EachStoredRowNotifiesAChangeInItsOwnForm) {
    // The cases carry the addresses of these locals, not copies, so the locals have to live until
    // the loop ends.
    const gd::Positive two = 2.0;
    const gd::LineStyle dashed = gd::LineStyle::dashed;
    const std::uint8_t manual = 1, automatic = 0;
    struct Case {
        const char* property;
        COSValue value;
        std::vector<std::string> expected;
    };
    // The letters and the word come from the notice form of the property's row, not from the old
    // and new values: Clipping_I tells TT both when it goes off and when it goes on. ClippingMode
    // names no form in the class table and tells FT.
    const Case cases[] = {
        {"LineWidth_I", COSValue::fromPointer(&two), {"LineWidth_I:0x10100"}},
        {"LineWidth_I", COSValue::fromPointer(&two), {}},  // unchanged: stored and passed on, not told
        {"LineStyle_I", COSValue::fromPointer(&dashed), {"LineStyle_I:0x10100"}},
        {"Clipping_I", COSValue::fromByte(0), {"Clipping_I:TT"}},
        {"Clipping_I", COSValue::fromByte(7), {"Clipping_I:TT"}},  // any nonzero byte is on
        {"LineWidthMode", COSValue::fromPointer(&manual), {}},
        {"LineWidthMode", COSValue::fromPointer(&automatic), {"LineWidthMode:0x10100"}},  // leaves manual
        {"ClippingMode", COSValue::fromPointer(&manual), {}},
        {"ClippingMode", COSValue::fromPointer(&automatic), {"ClippingMode:FT"}},
    };
    for (const Case& c : cases) {
        host::sceneNotices().clear();
        set(c.property, c.value, classClient());
        EXPECT_EQ(allNotices(plot), c.expected) << c.property;
    }
    EXPECT_EQ(double(lib().LineWidth_I), 2.0);
    EXPECT_EQ(lib().LineStyle_I, gd::LineStyle::dashed);
    EXPECT_EQ(lib().Clipping_I, 1);
}

TEST_F(StoredKinds, AValueWithoutAnAddressStoresPassesOnAndNotifiesNothing) {
    // A live Edge gives the LineStyle filter a target, so an empty filter list below shows that
    // the set stopped early and not that there was no child to reach. The LineWidth fan-out
    // records a call even for an absent child.
    const tlox::COSInterfacePtr edge = chart::framework::getOrCreateChild<TestPlot, "Edge">(lib(), true);
    forgetRecords();
    for (const COSValue none : {COSValue(), COSValue::fromPointer(nullptr)}) {
        set("LineWidth_I", none, classClient());
        set("LineStyle_I", none, classClient());
    }
    EXPECT_EQ(double(lib().LineWidth_I), 0.5);
    EXPECT_TRUE(host::fanoutCalls().items().empty());
    EXPECT_TRUE(host::filterCalls().items().empty());
    EXPECT_TRUE(allNotices(plot).empty());
}

TEST_F(StoredKinds, NewValuesReachTheSharingChildrenInOrderBeforeTheStore) {
    const tlox::COSInterfacePtr edge = chart::framework::getOrCreateChild<TestPlot, "Edge">(lib(), true);
    const tlox::COSInterfacePtr halo = chart::framework::getOrCreateChild<TestPlot, "Halo">(lib(), true);
    forgetRecords();
    chart::framework::setPair<TestPlot, "Clipping", "Clipping_I">(lib(), std::uint8_t{0}, PrivateClient);
    // Every named child is offered the value, the absent Dots too; then the plot stores it.
    const auto calls = host::fanoutCalls().items();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].child, edge.get());
    EXPECT_EQ(calls[1].child, nullptr);
    EXPECT_EQ(calls[2].child, halo.get());
    // Halo's class is defined without stored properties, so the value is read from the scene node
    // itself.
    EXPECT_FALSE(gq::asSceneNode(halo)->getClipping());
    EXPECT_EQ(lib().Clipping_I, 0);
    EXPECT_EQ(lib().ClippingMode, 0);  // client 0 writes the companion

    // Honoured modes keep a child's manual value; the plot still stores its own.
    gqutils::GQHandle::setFanoutsHonorModes(plot, true);
    const std::uint8_t manual = 1;
    // info() looks names up in the plot's class, so the Edge's LineWidthMode is found through the
    // Edge's own class.
    edge->setProperty(COSGetPublicClient(),
                      edge->getClass()->findPropInfo(tlox::internal::makeInterned("LineWidthMode")).get(),
                      COSValue::fromPointer(&manual));
    host::fanoutCalls().clear();
    chart::framework::setPair<TestPlot, "LineWidth", "LineWidth_I">(lib(), gd::Positive(3.0), PublicClient);
    EXPECT_EQ(host::fanoutCalls().items().at(0).outcome, host::FanoutCall::Outcome::keptManual);
    EXPECT_TRUE(host::fanoutCalls().items().at(0).honorModes);
    EXPECT_EQ(double(lib().LineWidth_I), 3.0);
    EXPECT_EQ(lib().LineWidthMode, 1);  // a public set makes the mode manual
}

TEST_F(StoredKinds, AChildThatRefusesTheValueStopsTheRowAndTheStore) {
    const tlox::COSInterfacePtr edge = chart::framework::getOrCreateChild<TestPlot, "Edge">(lib(), true);
    const tlox::COSInterfacePtr dots = chart::framework::getOrCreateChild<TestPlot, "Dots">(lib(), true);
    forgetRecords();
    // Switched on after both children exist, so that their creation does not meet the failure.
    host::setDatatypeCopiesFail("vextal.graphics.datatype.Positive", true);  // the children's stores fail
    const gd::Positive four = 4.0;
    EXPECT_THROW(set("LineWidth_I", COSValue::fromPointer(&four), classClient()), std::bad_alloc);
    // Reset before the ASSERT below, which leaves the test at once when it fails and would then
    // leave the switch on.
    host::resetDatatypeCopyFailures();
    ASSERT_EQ(host::fanoutCalls().size(), 1u);  // the Edge raised: the Dots were not reached
    EXPECT_EQ(host::fanoutCalls().items()[0].child, edge.get());
    // The fan-out comes before the store, so the exception leaves the plot at its initial 0.5 and
    // no notice is made.
    EXPECT_EQ(double(lib().LineWidth_I), 0.5);
    EXPECT_TRUE(allNotices(plot).empty());
}

TEST_F(StoredKinds, FilterRowsReachOnlyALiveChild) {
    const gd::LineStyle dotted = gd::LineStyle::dotted;
    set("LineStyle_I", COSValue::fromPointer(&dotted), classClient());
    EXPECT_TRUE(host::filterCalls().items().empty());  // no Edge yet

    const tlox::COSInterfacePtr edge = chart::framework::getOrCreateChild<TestPlot, "Edge">(lib(), true);
    host::filterCalls().clear();
    // An Edge that is being loaded exists but does not count as live: the set below must not run
    // the filter for it.
    static_cast<tlox::COSObject*>(edge.get())->setBeingLoaded(true);
    set("LineStyle_I", COSValue::fromPointer(&dotted), classClient());
    EXPECT_TRUE(host::filterCalls().items().empty());
    // The plot already holds dotted from the first set, yet the filter runs: an unchanged value is
    // still passed on.
    static_cast<tlox::COSObject*>(edge.get())->setBeingLoaded(false);
    set("LineStyle_I", COSValue::fromPointer(&dotted), classClient());
    ASSERT_EQ(host::filterCalls().size(), 1u);
    EXPECT_EQ(host::filterCalls().items()[0].filter, "filter_LineStyleToPrimLineStyle");
    EXPECT_EQ(*storedValue(edge, "LineStyle").as<gd::LineStyle>(), gd::LineStyle::dotted);
}

TEST_F(StoredKinds, ANamedCompanionWithoutModeWarnsOnEveryGetAndSet) {
    host::warnings().clear();
    const std::uint8_t manual = 1;
    set("NormalMode", COSValue::fromPointer(&manual));
    // The class table gives this row the companion "NormalsMode", so the byte ends in the mode of
    // the Normals storage, though the property is called NormalMode.
    EXPECT_EQ(lib().Normals.mode, 1);
    EXPECT_EQ(*info("NormalMode")->getValue(plot.get()).as<std::uint8_t>(), 1);
    // Copied before the default is read below, so the count covers one set and one get.
    const auto warnings = host::warnings().items();
    ASSERT_EQ(warnings.size(), 2u);
    for (const resource_core::BaseMsgID& w : warnings) {
        EXPECT_EQ(w.identifier(), "VEXTAL:gq:willberemoved");
        EXPECT_EQ(std::get<std::string>(w.args().at(0)), "NormalMode");
    }
    EXPECT_EQ(*info("NormalMode")->getDefaultValue().as<std::uint8_t>(), 0);  // the companion's default
}

TEST_F(StoredKinds, AnObjectFieldStoresAnyOneObjectAndNotifiesEverySet) {
    const tlox::COSInterfacePtr other = newChild("Dots");
    chart::framework::setObjectPair<TestPlot, "Overlay_I", "Overlay_I">(lib(), other, PrivateClient);
    // The second set hands over the same object and still notifies, unlike the stored rows that
    // compare first.
    chart::framework::setObjectPair<TestPlot, "Overlay_I", "Overlay_I">(lib(), other, PrivateClient);
    EXPECT_EQ(lib().Overlay_I, other);
    EXPECT_EQ(lib().Overlay_I.getReferenceType(), tlox::COSReferenceType::plain);
    EXPECT_FALSE(gq::asSceneNode(other)->isRequiredChild());
    EXPECT_EQ(other->getParent(), tlox::COSInterfacePtr());  // no child side
    EXPECT_EQ(notices(), (std::vector<std::string>{"Overlay_I:FT", "Overlay_I:FT"}));
    EXPECT_TRUE(info("Overlay_I")->getDefaultValue().isEmpty());
    EXPECT_FALSE(info("Overlay_I")->isDeepCopy());
    EXPECT_TRUE(info("Edge")->isDeepCopy());
}

TEST_F(StoredKinds, ClassFlagsAndSealingAreReadWhenAsked) {
    const tlox::COSClassInfo* classInfo = cls->getClassInfo();
    EXPECT_TRUE(classInfo->classTraitA());
    EXPECT_FALSE(classInfo->classTraitB());
    EXPECT_FALSE(classInfo->isHidden());
    // The switch is thrown after the class was registered and the same class info answers
    // differently, so sealing is worked out when asked and not kept from registration.
    host::setSealGraphicsClasses(true);
    EXPECT_TRUE(classInfo->isSealed());
    host::setSealGraphicsClasses(false);
    EXPECT_FALSE(classInfo->isSealed());
}

}  // namespace
}  // namespace testing_support
