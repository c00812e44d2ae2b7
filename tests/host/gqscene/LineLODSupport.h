// Helpers of the level-of-detail tests: a line task with test defaults, and its results read
// back as points and strip starts.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "host/gqscene/LineLODTask.h"
#include "host/zq/matrix.h"
#include "tests/support/Rows.h"

namespace lod_test {

using testing_support::kInf;
using testing_support::kNaN;
using testing_support::rowOf;

using Point = std::array<float, 3>;

inline std::vector<Point> pointsOf(const zqArray* vertices) {
    EXPECT_EQ(zqGetClassID(vertices), zqSINGLE_CLASS);
    EXPECT_EQ(zqGetM(vertices), 3u);
    const float* v = static_cast<const float*>(zqGetData(vertices));
    std::vector<Point> out;
    for (std::size_t k = 0; k < zqGetN(vertices); ++k) out.push_back({v[3 * k], v[3 * k + 1], v[3 * k + 2]});
    return out;
}

inline std::vector<std::uint32_t> startsOf(const zqArray* strips) {
    EXPECT_EQ(zqGetClassID(strips), zqUINT32_CLASS);
    EXPECT_EQ(zqGetM(strips), 1u);
    const auto* s = static_cast<const std::uint32_t*>(zqGetData(strips));
    return {s, s + zqGetN(strips)};
}

// The x (or y) coordinates of points, for compact expectations.
inline std::vector<float> coordinate(const std::vector<Point>& points, std::size_t c) {
    std::vector<float> out;
    for (const Point& p : points) out.push_back(p[c]);
    return out;
}

// A task's arguments with test defaults: no X or Z, every point kept, identity transform, no
// limit (every line is reduced), one column per unit of x, edge and markers needed.
struct LineArgs {
    matrix::unique_array x, y, z, indices;
    std::size_t n = std::numeric_limits<std::size_t>::max();  // numel(Y)
    gq::VertexMask mask;                                      // empty: n clear bits
    gq::UpdateState state;
    double limit = 0;
    std::uint8_t limitMode = 0;
    std::uint8_t method = 1;
    double scale = 1;
    bool edgeNeeded = true, needMarkers = true, markAll = false;

    std::shared_ptr<gq::LineLODTask> task() {
        const std::size_t count = n != std::numeric_limits<std::size_t>::max() ? n
                                  : y ? zqGetNumberOfElements(y.get())
                                      : 0;
        gq::VertexMask m = mask.empty() ? gq::VertexMask(count) : mask;
        return std::make_shared<gq::LineLODTask>(x.get(), y.get(), z.get(), count, m, state, limit, limitMode,
                                                 method, indices.get(), scale, edgeNeeded, needMarkers,
                                                 markAll);
    }
};

struct LineResult {
    std::vector<Point> vertices;
    std::vector<std::uint32_t> strips;
    std::vector<Point> markers;
};

inline LineResult resultOf(const gq::LineLODTask& task) {
    return {pointsOf(task.vertices()), startsOf(task.strips()), pointsOf(task.markerVertices())};
}

inline LineResult reduce(LineArgs& args) {
    const auto task = args.task();
    task->run();
    return resultOf(*task);
}

}  // namespace lod_test
