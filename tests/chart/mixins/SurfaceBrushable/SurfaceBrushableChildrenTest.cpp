// SurfaceBrushable's five child primitives: made on demand and dropped again, adopted in slot
// order and registered as peers, given the surface's shared settings when attached and at each
// set, refused when of another class or gone, and the Face holding the face offsets.
#include <gtest/gtest.h>

#include <algorithm>

#include "host/gqdatatypes/PrimitiveFilters.h"
#include "host/gqscene/ChildPeers.h"
#include "host/gqscene/Group.h"
#include "host/gqscene/LineStrip.h"
#include "host/gqscene/Marker.h"
#include "host/gqscene/Quadrilateral.h"
#include "host/gqutils/FanoutProperty.h"
#include "tests/chart/mixins/SurfaceBrushable/SurfaceBrushableFixture.h"
#include "tests/support/MessageIdAssertions.h"

namespace testing_support {
namespace {

namespace gd = graphics::datatype;
namespace world = graphics::primitive::world;
using gd::PrivateClient;
using gd::PublicClient;

// Finds the part by the interned class name of Part and casts it without a runtime check, so
// kClassName has to name exactly the type asked for. The result is a raw pointer that owns
// nothing; in these tests the surface or a local handle keeps the object alive while the part is
// read.
template <class Part>
Part* partOf(const tlox::COSInterfacePtr& object) {
    return static_cast<Part*>(gq::partOfLiveObject(object, tlox::internal::makeInterned(Part::kClassName)));
}

class SurfaceBrushableChildren : public SurfaceBrushableFixture {
  protected:
    // Raw pointers are enough because the tests compare identity and order only. The vector keeps
    // no child alive, so each test holds its own handles to the children it expects to find here.
    std::vector<const tlox::COSInterface*> childrenInOrder() const {
        std::vector<const tlox::COSInterface*> out;
        for (const tlox::COSInterfacePtr& c : lib().children()) out.push_back(c.get());
        return out;
    }
};

TEST_F(SurfaceBrushableChildren, GetOrCreateMakesAdoptsInSlotOrderAndDrops) {
    Surface& s = lib();
    EXPECT_FALSE(s.getOrCreateAcrossEdge(false));  // not needed, absent: nothing
    EXPECT_FALSE(s.getAcrossEdge());

    // AcrossEdge is made first on purpose: Face and AlongEdge follow later and still have to end
    // up in front of it, which shows that the slot and not the time of creation decides the place.
    const tlox::COSInterfacePtr across = s.getOrCreateAcrossEdge(true);
    ASSERT_TRUE(across);
    EXPECT_EQ(s.getOrCreateAcrossEdge(true), across);  // made once
    const world::SceneNode* node = gq::asSceneNode(across);
    EXPECT_EQ(node->getDescription(), "SurfaceBrushable AcrossEdge");
    EXPECT_TRUE(node->isInternal());
    EXPECT_TRUE(node->isRequiredChild());
    EXPECT_EQ(static_cast<int>(node->getHandleVisibility()), 2);
    EXPECT_EQ(s.childRegistry().childHandles.at("AcrossEdge"), across);

    const tlox::COSInterfacePtr face = s.getOrCreateFace(true);
    const tlox::COSInterfacePtr along = s.getOrCreateAlongEdge(true);
    EXPECT_EQ(childrenInOrder(), (std::vector<const tlox::COSInterface*>{face.get(), along.get(), across.get()}));
    EXPECT_EQ(gq::childPeers(surface).size(), 3u);
    EXPECT_TRUE(s.isThisYours(along));
    // The surface does not count as its own child.
    EXPECT_FALSE(s.isThisYours(surface));

    // Passing false for a child that exists deletes it, where the same call for an absent child
    // does nothing. The handle held in along lets the test ask the object afterwards whether it
    // was deleted.
    EXPECT_FALSE(s.getOrCreateAlongEdge(false));
    EXPECT_TRUE(along->isDeleted());
    EXPECT_FALSE(s.getAlongEdge());
    // The slot's key stays in the registry with an empty handle; at() would throw if the entry had
    // been erased.
    EXPECT_FALSE(s.childRegistry().childHandles.at("AlongEdge"));
    EXPECT_EQ(childrenInOrder(), (std::vector<const tlox::COSInterface*>{face.get(), across.get()}));
    EXPECT_EQ(gq::childPeers(surface).size(), 2u);
}

TEST_F(SurfaceBrushableChildren, ChildPropertiesAreTheFiveSlotsCaseSensitively) {
    for (const char* name : {"Face", "AlongEdge", "AcrossEdge", "MarkerHandle", "SelectionHandle"})
        EXPECT_TRUE(lib().isChildProperty(name)) << name;
    EXPECT_FALSE(lib().isChildProperty("face"));
    // BrushHandles_I holds objects too, yet it is no child slot.
    EXPECT_FALSE(lib().isChildProperty("BrushHandles_I"));
}

TEST_F(SurfaceBrushableChildren, NewChildrenTakeTheSharedSettingsTheirModesAllow) {
    Surface& s = lib();
    // These four sets run while no child exists, so the values checked below can reach the
    // children only when they are created.
    s.setLineWidth(gd::Positive(2.0), PublicClient);
    s.setAmbientStrength(gd::LightingStrength(0.1), PublicClient);
    s.setMarker(gd::MarkerStyle::circle, PublicClient);
    s.setClipping(0, PublicClient);

    const auto* edge = partOf<world::LineStrip>(s.getOrCreateAlongEdge(true));
    EXPECT_EQ(double(edge->getLineWidth()), 2.0);
    EXPECT_EQ(double(edge->ambientStrength), 0.1);
    EXPECT_FALSE(edge->getClipping());
    const auto* face = partOf<world::Quadrilateral>(s.getOrCreateFace(true));
    EXPECT_EQ(double(face->ambientStrength), 0.1);
    const auto* marker = partOf<world::Marker>(s.getOrCreateMarkerHandle(true));
    EXPECT_EQ(double(marker->getLineWidth()), 2.0);
    EXPECT_EQ(marker->getStyle(), gd::MarkerStyle::circle);

    // A child whose own mode is manual keeps its value.
    const tlox::COSInterfacePtr mine = gq::createSceneNode("LineStrip");
    // The strip is set up before its own width is set, so the 7.0 is the last word on it when the
    // surface adopts it.
    gq::asSceneNode(mine)->Setup(mine);
    auto* strip = partOf<world::LineStrip>(mine);
    strip->setLineWidth(gd::Positive(7.0), PublicClient);
    s.setAcrossEdge(mine, PublicClient);
    // The surface's 2.0 is held back by the strip's own 7.0, while Clipping, which the strip never
    // set itself, still takes the surface's 0.
    EXPECT_EQ(double(strip->getLineWidth()), 7.0);
    EXPECT_FALSE(strip->getClipping());
}

TEST_F(SurfaceBrushableChildren, SharedSettingsReachTheChildrenInOrderBeforeTheyAreStored) {
    Surface& s = lib();
    // The array is in the order of the fan-out, which differs from the order of the slots:
    // AcrossEdge is reached before AlongEdge, although AlongEdge comes first among the children.
    const tlox::COSInterface* order[] = {s.getOrCreateFace(true).get(), s.getOrCreateAcrossEdge(true).get(),
                                         s.getOrCreateAlongEdge(true).get(), s.getOrCreateMarkerHandle(true).get(),
                                         s.getOrCreateSelectionHandle(true).get()};
    // Emptied after the five children are made, so the count below covers the calls of this one
    // set alone.
    host::fanoutCalls().clear();
    s.setClipping(0, PublicClient);
    const auto calls = host::fanoutCalls().items();
    ASSERT_EQ(calls.size(), 5u);
    for (std::size_t k = 0; k < calls.size(); ++k) {
        EXPECT_EQ(calls[k].child, order[k]) << k;
        EXPECT_EQ(calls[k].property, "Clipping");
    }
    EXPECT_EQ(s.getClipping(), 0);

    host::fanoutCalls().clear();
    host::filterCalls().clear();
    s.setMarkerSize(gd::Positive(9.0), PrivateClient);  // a filter row reaches only the marker
    EXPECT_TRUE(host::fanoutCalls().items().empty());
    ASSERT_EQ(host::filterCalls().size(), 1u);
    // Index 3 of the array above is the MarkerHandle child.
    EXPECT_EQ(host::filterCalls().items()[0].child, order[3]);

    // A word without a value reaches no child.
    host::fanoutCalls().clear();
    host::filterCalls().clear();
    set("LineWidth_I", tlox::COSValue(), s.getPrivateClient());
    set("Marker_I", tlox::COSValue(), s.getPrivateClient());
    EXPECT_TRUE(host::fanoutCalls().items().empty());
    EXPECT_TRUE(host::filterCalls().items().empty());
    // No width was set in this test, and the empty word leaves the starting value of 0.5 in place.
    EXPECT_EQ(double(s.getLineWidth()), 0.5);
}

TEST_F(SurfaceBrushableChildren, AChildOfAnotherClassOrAGoneOneIsRefused) {
    Surface& s = lib();
    // This child has to survive both refusals below, which shows that a refused set leaves the
    // slot as it was.
    const tlox::COSInterfacePtr along = s.getOrCreateAlongEdge(true);
    const tlox::COSInterfacePtr marker = gq::createSceneNode("Marker");
    EXPECT_MSGID(s.setAlongEdge(marker, PublicClient), "VEXTAL:class:RequireClass");
    const tlox::COSInterfacePtr gone = gq::createSceneNode("LineStrip");
    // The handle stays non-null after the deletion. The object has the right class for the slot,
    // so the error below comes from its being gone and not from the class check that refuses the
    // Marker.
    gone->deleteObject(nullptr);
    EXPECT_MSGID(s.setAlongEdge(gone, PublicClient), "VEXTAL:gq:dt_conv:Matrix_to_HObject:BadHandle");
    EXPECT_EQ(s.getAlongEdge(), along);

    host::sceneNotices().clear();
    s.setAlongEdge({}, PrivateClient);  // none: removed and forgotten, not deleted
    EXPECT_FALSE(s.getAlongEdge());
    EXPECT_FALSE(along->isDeleted());
    // Only AlongEdge had been adopted; neither refused object was left behind among the peers.
    EXPECT_TRUE(gq::childPeers(surface).empty());
    EXPECT_EQ(twoFlagNotices(surface), std::vector<std::string>{"AlongEdge:FT"});
}

// A new child in place of a parented one takes its place among the children, in the registry and
// among the peers; the replaced child is deleted.
TEST_F(SurfaceBrushableChildren, AReplacedChildGivesItsPlaceToTheNewOne) {
    Surface& s = lib();
    // Three children are made so that the one replaced sits in the middle, where a new child
    // merely appended at the end would show up in the order check.
    const tlox::COSInterfacePtr face = s.getOrCreateFace(true);
    const tlox::COSInterfacePtr old = s.getOrCreateAlongEdge(true);
    const tlox::COSInterfacePtr across = s.getOrCreateAcrossEdge(true);
    const tlox::COSInterfacePtr mine = gq::createSceneNode("LineStrip");
    gq::asSceneNode(mine)->Setup(mine);
    s.setAlongEdge(mine, PublicClient);
    EXPECT_TRUE(old->isDeleted());
    EXPECT_EQ(s.getAlongEdge(), mine);
    EXPECT_EQ(s.childRegistry().childHandles.at("AlongEdge"), mine);
    EXPECT_EQ(childrenInOrder(), (std::vector<const tlox::COSInterface*>{face.get(), mine.get(), across.get()}));
    const std::vector<tlox::COSInterfacePtr> peers = gq::childPeers(surface);
    // Peers are checked by count: the old child must be gone and the new one present exactly once,
    // not registered a second time by the replacement.
    EXPECT_EQ(std::count(peers.begin(), peers.end(), old), 0);
    EXPECT_EQ(std::count(peers.begin(), peers.end(), mine), 1);
}

TEST_F(SurfaceBrushableChildren, TheFaceHoldsTheFaceOffsets) {
    Surface& s = lib();
    s.setFaceOffsetBias(0.5, PublicClient);  // no Face: dropped
    // With no Face to hold it, the 0.5 is lost and the getter answers 0.0.
    EXPECT_EQ(s.getFaceOffsetBias(), 0.0);

    const tlox::COSInterfacePtr faceRef = s.getOrCreateFace(true);
    const auto* face = partOf<world::Quadrilateral>(faceRef);
    // Making the Face comes before this point, so only the notices of the factor's set are
    // compared below.
    host::sceneNotices().clear();
    s.setFaceOffsetFactor(2.0, PublicClient);
    EXPECT_EQ(face->getFaceOffsetFactor(), 2.0);
    EXPECT_EQ(face->faceOffsetFactorMode, 1);
    EXPECT_EQ(s.getFaceOffsetFactor(), 2.0);
    // One public set gives two notices on the surface, the value first and then its mode, although
    // both values are stored in the Face.
    EXPECT_EQ(twoFlagNotices(surface),
              (std::vector<std::string>{"FaceOffsetFactor_I:FT", "FaceOffsetFactorMode:FT"}));

    // Set-up gives a present Face the offsets' defaults.
    s.Setup(surface);
    // The 2.0 set above does not survive a second set-up: the factor goes back to 1.5, and the
    // bias gets 0.0001.
    EXPECT_EQ(face->getFaceOffsetFactor(), 1.5);
    EXPECT_EQ(face->getFaceOffsetBias(), 0.0001);
}

}  // namespace
}  // namespace testing_support
