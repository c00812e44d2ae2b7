// Queries of the graphics core on scene nodes: the data extents of a node's children and a
// node's nearest pickable ancestor.
#pragma once

#include "host/gqscene/Group.h"
#include "host/zq/zqArray.h"

namespace gq {

// The union of the extents of the node's visible children (each with its own descendants),
// leaving out every node that the object array `excluded` holds (null: none), as a 1-by-6
// double row {xmin, xmax, ymin, ymax, zmin, zmax}; a 0-by-0 double when nothing contributes.
// A reference that is not a scene node raises "VEXTAL:gq:InvalidSceneNode".
zqArray* getChildExtents(const tlox::COSInterfacePtr& node, const zqArray* excluded);

// The nearest ancestor (parent first) whose pickable flag is on; empty when there is none.
tlox::COSInterfacePtr getPickableAncestor(const tlox::COSInterfacePtr& node);

}  // namespace gq
