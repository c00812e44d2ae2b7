// The highlight primitives of the surface brushing overlay: the surface child whose vertices they
// index (the anchor), the three primitives with their settings and "Hit" listeners, and their
// colours, texture and normals.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "chart/objects/BrushOverlay/BrushOverlay.h"
#include "host/gqdatatypes/GraphicsArrays.h"
#include "host/gqdatatypes/GraphicsEnumerations.h"
#include "host/tlox/COSInterfacePtr.h"
#include "host/zq/matrix.h"

namespace graphics::chart::interaction {

// A colour as the highlights take it: R, G, B, A bytes.
using Rgba = std::array<std::uint8_t, 4>;

// The vertex data of one child of a surface, and the child (which keeps them alive).
struct ChildVertexData {
    const graphics::datatype::PrimitiveVertexData* vertexData = nullptr;
    tlox::COSInterfacePtr child;
};

// The surface child the highlights are drawn over: its vertex data, and what the face highlight
// copies from the Face.
struct BrushAnchor {
    const graphics::datatype::PrimitiveVertexData* vertexData = nullptr;  // null: no child to anchor on
    graphics::datatype::DataBinding faceColorBinding = graphics::datatype::DataBinding::none;
    bool noFace = true;  // the anchor is not the Face (or there is none)
    double faceOffsetBias = 0.0;
    double faceOffsetFactor = 0.0;
    tlox::COSInterfacePtr child;  // the anchor, held while its vertex data are read
};

// The vertex data of the surface's Face, else its AlongEdge, else its MarkerHandle; with the
// Face, its FaceOffsetBias, FaceOffsetFactor and ColorBinding as its own properties read them.
// The parent reference is taken over and released.
BrushAnchor readBrushAnchor(tlox::COSInterfacePtr parent);

// The vertex data of the live world Geometry (or Marker) that `object`'s property `name` holds;
// none for an empty value, an object of another kind or one that is gone.
ChildVertexData getChildVertexData(const tlox::COSInterfacePtr& object, const char* name);

// New highlights, each a child of `overlay` (its `overlayHolder`, a 1-by-1 array holding it),
// recorded in `holder` as soon as it exists, then set up and given a listener (`listener`) that
// runs the brushing context menu for the overlay on its "Hit" event. A failure on the way leaves
// what was made in `holder` and `listener`, for the next removal to delete.
//
// The face highlight (world Quadrilateral): pickable, truecolor, the anchor Face's colour binding
// (texture-mapped with a one-texel texture of `color` when that binding is interpolated) and face
// offsets.
tlox::COSInterfacePtr createFaceHighlight(const tlox::COSInterfacePtr& overlay, const zqArray* overlayHolder,
                                          const BrushAnchor& anchor, const Rgba& color,
                                          matrix::unique_array& holder, HitListener& listener);
// The outline of the brushed cells (world LineStrip): never visible, but pickable everywhere and
// 2 wide, in the clear colour.
tlox::COSInterfacePtr createOutlineHighlight(const tlox::COSInterfacePtr& overlay,
                                             const zqArray* overlayHolder, matrix::unique_array& holder,
                                             HitListener& listener);
// The marker highlight (world Marker): pickable crosses of size 10 edged in `color`.
tlox::COSInterfacePtr createMarkerHighlight(const tlox::COSInterfacePtr& overlay,
                                            const zqArray* overlayHolder, const Rgba& color,
                                            matrix::unique_array& holder, HitListener& listener);

// The "ColorData" of `primitive` for `binding`: one column of `color` per quad (discrete), one in
// all (object), a texture coordinate 0 per vertex of `vertexData` (interpolated: the one texel of
// the highlight's texture), none otherwise.
void setBrushColorData(const tlox::COSInterfacePtr& primitive, const Rgba& color,
                       const graphics::datatype::PrimitiveVertexData& vertexData,
                       graphics::datatype::DataBinding binding, std::size_t quads);

// Makes `quadrilateral` texture-mapped over a new Texture of one texel (R, G, B, 0) of `color`,
// whose colour data are manual and whose alpha is not mapped.
void setBrushTexture(const tlox::COSInterfacePtr& quadrilateral, const Rgba& color);

// All-zero normals of `binding` (object: 1, discrete: one per quad, interpolated: one per vertex
// of `vertexData`) on `quadrilateral`; nothing for another binding.
void setBrushNormals(const tlox::COSInterfacePtr& quadrilateral, graphics::datatype::DataBinding binding,
                     const graphics::datatype::PrimitiveVertexData& vertexData, std::size_t quads);

}  // namespace graphics::chart::interaction
