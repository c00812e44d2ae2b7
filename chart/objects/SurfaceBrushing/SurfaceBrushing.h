// The brushing overlay of a surface, graphics::chart::interaction::SurfaceBrushing, host class
// "vextal.graphics.chart.interaction.SurfaceBrushing": the internal world Group that every
// SurfaceBrushable keeps in BrushHandles_I to draw its brushed vertices with up to three
// highlights of its own (a world Quadrilateral over the brushed cells, a world Marker on the
// other brushed vertices and the never visible, pickable outline LineStrip of the cells), each
// held in a 1-by-1 object array, each with a listener on its "Hit" event.
#pragma once

#include "chart/objects/BrushOverlay/BrushOverlay.h"

namespace graphics::chart::interaction {

class SurfaceBrushing : public BrushOverlay<SurfaceBrushing> {
  public:
    static const ::chart::framework::ClassDescription& definition();

    // For the face, the marker and the outline, in that order: the listener detached and freed,
    // the primitive deleted with the overlay class's client, the holder freed.
    void destroyBrushPrimitives();
    // A new 2-by-1 cell: shared data copies of faceHighlight and markerHighlight, empty where
    // unset; the outline is never in it.
    zqArray* getBrushPrimitivesForTesting();
    // The overlay is marked dirty, so that the next update pass draws it for the new renderer.
    void rendererChanged();
    // Draws the brushed vertices of the parent surface anew: the last highlights go first, then
    // the brushed cells become one Quadrilateral (with its outline) over the Face's vertices and
    // the other brushed vertices one Marker. Raises "VEXTAL:libqvchart:SurfaceBrushingImplBrushSize"
    // when BrushData and ZData differ in size.
    void doUpdate(gq::SceneClient& client, gq::UpdateState& state) override;

    matrix::unique_array faceHighlight;
    matrix::unique_array markerHighlight;
    matrix::unique_array outlineHighlight;
    HitListener faceHitListener;
    HitListener markerHitListener;
    HitListener outlineHitListener;
};

// The SurfaceBrushing behind `object` as a scene node: null for no object, a deleted one, or an object
// of another class (a chart's BrushHandles may name any graphics object; only its overlay is
// acted on).
graphics::primitive::world::SceneNode* asSurfaceBrushing(const tlox::COSInterfacePtr& object);

// The class in the current context's package (looked up once per context; an empty find is
// retried), or null while no required context is active.
tlox::COSClass* findSurfaceBrushingClass();
::chart::framework::ClassInfo<SurfaceBrushing>* getSurfaceBrushingClassInfo();

// Registers the class into its package; called only by the registrar.
void registerSurfaceBrushingClass();

}  // namespace graphics::chart::interaction
