// The level-of-detail task of a line series.
#include "host/gqscene/LineLODTask.h"

#include <limits>
#include <stdexcept>

#include "host/gqscene/DataSpace.h"

namespace gq {
namespace {

using graphics::datatype::NumericReader;

// Carries a line series from the caller's arrays to finished vertex, strip and marker arrays. The
// constructor gathers shared copies and settings into `in_`, so `run` needs nothing from the
// caller. `run` settles how many points can be read, has `lod::reduceLine` do the reduction, and
// turns the result into host arrays. The getters then check the task's kind and return shared
// copies of those arrays; asked before `run` has stored them, they raise InvalidTask.
matrix::unique_array sharedUnlessEmpty(const zqArray* a) {
    return matrix::unique_array(a && !zqIsEmpty(a) ? zqCreateSharedDataCopy(a) : nullptr);
}

WorldPlacement placementOf(const UpdateState& state) {
    using Scale = graphics::axis::dataspace::DataSpace::Scale;
    const auto& space = state.getDataSpace();
    return {
        state.transform,
        {space.getScale(0) == Scale::Log, space.getScale(1) == Scale::Log, space.getScale(2) == Scale::Log}};
}

// Shifts 0-based starts to the host's 1-based ones: {0, 3, 5} becomes [1, 4, 6], whose last entry
// is one past the final vertex. `starts` must not be empty, as `back()` is read; a line without
// vertices still has {0}, giving [1].
matrix::unique_array stripArray(const std::vector<lod::index_t>& starts) {
    // Equality is refused too, because `start + 1` is what gets stored: 4294967295 would wrap to
    // 0. Checking the last entry is enough, since it is the vertex count and no start exceeds it.
    if (starts.back() >= std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("a line strip's vertex count does not fit its 32-bit starts");
    matrix::unique_array strips(zqCreateNumericMatrix(1, starts.size(), zqUINT32_CLASS, zqREAL));
    auto* out = static_cast<std::uint32_t*>(zqGetData(strips.get()));
    for (const lod::index_t start : starts) *out++ = static_cast<std::uint32_t>(start + 1);
    return strips;
}

LineLODTask& lineTask(gui_objects::asynctask::Task& task) {
    auto* line = dynamic_cast<LineLODTask*>(&task);
    if (!line) zq::raise("VEXTAL:gq", "InvalidTask");
    return *line;
}

matrix::unique_array sharedCopy(const zqArray* a) {
    if (!a) zq::raise("VEXTAL:gq", "InvalidTask");  // asked before the task ran
    return matrix::unique_array(zqCreateSharedDataCopy(a));
}

}  // namespace

LineLODTask::LineLODTask(const zqArray* x, const zqArray* y, const zqArray* z, std::size_t n, VertexMask mask,
                         const UpdateState& state, double edgeDetailLimit, std::uint8_t edgeDetailLimitMode,
                         std::uint8_t reductionMethod, const zqArray* markerIndices, double scale,
                         bool edgeNeeded, bool needMarkerVertices, bool markAllKeptPoints) {
    in_.x = sharedUnlessEmpty(x);
    // Unlike X and Z, an empty Y stays an array: it means no points, while an empty X means 1..n.
    in_.y.reset(y ? zqCreateSharedDataCopy(y) : nullptr);
    in_.z = sharedUnlessEmpty(z);
    in_.n = n;
    in_.mask = std::move(mask);
    in_.placement = placementOf(state);
    in_.edgeDetailLimit = edgeDetailLimit;
    in_.edgeDetailLimitMode = edgeDetailLimitMode;
    in_.reductionMethod = reductionMethod;
    in_.markerIndices = sharedUnlessEmpty(markerIndices);
    in_.scale = scale;
    in_.edgeNeeded = edgeNeeded;
    in_.needMarkerVertices = needMarkerVertices;
    in_.markAllKeptPoints = markAllKeptPoints;
}

void LineLODTask::run() {
    const NumericReader x(in_.x.get()), y(in_.y.get()), z(in_.z.get()), indices(in_.markerIndices.get());
    std::size_t count = std::min(in_.n, y.size());
    // Tests the array, not the reader's size, so that an absent X does not cut the count to
    // nothing. With n = 10, 8 values in Y and 6 in X, 6 points are read.
    if (in_.x) count = std::min(count, x.size());
    if (in_.z) count = std::min(count, z.size());
    const lod::LinePoints points{in_.x ? &x : nullptr, y, in_.z ? &z : nullptr, count};
    const lod::LineRequest request{in_.edgeNeeded,
                                   in_.needMarkerVertices,
                                   in_.markAllKeptPoints,
                                   in_.markerIndices ? &indices : nullptr,
                                   in_.edgeDetailLimit,
                                   in_.reductionMethod,
                                   in_.scale};
    // The mask goes in by reference and comes back changed, so `inputs()` shows the reduction's
    // gaps afterwards.
    lod::LineReduction reduction = lod::reduceLine(points, in_.mask, in_.placement, request);

    matrix::unique_array strips = stripArray(reduction.line.starts);
    matrix::unique_array vertices = std::move(reduction.line.vertices).toArray();
    // Markers on the line share the data of `vertices`, so this has to come after `toArray` and
    // before `vertices` is moved away.
    matrix::unique_array markers = reduction.markersOnLine
                                       ? matrix::unique_array(zqCreateSharedDataCopy(vertices.get()))
                                       : std::move(reduction.markers).toArray();
    // Stored last, so an exception above leaves the earlier results untouched.
    vertices_ = std::move(vertices);
    strips_ = std::move(strips);
    markerVertices_ = std::move(markers);
}

matrix::unique_array LineVertexDataGetter::operator()(gui_objects::asynctask::Task& task) const {
    return sharedCopy(lineTask(task).vertices());
}

matrix::unique_array LineStripDataGetter::operator()(gui_objects::asynctask::Task& task) const {
    return sharedCopy(lineTask(task).strips());
}

matrix::unique_array MarkerVertexDataGetter::operator()(gui_objects::asynctask::Task& task) const {
    return sharedCopy(lineTask(task).markerVertices());
}

}  // namespace gq
