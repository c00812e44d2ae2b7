// Two brush layers on the demo's Line: a figure with a two-row BrushStyleMap above it and a
// 2-row BrushData with brushed runs; after an update pass, each layer's colour and the vertices
// its strip and marker draw.
#pragma once

#include "host/tlox/COSInterfacePtr.h"

namespace demo {

// Puts a "vextal.ui.Figure" above the Line's topmost ancestor (the Line itself when it has no
// parent) unless that is a figure already, gives the figure a two-row BrushStyleMap (style 1
// orange, style 2 blue) and sets the Line's BrushData to two rows over its YData points: row 1
// brushes two runs in style 1, row 2 one run in style 2. Answers the figure, the root to update
// and draw. Raises what the host raises.
tlox::COSInterfacePtr addLineBrushLayers(const tlox::COSInterfacePtr& line);

// Prints, per brush row, its strip's and marker's colours and vertex counts as the last update
// pass left them ("  brush row 1: rgb(255,127,0) strip alpha 50, 42 vertices; marker alpha 95,
// 42 vertices"); nothing when the Line has no brush layers.
void printLineBrushLayers(const tlox::COSInterfacePtr& line);

}  // namespace demo
