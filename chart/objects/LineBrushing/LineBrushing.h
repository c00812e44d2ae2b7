// The brushing overlay of a line series, graphics::chart::interaction::LineBrushing, host class
// "vextal.graphics.chart.interaction.LineBrushing": the internal world Group that a Line keeps
// in BrushHandles_I to draw its brushed points, one world LineStrip and one world Marker per
// brush row, each with a listener on its "Hit" event.
#pragma once

#include <vector>

#include "chart/objects/BrushOverlay/BrushOverlay.h"

namespace graphics::chart::interaction {

class LineBrushing : public BrushOverlay<LineBrushing> {
  public:
    static const ::chart::framework::ClassDescription& definition();
    // Removes what the overlay still holds.
    ~LineBrushing() override;

    // Deletes the strips and markers the holders name (with the Line class's client, or the
    // overlay's own where no Line class can be found) and their listeners, and frees both holders.
    void destroyBrushPrimitives();
    // A new 2-by-1 cell: shared data copies of brushStrips and brushMarkers, empty where null.
    zqArray* getBrushPrimitivesForTesting();

    // 1-by-k object arrays of the strips and markers of brush rows 0 to k-1; null for none.
    matrix::unique_array brushStrips;
    matrix::unique_array brushMarkers;
    // Element i listens to the "Hit" event of strip i (marker i).
    std::vector<HitListener> stripHitListeners;
    std::vector<HitListener> markerHitListeners;
};

// The class in the current context's package (looked up once per context; an empty find is
// retried), or null while no required context is active.
tlox::COSClass* findLineBrushingClass();
::chart::framework::ClassInfo<LineBrushing>* getLineBrushingClassInfo();

// Registers the class into its package; called only by the registrar.
void registerLineBrushingClass();

}  // namespace graphics::chart::interaction
