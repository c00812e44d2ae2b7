// Child slots on the test-only plot: children made on demand, adopted in slot order, replaced
// in place, detached; the class check before any change; the registry and peers that follow the
// children; the pushes of the plot's settings into a new child, and a filter given no value.
#include <gtest/gtest.h>

#include "chart/framework/TypedAccessors.h"
#include "host/gqutils/DefaultProperties.h"
#include "host/gqutils/Themes.h"
#include "tests/chart/framework/TestPlotFixture.h"
#include "tests/support/MessageIdAssertions.h"

namespace testing_support {
namespace {

namespace fw = chart::framework;
using graphics::datatype::PrivateClient;
using graphics::datatype::PublicClient;
using tlox::COSInterfacePtr;

class ChildSlots : public TestPlotFixture {
  protected:
    void TearDown() override {
        host::themeApplications().clear();
        host::defaultPropertyCalls().clear();
        TestPlotFixture::TearDown();
    }
    template <fw::PropertyName Slot>
    void setSlot(const COSInterfacePtr& child) {
        fw::setObject<TestPlot, Slot>(lib(), child, PrivateClient);
    }
    template <fw::PropertyName Slot>
    COSInterfacePtr need(bool needed) {
        return fw::getOrCreateChild<TestPlot, Slot>(lib(), needed);
    }
    std::vector<COSInterfacePtr> children() const { return gq::asGroup(plot)->children(); }
    const fw::ChildRegistry& registry() const { return lib().childRegistry(); }
    COSInterfacePtr entry(const char* slot) const { return registry().childHandles.at(slot); }
};

TEST_F(ChildSlots, ANewChildIsSetUpDescribedInternalHiddenAndTakesThePlotsSettings) {
    COSInterfacePtr edge = fw::createChild<TestPlot, "Edge">(lib());
    const auto* node = gq::asSceneNode(edge);
    EXPECT_EQ(host::sceneHookCalls().items().at(0).hook, "Setup");
    EXPECT_EQ(node->getDescription(), "TestPlot Edge");
    EXPECT_TRUE(node->isInternal());
    EXPECT_EQ(node->getHandleVisibility(), gd::HandleVisibility::off);
    EXPECT_EQ(edge->getParent(), COSInterfacePtr());  // the plot adopts it when the slot is set
    // Every setting that fans out to the Edge, in table order: the filter, then the mode rule.
    EXPECT_EQ(double(*storedValue(edge, "LineWidth_I").as<gd::Positive>()), 0.5);
    EXPECT_EQ(*storedValue(edge, "LineStyle").as<gd::LineStyle>(), gd::LineStyle::solid);
    EXPECT_TRUE(node->getClipping());
    EXPECT_EQ(host::filterCalls().size(), 1u);
    EXPECT_TRUE(host::fanoutCalls().items().empty());  // pushed, not fanned out
}

// A filtered setting whose word carries no value (an empty word, a null address) is the missing
// value of the row's datatype: the framework's error, and the child is left as it was.
TEST_F(ChildSlots, AFilterGivenNoValueRaisesTheMissingValueAndPassesNothing) {
    const COSInterfacePtr edge = fw::createChild<TestPlot, "Edge">(lib());
    host::filterCalls().clear();
    const fw::PropertyRecord* row = TestPlot::definition().findProperty("LineStyle_I");
    ASSERT_TRUE(row && row->fanout.filter);
    for (const tlox::COSValue none : {tlox::COSValue(), tlox::COSValue::fromPointer(nullptr)}) {
        try {
            row->fanout.filter(*row, edge, none);
            ADD_FAILURE() << "no error";
        } catch (const foundation::core::except::IMsgIDException& e) {
            EXPECT_EQ(e.identifier(), "VEXTAL:class:RequireClass");
            EXPECT_EQ(std::get<std::string>(e.message().args().at(0)), "vextal.graphics.datatype.LineStyle");
        }
    }
    EXPECT_EQ(host::filterCalls().size(), 0u);
    EXPECT_EQ(*storedValue(edge, "LineStyle").as<gd::LineStyle>(), gd::LineStyle::solid);
}

TEST_F(ChildSlots, AChildKeepsTheSettingsItsOwnManualModeHolds) {
    const COSInterfacePtr edge = newChild("Strip");
    const std::uint8_t manual = 1;
    const gd::Positive three = 3.0;
    edge->setProperty(COSGetPublicClient(),
                      edge->getClass()->findPropInfo(tlox::internal::makeInterned("LineWidthMode")).get(),
                      tlox::COSValue::fromPointer(&manual));
    edge->setProperty(COSGetPublicClient(),
                      edge->getClass()->findPropInfo(tlox::internal::makeInterned("LineWidth_I")).get(),
                      tlox::COSValue::fromPointer(&three));
    lib().Clipping_I = 0;
    setSlot<"Edge">(edge);
    EXPECT_EQ(double(*storedValue(edge, "LineWidth_I").as<gd::Positive>()), 3.0);
    EXPECT_FALSE(gq::asSceneNode(edge)->getClipping());  // no ClippingMode: the plot's value
    EXPECT_EQ(host::filterCalls().size(), 1u);            // a filter whatever the modes
}

TEST_F(ChildSlots, GetOrCreateMakesOnceAndDropsWithTheClassClient) {
    EXPECT_EQ(need<"Dots">(false), COSInterfacePtr());  // not needed, absent
    EXPECT_TRUE(host::objectServiceCalls().items().empty());

    const COSInterfacePtr dots = need<"Dots">(true);
    EXPECT_EQ(need<"Dots">(true), dots);  // needed, present: the same
    EXPECT_EQ(lib().Dots, dots);
    EXPECT_EQ(children(), std::vector<COSInterfacePtr>{dots});
    EXPECT_EQ(gq::childPeers(plot), std::vector<COSInterfacePtr>{dots});
    EXPECT_EQ(entry("Dots"), dots);

    EXPECT_EQ(need<"Dots">(false), COSInterfacePtr());
    EXPECT_TRUE(dots->isDeleted());
    ASSERT_EQ(host::objectServiceCalls().size(), 1u);
    EXPECT_EQ(host::objectServiceCalls().items()[0].client, classClient()->name());
    // The removal leaves nothing naming the gone child.
    EXPECT_EQ(lib().Dots, COSInterfacePtr());
    EXPECT_EQ(entry("Dots"), COSInterfacePtr());
    EXPECT_TRUE(children().empty());
    EXPECT_TRUE(gq::childPeers(plot).empty());
}

TEST_F(ChildSlots, ChildrenJoinAfterTheNearestEarlierSlotAndAreRegistered) {
    const COSInterfacePtr dots = newChild("Dots"), halo = newChild("Halo"), edge = newChild("Strip");
    gqutils::themes::setTheme(plot, "dark");
    setSlot<"Halo">(halo);  // first: no earlier slot holds a child
    setSlot<"Dots">(dots);  // after nothing: the Edge slot is empty
    setSlot<"Edge">(edge);
    EXPECT_EQ(children(), (std::vector<COSInterfacePtr>{edge, dots, halo}));
    EXPECT_EQ(gq::childPeers(plot), (std::vector<COSInterfacePtr>{halo, dots, edge}));
    EXPECT_EQ(registry().findPrecedingChild("Halo"), dots);
    EXPECT_EQ(registry().childNameIndex.at("Halo"), 2);
    EXPECT_EQ(gqutils::themes::themeOf(edge), "dark");
    EXPECT_EQ(host::defaultPropertyCalls().size(), 3u);
    // Each set stores a child link, marks the child required and notifies.
    EXPECT_EQ(lib().Edge.getReferenceType(), tlox::COSReferenceType::childLink);
    EXPECT_TRUE(gq::asSceneNode(edge)->isRequiredChild());
    EXPECT_EQ(notices(), (std::vector<std::string>{"Halo:FT", "Dots:FT", "Edge:FT"}));
    for (const auto& call : host::childListCalls().items()) EXPECT_EQ(call.client, classClient()->name());

    // The same child again changes nothing among the children, and still notifies.
    forgetRecords();
    setSlot<"Edge">(edge);
    EXPECT_TRUE(host::childListCalls().items().empty());
    EXPECT_EQ(notices(), std::vector<std::string>{"Edge:FT"});
    EXPECT_TRUE(lib().isThisYours(edge));
    EXPECT_FALSE(lib().isThisYours(plot));
}

TEST_F(ChildSlots, AChildOfAnotherClassOrAGoneOneChangesNothing) {
    const COSInterfacePtr edge = need<"Edge">(true);
    forgetRecords();
    EXPECT_MSGID(setSlot<"Edge">(newChild("Dots")), "VEXTAL:class:RequireClass");
    const COSInterfacePtr gone = newChild("Strip");
    gone->deleteObject(nullptr);
    forgetRecords();
    EXPECT_MSGID(setSlot<"Edge">(gone), "VEXTAL:gq:dt_conv:Matrix_to_HObject:BadHandle");
    EXPECT_EQ(lib().Edge, edge);
    EXPECT_EQ(children(), std::vector<COSInterfacePtr>{edge});
    EXPECT_TRUE(host::childListCalls().items().empty());
    EXPECT_TRUE(host::childPeerCalls().items().empty());
    EXPECT_TRUE(notices().empty());
}

TEST_F(ChildSlots, AReplacedChildIsDeletedAndTheRegistryAndPeersFollowTheNewOne) {
    const COSInterfacePtr halo = need<"Halo">(true);
    const COSInterfacePtr old = need<"Edge">(true);
    const COSInterfacePtr fresh = fw::createChild<TestPlot, "Edge">(lib());
    setSlot<"Edge">(fresh);
    EXPECT_EQ(children(), (std::vector<COSInterfacePtr>{fresh, halo}));  // in the old one's place
    EXPECT_EQ(entry("Edge"), fresh);
    EXPECT_EQ(gq::childPeers(plot), (std::vector<COSInterfacePtr>{halo, fresh}));
    EXPECT_TRUE(old->isDeleted());
    EXPECT_EQ(host::childListCalls().items().back().operation, "replace");
}

TEST_F(ChildSlots, NoChildRemovesTheCurrentOneAlsoWhenItIsGone) {
    const COSInterfacePtr edge = need<"Edge">(true);
    const COSInterfacePtr dots = need<"Dots">(true);
    // Any value but a one-element object array names no child: the child leaves, undeleted.
    matrix::unique_array two(omCreateTLOXMatrix(1, 2, edge->getClass()->getName()));
    set("Edge", tlox::COSValue::fromPointer(two.get()), classClient());
    EXPECT_FALSE(edge->isDeleted());
    EXPECT_EQ(edge->getParent(), COSInterfacePtr());
    EXPECT_EQ(entry("Edge"), COSInterfacePtr());
    EXPECT_EQ(gq::childPeers(plot), std::vector<COSInterfacePtr>{dots});

    dots->deleteObject(nullptr);  // gone before its slot is emptied
    setSlot<"Dots">({});
    EXPECT_TRUE(gq::childPeers(plot).empty());
    EXPECT_TRUE(children().empty());
    EXPECT_EQ(lib().Dots, COSInterfacePtr());
}

TEST_F(ChildSlots, ChildPropertiesAreTheSlotsAndCaseCounts) {
    EXPECT_TRUE(lib().isChildProperty("Halo"));
    EXPECT_FALSE(lib().isChildProperty("halo"));
    EXPECT_FALSE(lib().isChildProperty("Overlay_I"));
    EXPECT_EQ(info("Edge")->getMemberSetAccess(), 2);
    EXPECT_TRUE(info("Edge")->getDefaultValue().isEmpty());
}

}  // namespace
}  // namespace testing_support
