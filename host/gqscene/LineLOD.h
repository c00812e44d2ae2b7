// Level-of-detail reduction of a line series: the kernel behind the line task (LineLODTask.h).
// It knows nothing of tasks or host arrays beyond reading their elements.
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
//   passes an empty vector while its indices are automatic), at the kept vertices of the line. The task's trailing flag puts them at the kept vertices whatever the indices are
//   (the brushing overlay marks every brushed point it draws).
//
// Speed
//   One pass over the arrays. In a planar placement a run is extended by a tight loop that
//   assumes no gap (x's column test, y's running extremes); the extension is checked once at its
//   end (the mask's next set bit, a NaN seen, extremes finite) and walked again point by point
//   only when it held a gap. Without X a column's end is found by a galloping search (t grows
//   monotonically with i), so the loop reads Y alone, as a min-max per column does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "host/gqdatatypes/NumericReader.h"
#include "host/gqscene/VertexMask.h"
#include "host/gqscene/WorldPlacement.h"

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
    bool lineNeeded;               // the strip's vertices and strips
    bool markersNeeded;            // marker vertices
    bool markersAtKeptPoints;      // markers at the kept vertices, whatever the indices are
    const NumericReader* markerIndices;  // 1-based; null: none (markers at the kept vertices)
    double limit;                  // EdgeDetailLimit
    std::uint8_t method;           // EdgeDetailReductionMethod
    double scale;                  // pixel columns per unit of world x
};

// Which points make the line: point indices in order; strip s holds points[starts[s]] up to
// before points[starts[s + 1]]. `starts` always ends with points.size().
struct Selection {
    std::vector<index_t> points;
    std::vector<index_t> starts;
};

struct LineReduction {
    Selection line;                // empty unless the line or markers at its vertices are needed
    std::vector<index_t> markers;  // the points at the marker indices
    bool markersOnLine = false;    // markers sit on the line's kept vertices instead
};

// Reduces the line. `gaps` holds at least `count` bits (the caller's mask: set bits are left
// out); a scale that is not a positive number puts every point in one column.
LineReduction reduceLine(const LinePoints& points, VertexMask gaps, const WorldPlacement& placement,
                         const LineRequest& request);

// World coordinates of the selected points, three singles each (x, y, z) into `out`; a value
// beyond the single range becomes an infinity of its sign.
void placeVertices(const LinePoints& points, const WorldPlacement& placement, std::span<const index_t> selected,
                   float* out);

}  // namespace gq::lod
