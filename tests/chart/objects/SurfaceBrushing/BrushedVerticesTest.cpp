// The sorting of brushed vertices into face and point vertices, done on whole mask blocks, agrees
// with the plain definition (a corner of a cell whose four corners are brushed and shown; every
// other shown brushed vertex a point) on random grids of every small shape, brush bytes of any
// value and hidden vertices; and the marker indices list the clear bits in order.
#include <gtest/gtest.h>

#include <vector>

#include "chart/objects/SurfaceBrushing/BrushedVertices.h"
#include "host/zq/matrix.h"
#include "tests/support/SplitMix64.h"

namespace {

using gq::VertexMask;
using graphics::chart::interaction::classifyBrushedVertices;

// The four cells around each brushed vertex, tested one by one: a cell is drawn when its four
// corners are brushed and shown.
bool isFaceVertex(const std::vector<std::uint8_t>& b, const VertexMask& hidden, std::size_t m, std::size_t n,
                  std::size_t i, std::size_t j) {
    auto drawn = [&](std::size_t k) { return b[k] && !hidden[k]; };
    auto full = [&](std::size_t ci, std::size_t cj) {  // the cell whose first corner is (ci, cj)
        return ci + 1 < m && cj + 1 < n && drawn(ci + cj * m) && drawn(ci + 1 + cj * m) &&
               drawn(ci + (cj + 1) * m) && drawn(ci + 1 + (cj + 1) * m);
    };
    return b[i + j * m] && ((i >= 1 && j >= 1 && full(i - 1, j - 1)) || (j >= 1 && full(i, j - 1)) ||
                            full(i, j) || (i >= 1 && full(i - 1, j)));
}

std::string bits(const VertexMask& mask) {
    std::string s;
    for (std::size_t k = 0; k < mask.size(); ++k) s += mask.test(k) ? '1' : '0';
    return s;
}

TEST(BrushedVertices, AgreeWithThePlainDefinitionOnRandomGrids) {
    std::uint64_t state = 25;
    for (std::size_t m = 1; m <= 11; ++m)
        for (std::size_t n = 1; n <= 9; ++n)
            for (int round = 0; round < 6; ++round) {
                const std::size_t total = m * n;
                std::vector<std::uint8_t> bytes(total);
                VertexMask hidden(total);
                const unsigned density = 1 + round % 3;  // sparse to mostly brushed
                for (std::size_t k = 0; k < total; ++k) {
                    const std::uint64_t r = testing_support::splitmix(state);
                    bytes[k] = r % 4 < density ? static_cast<std::uint8_t>(1 + (r >> 8) % 255) : 0;
                    hidden[k] = (r >> 20) % 9 == 0;
                }
                for (const bool noFaces : {false, true}) {
                    VertexMask faces(total), points(total);
                    for (std::size_t j = 0; j < n; ++j)
                        for (std::size_t i = 0; i < m; ++i) {
                            const std::size_t k = i + j * m;
                            const bool face = !noFaces && isFaceVertex(bytes, hidden, m, n, i, j);
                            faces[k] = !face || hidden[k];
                            points[k] = !(bytes[k] && !face) || hidden[k];
                        }
                    const auto got = classifyBrushedVertices(bytes.data(), m, n, noFaces, hidden);
                    SCOPED_TRACE(std::to_string(m) + "-by-" + std::to_string(n) +
                                 (noFaces ? ", no faces" : ""));
                    EXPECT_EQ(bits(got.faceMask), bits(faces));
                    EXPECT_EQ(bits(got.pointMask), bits(points));
                    EXPECT_EQ(got.faceCount, total - faces.count());
                    EXPECT_EQ(got.pointCount, total - points.count());
                }
            }
}

// Many blocks, with brush bytes whose low seven bits are zero (128) and a run across a block edge.
TEST(BrushedVertices, ReadEveryByteOfLargeGrids) {
    const std::size_t m = 67, n = 5;
    std::vector<std::uint8_t> bytes(m * n, 0);
    for (std::size_t k = 60; k < 70; ++k) bytes[k] = 128;
    bytes[m * n - 1] = 1;
    const auto got = classifyBrushedVertices(bytes.data(), m, n, true, VertexMask(m * n));
    EXPECT_EQ(got.pointCount, 11u);
    const matrix::unique_array indices(
        graphics::chart::interaction::clearBitIndexArray(got.pointMask, got.pointCount));
    const auto* k = static_cast<const std::uint32_t*>(zqGetData(indices.get()));
    std::vector<std::uint32_t> listed(k, k + zqGetNumberOfElements(indices.get()));
    EXPECT_EQ(listed, (std::vector<std::uint32_t>{61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 335}));
}

}  // namespace
