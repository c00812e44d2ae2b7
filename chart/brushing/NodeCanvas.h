// The test of the canvas that a scene node is drawn on, which decides whether brushed faces of
// a surface can be drawn as faces.
#pragma once

#include "host/tlox/COSInterfacePtr.h"

namespace chart {

// True when the canvas above `node` (or `node` itself, when it is one) cannot show a face drawn
// over a face at the same depth (its renderer does not honour face offsets), so that brushed
// faces are drawn as markers instead. False for a node that is not a live scene node or has no
// canvas above it.
bool checkNodeCanvas(tlox::COSInterfacePtr node);

}  // namespace chart
