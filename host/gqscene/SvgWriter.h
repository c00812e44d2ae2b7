// An SVG picture of a scene's world primitives, the host's own renderer for drivers (tests, the
// demo): it draws what the library put into the primitives, nothing more.
//
// World coordinates are those of the update state's transform: the viewport spans [0, 1] in x
// and y. The view looks at the world box [0, 1]^3 from a fixed direction (azimuth about z, then
// elevation; the default, from above, draws world x to the right and y up over the whole
// picture), orthographically. What is drawn:
//   - strips (LineStrip): a polyline per strip in its colour data and binding, line width (in
//     points, 4/3 px each), style (dashes scale with the width; none draws nothing) and join; a
//     non-finite vertex breaks a strip;
//   - markers (Marker): one shape of its style per vertex, its size the width in points (4/3 px
//     each), the edge and face in their colour data (no binding: not drawn);
//   - quadrilaterals: their quads as host/gqscene/VertexOrder.h reads them (quad strips with
//     strip data, else four indices, or four vertices without indices, each), in their colour
//     binding (object, per quad, or per vertex as the corners' mean), true colours or
//     texture-mapped ones looked up in the quad's texture;
//   - highlights (ListOfPointsHighlight): a square outline at each vertex;
//   - groups: their children, in order; an invisible node hides its subtree.
// Every piece (a quad, a segment or strip, a marker) is painted back to front by its depth under
// the view: a quad by its farthest corner, a segment by its nearest end, so that the sides of a
// quad show over it; a quad's face offset (as GL's polygon offset: the factor times its depth
// change per pixel, plus the bias in depth units) moves it further back. Pieces of equal depth keep
// the scene's order. Colours with alpha (truecoloralpha, texels whose fourth byte counts) are
// painted with that opacity. Each element names its class ("LineStrip", ...) and the primitive's
// description, for readers of the text.
#pragma once

#include <string>

#include "host/tlox/COSInterfacePtr.h"

namespace gq::svg {

struct View {
    double width = 560;  // pixels
    double height = 420;
    double azimuth = 0;     // degrees about world z
    double elevation = 90;  // degrees above the xy plane
};

// The SVG document of the scene below `root` (root included).
std::string renderScene(const tlox::COSInterfacePtr& root, const View& view = {});

}  // namespace gq::svg
