// Level-of-detail reduction of a line series: the kernel behind the line task (LineLODTask.h).
// It knows nothing of tasks; of host arrays it reads elements (NumericReader) and hands its
// vertices over in a block of the host's allocator.
//
// Vocabulary
//   point i   0-based; its coordinates are (x_i, y_i, z_i), where an absent (or empty) X reads as
//             the host's 1..n and an absent Z as 0. `count` points are read: no array is read
//             past its end, so points past the shortest array are left out.
//   gap       a point left out of the line: its mask bit is set, a coordinate is not finite, or
//             (logarithmic dimension) not positive. Gaps split strips.
//   world     T (s(x), s(y), s(z), 1) (WorldPlacement.h).
//   t         world x times `scale` (pixel columns per unit of world x): a point's column is
//             floor(t). Columns are kept as doubles, so no t is too large for them.
//   run       consecutive points, no gap among them, in one column.
//   kept      points whose mask bit is clear.
//   planar    the placement is planar (WorldPlacement::isPlanar): t = x kx + k0 and heights
//             follow y, which the fast paths rely on; any other placement walks point by point.
//
// What the reduction keeps
//   With reduction on, each run becomes its first, lowest, highest and last point (in index
//   order, each once; lowest and highest by world y, the earliest point on ties). Within each
//   pixel column the strip then covers the pixels the full line covers: the column's vertical
//   extent and the segments into and out of it. A run never spans a gap or a change of column,
//   so lines whose x goes back and forth are reduced correctly, only less. The output is at most
//   four vertices per run; for x in order, runs <= the columns the line crosses + the gaps.
//   With reduction off every point that is not a gap is kept. Either way strips split at gaps
//   and a strip may hold a single vertex (a lone point between two gaps).
//
// When it is on (`shouldReduce`)
//   The kept points exceed the limit (`EdgeDetailLimit`), the limit is not +Inf, and the
//   reduction method (`EdgeDetailReductionMethod`) is not 0. Method 0 keeps every point; every
//   other value (1, the default) is the envelope above. The limit's auto/manual mode does not
//   change the rule: the limit holds however it was set.
//
// Markers
//   At the 1-based marker indices, in the order given; an index that is not a whole number in
//   1..count, or names a gap, is skipped. Without indices (none, or an empty array: the line
//   passes an empty vector while its indices are automatic), at the kept vertices of the line.
//   The task's trailing flag puts them at the kept vertices whatever the indices are (the
//   brushing overlay marks every brushed point it draws).
//
// Speed
//   One pass over the arrays. In a planar placement a run is extended as far as its column
//   reaches by scans that assume no gap (DoubleScans.h: x's column test, then y's extremes and
//   the first points that hold them, while the column's stretch is in cache); the stretch is
//   checked once (the mask's next set bit, a NaN seen, extremes finite) and walked again point
//   by point only when it held a gap. Without X a column's end is found by a galloping search
//   (t grows monotonically with i), so only Y is read, as a min-max per column does. Vertices
//   are placed as runs close, while their points are in cache, into a block that the vertex
//   array takes over.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "host/gqdatatypes/NumericReader.h"
#include "host/gqscene/VertexMask.h"
#include "host/gqscene/WorldPlacement.h"
#include "host/zq/matrix.h"

namespace gq::lod {

using index_t = std::size_t;
using graphics::datatype::NumericReader;

// The points a reduction reads (borrowed). `count` is at most the length of every present array.
struct LinePoints {
    const NumericReader* x;  // null: 1..n
    const NumericReader& y;
    const NumericReader* z;  // null: 0 (its dimension then counts as linear)
    index_t count;
};

// What the line's users need of it.
struct LineRequest {
    bool lineNeeded;                     // the strip's vertices and strips
    bool markersNeeded;                  // marker vertices
    bool markersAtKeptPoints;            // markers at the kept vertices, whatever the indices are
    const NumericReader* markerIndices;  // 1-based; null: none (markers at the kept vertices)
    double limit;                        // EdgeDetailLimit
    std::uint8_t method;                 // EdgeDetailReductionMethod
    double scale;                        // pixel columns per unit of world x
};

// World vertices, three singles each, in a block of the host's allocator that grows as they
// come and that the vertex array takes over (no copy). Move-only: it owns the block.
class VertexBlock {
  public:
    VertexBlock() = default;
    VertexBlock(VertexBlock&& o) noexcept;
    VertexBlock& operator=(VertexBlock&& o) noexcept;
    VertexBlock(const VertexBlock&) = delete;
    VertexBlock& operator=(const VertexBlock&) = delete;
    ~VertexBlock();

    void push(double x, double y, double z);  // each beyond the single range: an infinity
    index_t size() const { return size_ / 3; }
    const float* data() const { return data_; }
    // A 3-by-size() single array over the block, which it takes over.
    matrix::unique_array toArray() &&;

  private:
    float* data_ = nullptr;
    index_t size_ = 0, capacity_ = 0;  // in singles
};

// The line's vertices and its strips: strip s holds vertices starts[s] up to before
// starts[s + 1]; `starts` always ends with the vertex count.
struct LineStrips {
    VertexBlock vertices;
    std::vector<index_t> starts{0};
};

struct LineReduction {
    LineStrips line;             // empty unless the line or markers on its vertices are needed
    VertexBlock markers;         // at the marker indices
    bool markersOnLine = false;  // markers sit on the line's vertices instead
};

// Reduces the line. `gaps` is the caller's mask (set bits are left out; points past its end
// too); the reduction leaves in it the gaps it found in Z and drops its bits past the points. A
// scale that is not a positive number puts every point in one column.
LineReduction reduceLine(const LinePoints& points, VertexMask& gaps, const WorldPlacement& placement,
                         const LineRequest& request);

}  // namespace gq::lod
