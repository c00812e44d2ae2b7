// The level-of-detail task of a line series: it reduces the line's points on the task service
// (LineLOD.h says what it keeps) and holds the reduced vertex, strip and marker data for the
// three getters that the line's children read them through.
//
// The task owns what it reads: shared-data copies of X, Y, Z and the marker indices (no copy of
// their data), its own mask, and a copy of what it needs of the update state (the transform and
// the data space's scales). Whoever started it may empty, refill or delete its data meanwhile.
#pragma once

#include <cstdint>

#include "host/gqscene/LineLOD.h"
#include "host/gqscene/UpdateState.h"
#include "host/gqscene/VertexMask.h"
#include "host/guiobj/AsyncTask.h"
#include "host/zq/matrix.h"

namespace gq {

// What a task was given (after the door's copies), for drivers that watch tasks start.
struct LineLODInputs {
    matrix::unique_array x, y, z;  // x and z null when absent (an empty X or Z counts as absent)
    std::size_t n = 0;
    VertexMask mask;  // after the run, as the reduction left it (LineLOD.h, reduceLine)
    WorldPlacement placement;
    double edgeDetailLimit = 0;
    std::uint8_t edgeDetailLimitMode = 0;
    std::uint8_t reductionMethod = 0;
    matrix::unique_array markerIndices;  // null: none (an empty array counts as none)
    double scale = 0;
    bool edgeNeeded = false;
    bool needMarkerVertices = false;
    bool markAllKeptPoints = false;  // the trailing flag: markers at the kept vertices
};

class LineLODTask : public gui_objects::asynctask::Task {
  public:
    // x and z may be null; markerIndices null or empty means none. The limit mode
    // and the trailing flag are described in LineLOD.h ("When it is on", "Markers").
    LineLODTask(const zqArray* x, const zqArray* y, const zqArray* z, std::size_t n, VertexMask mask,
                const UpdateState& state, double edgeDetailLimit, std::uint8_t edgeDetailLimitMode,
                std::uint8_t reductionMethod, const zqArray* markerIndices, double scale, bool edgeNeeded,
                bool needMarkerVertices, bool markAllKeptPoints);

    void run() override;

    const LineLODInputs& inputs() const { return in_; }
    // The results, once the task has run: vertices 3-by-k single, strips 1-by-(s+1) uint32
    // (1-based first vertex of each strip, then k + 1), marker vertices 3-by-m single. Arrays
    // that were not asked for are empty (3-by-0, and strips [1]).
    const zqArray* vertices() const { return vertices_.get(); }
    const zqArray* strips() const { return strips_.get(); }
    const zqArray* markerVertices() const { return markerVertices_.get(); }

  private:
    LineLODInputs in_;
    matrix::unique_array vertices_, strips_, markerVertices_;
};

// The getters that array-data providers read a finished LineLODTask with; each returns a new
// array over the task's result data. Another kind of task raises "VEXTAL:gq:InvalidTask".
struct LineVertexDataGetter {
    matrix::unique_array operator()(gui_objects::asynctask::Task& task) const;
};
struct LineStripDataGetter {
    matrix::unique_array operator()(gui_objects::asynctask::Task& task) const;
};
struct MarkerVertexDataGetter {
    matrix::unique_array operator()(gui_objects::asynctask::Task& task) const;
};

}  // namespace gq
