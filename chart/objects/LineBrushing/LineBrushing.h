// The brushing overlay of a line series, graphics::chart::interaction::LineBrushing, host class
// "vextal.graphics.chart.interaction.LineBrushing": the internal world Group that a Line keeps
// in BrushHandles_I to draw its brushed points, one world LineStrip and one world Marker per
// brush row, each with a listener on its "Hit" event.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "chart/objects/BrushOverlay/BrushOverlay.h"
#include "host/gqscene/UpdateState.h"
#include "host/gqscene/VertexMask.h"
#include "host/guiobj/AsyncDataProvider.h"

namespace graphics::chart::interaction {

class LineBrushing : public BrushOverlay<LineBrushing> {
  public:
    static const ::chart::framework::ClassDescription& definition();

    // Deletes the strips and markers the holders name (with the Line class's client, or the
    // overlay's own where no Line class can be found) and their listeners, and frees both holders.
    void destroyBrushPrimitives();
    // A new 2-by-1 cell: shared data copies of brushStrips and brushMarkers, empty where null.
    zqArray* getBrushPrimitivesForTesting();

    // Redraws the brushed points of the parent Line (LineBrushingUpdate.cpp says how). A parent
    // that is no live Line leaves everything as it is; BrushData that cannot be drawn (empty,
    // of another width than the Y data, X or Z of another length than Y) or an overlay that is
    // hidden or detached removes every primitive; BrushData of a class without a conversion
    // raises the property error of "BrushData".
    void doUpdate(gq::SceneClient& client, gq::UpdateState& state) override;
    // Keeps the primitives and listeners of the first k rows: the others are detached and
    // freed (listeners) and deleted with the overlay's class client (primitives), and the
    // holders shrink to at most k columns.
    void trimBrushPrimitives(std::size_t k);
    // trimBrushPrimitives(0), and both holders (and the brush bytes) freed.
    void clearBrushPrimitives();
    // The brush bytes of `brushData` (brushDataToUint8), kept from the last update while its
    // BrushData is the same array data: a redraw does not convert them again.
    const zqArray* brushBytesOf(const zqArray* brushData);

    // 1-by-k object arrays of the strips and markers of brush rows 0 to k-1; null for none.
    matrix::unique_array brushStrips;
    matrix::unique_array brushMarkers;
    // Element i listens to the "Hit" event of strip i (marker i).
    std::vector<HitListener> stripHitListeners;
    std::vector<HitListener> markerHitListeners;
    // The last brush bytes and a shared copy of the BrushData they came from, which keeps its
    // data block alive: the same block address then means the same data.
    matrix::unique_array brushBytesSource;
    matrix::unique_array brushBytes;
};

// What every row's level-of-detail task of one update reads: the Line's points (x and z null
// when absent), its reduction settings, the range mask of its numel(Y) points and the scale.
struct BrushLineInputs {
    const zqArray* x;
    const zqArray* y;
    const zqArray* z;
    std::size_t n;  // numel(Y): the mask's bits and the brush data's columns
    double edgeDetailLimit;
    std::uint8_t edgeDetailLimitMode;
    std::uint8_t reductionMethod;
    const zqArray* markerIndices;
    const gq::VertexMask& rangeMask;
    const gq::UpdateState& state;
    double scale;
    bool lineVisible;
};

// The providers of one row's reduced points: its vertices (which the marker takes too) and,
// for a visible line, its strips (else null). Reading the vertex count waits for the task.
struct BrushLODResult {
    std::shared_ptr<gui_objects::ArrayDataProvider> vertices;
    std::shared_ptr<gui_objects::ArrayDataProvider> strips;
    std::size_t vertexCount() const;
};

// Starts the level-of-detail task of brush row `row` of `rows` (bytes M-by-n, column-major):
// the points that are out of range or not brushed in the row are masked. Never waits.
BrushLODResult createLineLODProviders(const BrushLineInputs& line, const std::uint8_t* bytes, std::size_t row,
                                      std::size_t rows);

// The LineBrushing behind `object` as a scene node: null for no object, a deleted one, or an object
// of another class (a chart's BrushHandles may name any graphics object; only its overlay is
// acted on).
graphics::primitive::world::SceneNode* asLineBrushing(const tlox::COSInterfacePtr& object);

// The class in the current context's package (looked up once per context; an empty find is
// retried), or null while no required context is active.
tlox::COSClass* findLineBrushingClass();
::chart::framework::ClassInfo<LineBrushing>* getLineBrushingClassInfo();

// Registers the class into its package; called only by the registrar.
void registerLineBrushingClass();

}  // namespace graphics::chart::interaction
