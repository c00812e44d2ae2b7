// The graphics core's scene queries: extents of visible, not excluded children and the nearest
// pickable ancestor.
#include <gtest/gtest.h>

#include "host/gqscene/SceneQueries.h"
#include "host/gqscene/WorldClasses.h"
#include "host/tlox/ObjectManager.h"
#include "host/zq/matrix.h"
#include "tests/support/HostFixture.h"
#include "tests/support/MessageIdAssertions.h"

namespace testing_support {
namespace {

// Copies the returned array into a vector so that a test can compare all its values at once. The
// unique_array owns the result and frees it on return; an array without elements gives an empty
// vector.
std::vector<double> extentsOf(const tlox::COSInterfacePtr& node, const zqArray* excluded = nullptr) {
    const matrix::unique_array out(gq::getChildExtents(node, excluded));
    return {zqGetPr(out.get()), zqGetPr(out.get()) + zqGetNumberOfElements(out.get())};
}

using SceneQueries = HostFixture;

TEST_F(SceneQueries, ExtentsSkipHiddenAndExcludedSubtrees) {
    const auto root = gq::createSceneNode("Group");
    const auto shown = gq::createSceneNode("SceneNode");
    const auto hidden = gq::createSceneNode("Group");
    const auto underHidden = gq::createSceneNode("SceneNode");
    gq::asSceneNode(shown)->ownExtents = gq::Extents{1, 2, 1, 2, 1, 2};
    gq::asSceneNode(underHidden)->ownExtents = gq::Extents{-9, 9, -9, 9, -9, 9};
    gq::asGroup(root)->addChild(shown);
    gq::asGroup(root)->addChild(hidden);
    gq::asGroup(hidden)->addChild(underHidden);
    // The box of underHidden encloses that of shown, so the union is -9 to 9 in each dimension. It
    // sits two levels below the root, so this also needs the query to descend into nested groups.
    EXPECT_EQ(extentsOf(root), (std::vector<double>{-9, 9, -9, 9, -9, 9}));
    // Only the group is hidden, not the node that has the extents: a hidden parent takes its whole
    // subtree out of the union.
    gq::asSceneNode(hidden)->visible = false;
    EXPECT_EQ(extentsOf(root), (std::vector<double>{1, 2, 1, 2, 1, 2}));
    // Shown again, so that the exclusion alone must account for the smaller box below.
    gq::asSceneNode(hidden)->visible = true;
    const matrix::unique_array excluded(omCreateTLOXScalar(underHidden));
    EXPECT_EQ(extentsOf(root, excluded.get()), (std::vector<double>{1, 2, 1, 2, 1, 2}));
    // The query counts children only: shown has extents of its own, yet with nothing below it the
    // result is empty.
    EXPECT_TRUE(extentsOf(shown).empty());
}

TEST_F(SceneQueries, PickableAncestorStartsAtTheParent) {
    const auto root = gq::createSceneNode("Group");
    const auto mid = gq::createSceneNode("Group");
    const auto leaf = gq::createSceneNode("SceneNode");
    gq::asGroup(root)->addChild(mid);
    gq::asGroup(mid)->addChild(leaf);
    gq::asSceneNode(leaf)->pickable = true;
    // The leaf itself is pickable but no group above it is, so the answer is empty.
    EXPECT_TRUE(gq::getPickableAncestor(leaf).isEmpty());
    gq::asSceneNode(root)->pickable = true;
    EXPECT_EQ(gq::getPickableAncestor(leaf), root);
    // Both groups are pickable from here on, and the nearer one wins over the root.
    gq::asSceneNode(mid)->pickable = true;
    EXPECT_EQ(gq::getPickableAncestor(leaf), mid);
}

TEST_F(SceneQueries, Refusals) {
    const auto root = gq::createSceneNode("Group");
    const auto child = gq::createSceneNode("Group");
    gq::asGroup(root)->addChild(child);
    // Adding a child its group already holds is an error, not a silent repeat.
    EXPECT_MSGID(gq::asGroup(root)->addChild(child), "VEXTAL:gq:InvalidChild");
    EXPECT_MSGID(gq::asGroup(root)->addChild(root), "VEXTAL:gq:InvalidChild");
    EXPECT_MSGID(gq::asGroup(child)->addChild(root), "VEXTAL:gq:InvalidChild");  // no cycles
    EXPECT_MSGID(gq::getChildExtents(tlox::COSInterfacePtr(), nullptr), "VEXTAL:gq:InvalidSceneNode");
    EXPECT_MSGID(gq::createSceneNode("Nothing"), "VEXTAL:gq:UnknownSceneClass");
}

}  // namespace
}  // namespace testing_support
