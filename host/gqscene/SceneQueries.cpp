// Queries of the graphics core on scene nodes.
#include "host/gqscene/SceneQueries.h"

#include <algorithm>

#include "host/zq/zqErrors.h"

namespace gq {
namespace {

using graphics::primitive::world::Group;
using graphics::primitive::world::SceneNode;

// Answers two questions about the scene tree: the combined extents of what lies below a node, and
// which ancestor can be picked. Both first turn the reference into a live node through
// requireNode, which raises otherwise. Extents are gathered by a depth-first walk that merges
// boxes into one optional total, empty until something contributes.
bool isExcluded(const SceneNode* node, const zqArray* excluded) {
    if (!excluded || zqGetClassID(excluded) != zqOBJECT_CLASS) return false;
    for (zqIndex i = 0; i < zqGetNumberOfElements(excluded); ++i)
        if (zqGetObjectElement(excluded, i).get() == node->cosObject()) return true;
    return false;
}

void unite(std::optional<Extents>& total, const Extents& e) {
    // The first box is taken whole, since merging with zeros would pull the origin into the
    // result.
    if (!total) {
        total = e;
        return;
    }
    for (int axis = 0; axis < 3; ++axis) {
        (*total)[2 * axis] = std::min((*total)[2 * axis], e[2 * axis]);
        (*total)[2 * axis + 1] = std::max((*total)[2 * axis + 1], e[2 * axis + 1]);
    }
}

// A node that is not a group has no children to collect.
void collectChildren(const tlox::COSInterfacePtr& node, const zqArray* excluded,
                     std::optional<Extents>& total) {
    const Group* group = asGroup(node);
    if (!group) return;
    for (const tlox::COSInterfacePtr& ref : group->children()) {
        const SceneNode* child = asSceneNode(ref);
        // Skipping a hidden or excluded child skips its whole subtree too.
        if (!child || !child->visible || isExcluded(child, excluded)) continue;
        if (child->ownExtents) unite(total, *child->ownExtents);
        collectChildren(ref, excluded, total);
    }
}

SceneNode& requireNode(const tlox::COSInterfacePtr& ref) {
    SceneNode* node = asSceneNode(ref);
    if (!node) zq::raise("VEXTAL:gq", "InvalidSceneNode");
    return *node;
}

}  // namespace

zqArray* getChildExtents(const tlox::COSInterfacePtr& ref, const zqArray* excluded) {
    std::optional<Extents> total;
    // Called only for its check: without it a dead reference would look like a node with no
    // children.
    requireNode(ref);
    collectChildren(ref, excluded, total);
    if (!total) return zqCreateDoubleMatrix(0, 0, zqREAL);
    zqArray* out = zqCreateDoubleMatrix(1, 6, zqREAL);
    std::copy(total->begin(), total->end(), zqGetPr(out));
    return out;
}

tlox::COSInterfacePtr getPickableAncestor(const tlox::COSInterfacePtr& ref) {
    // The search starts at the parent, so the node's own pickable flag plays no part.
    for (const SceneNode* node = requireNode(ref).parent(); node; node = node->parent())
        if (node->pickable) return node->getCOSReference();
    return tlox::COSInterfacePtr();
}

}  // namespace gq
