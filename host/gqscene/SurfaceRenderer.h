// The graphics core's shared surface renderer (gq::surface_impl): the update and the legend icon
// of every surface chart object, read through its SurfaceUpdateProxy.
//
// The surface is the m-by-n Z over X (a vector of n values, one per column, or m-by-n; empty:
// 1..n) and Y (a vector of m values, one per row, or m-by-n; empty: 1..m); vertex (i, j) is
// number k = i + j*m. Null or empty Z, or X and Y that fit no grid, draw nothing. World
// coordinates are the data mapped by the update state's transform.
//
// Children and when they are needed:
//   - Face (Quadrilateral) while FaceColor is not none: VertexData 3-by-(m*n) in vertex order,
//     VertexIndices 1-based, four per cell whose four corners are finite (a, b, c, d round the
//     cell) and no StripData, so that every four indices are one quad; ColorBinding object
//     (an explicit colour), discrete (flat: the colour of each quad's first corner, one per quad)
//     or interpolated (interp, texturemap: one per vertex); colours are CData mapped through the
//     renderer's colormap (Z where CData fits no grid; direct CData are 1-based colormap indices)
//     or CData's own true colours, with FaceAlpha (AlphaData for flat and interp). Lighting
//     other than none binds the proxy's normals: face normals per quad (flat), vertex normals
//     per vertex (gouraud).
//   - AlongEdge (LineStrip, one strip per row) while MeshStyle is row or both, and AcrossEdge
//     (one strip per column) while it is column or both, both only while EdgeColor and
//     LineStyle are not none: the Face's vertices, strips split at non-finite vertices.
//   - MarkerHandle (Marker) while Marker is not none: markers at the finite vertices; the face
//     colour it draws (an automatic one is the state's reference colour) goes back through
//     setCachedMarkerFaceColor.
//   - SelectionHandle (ListOfPointsHighlight) while the object is highlighted: a sparse lattice
//     of the finite vertices.
// Each normals kind is read at most once per update (a vertex normals read recomputes the face
// normals), and the renderer keeps its own shared copy of what it read.
#pragma once

#include <functional>

#include "host/gqscene/SceneClient.h"
#include "host/gqscene/SurfaceUpdateProxy.h"
#include "host/gqscene/UpdateState.h"
#include "host/zq/zqArray.h"

namespace gq::surface_impl {

// Fills the surface's children for this update (the installed renderer: drawSurface unless a
// driver replaced it).
void doUpdate(SurfaceUpdateProxy& proxy, SceneClient& client, UpdateState& state);
// The legend icon: a new 1-by-1 object array of a Group holding a small quad in the face colour
// and its outline in the edge colour (either left out when its colour is none); the caller owns it.
zqArray* getLegendGraphic(SurfaceUpdateProxy& proxy);

// The host's own renderer and icon builder, which the two calls above run by default.
void drawSurface(SurfaceUpdateProxy& proxy, SceneClient& client, UpdateState& state);
zqArray* buildLegendGraphic(SurfaceUpdateProxy& proxy);

// Lets a driver put its own renderer (a recording one, say) in place of drawSurface and
// buildLegendGraphic for the guard's lifetime; an empty function keeps the host's.
class ScopedRenderer {
  public:
    using Update = std::function<void(SurfaceUpdateProxy&, SceneClient&, UpdateState&)>;
    using Legend = std::function<zqArray*(SurfaceUpdateProxy&)>;
    explicit ScopedRenderer(Update update, Legend legend = {});
    ~ScopedRenderer();
    ScopedRenderer(const ScopedRenderer&) = delete;
    ScopedRenderer& operator=(const ScopedRenderer&) = delete;

  private:
    Update previousUpdate_;
    Legend previousLegend_;
};

}  // namespace gq::surface_impl
