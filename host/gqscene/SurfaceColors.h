// The colours of the shared surface renderer (gq::surface_impl): per-vertex RGBA colours of a
// surface from its colour values through the renderer's colormap, or from true colours, with
// the alpha of a MeshAlpha setting.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "host/gqdatatypes/GraphicsEnumerations.h"
#include "host/gqdatatypes/GraphicsValues.h"
#include "host/gqscene/SurfaceUpdateProxy.h"
#include "host/zq/matrix.h"

namespace gq::surface_impl {

using Rgba8 = std::array<std::uint8_t, 4>;

// The colour of the renderer's colormap at t in [0, 1] (clamped; NaN: the first entry), opaque.
Rgba8 colormapAt(double t);
// An explicit colour with `alpha` in [0, 1].
Rgba8 toRgba8(const std::array<double, 4>& rgba, double alpha);

// What the vertex colours of an m-by-n grid are made of, as the proxy gives it.
struct ColourSources {
    std::size_t m = 0, n = 0;
    const zqArray* cdata = nullptr;  // m-by-n colour values, m-by-n-by-3 true colours, or other
    const zqArray* z = nullptr;      // the colour values when CData fits no grid
    graphics::datatype::CDataMapping cdataMapping = graphics::datatype::CDataMapping::scaled;
    const zqArray* alphaData = nullptr;
    graphics::datatype::AlphaDataMapping alphaMapping = graphics::datatype::AlphaDataMapping::none;
};

struct VertexColours {
    matrix::unique_array rgba;  // 4-by-(m*n) uint8, column k the colour of vertex k
    bool translucent = false;   // some alpha below 255
};

// The colours of every vertex: values mapped through the colormap (scaled between their finite
// extremes, or direct 1-based colormap indices) or true colours in [0, 1]; a non-finite value is
// transparent. The alpha is the setting's value, or for flat, interp and texturemap the
// AlphaData (scaled between its finite extremes, or direct in [0, 1]; opaque when AlphaData
// fits no grid or AlphaDataMapping is none). `cache` keeps the colours and the limits used.
VertexColours makeVertexColours(const ColourSources& sources, const graphics::datatype::MeshAlpha& alpha,
                                ColorDataCache* cache);

}  // namespace gq::surface_impl
