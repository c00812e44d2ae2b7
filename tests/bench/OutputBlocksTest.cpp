// A call's output blocks are counted once each however many arrays and primitives share them
// (a surface's children share one vertex block), never when they were there before the call,
// and in the sizes of the blocks themselves.
#include <gtest/gtest.h>

#include <vector>

#include "bench/OutputBlocks.h"
#include "host/gqscene/Geometry.h"
#include "host/gqscene/Marker.h"
#include "host/zq/matrix.h"
#include "tests/support/HostFixture.h"

namespace {

namespace dt = graphics::datatype;

matrix::unique_array numeric(std::size_t m, std::size_t n, zqClassID cls) {
    return matrix::unique_array(zqCreateNumericMatrix(m, n, cls, zqREAL));
}

class OutputBlocksTest : public testing_support::HostFixture {};

TEST_F(OutputBlocksTest, CountsEachNewBlockOnceInItsOwnSize) {
    const matrix::unique_array vertices = numeric(3, 10, zqDOUBLE_CLASS);  // 240 bytes
    const matrix::unique_array quads = numeric(1, 8, zqUINT32_CLASS);      // 32
    const matrix::unique_array strips = numeric(1, 3, zqUINT32_CLASS);     // 12
    const matrix::unique_array colours = numeric(4, 10, zqUINT8_CLASS);    // 40, the input's
    const matrix::unique_array markers = numeric(1, 5, zqUINT32_CLASS);    // 20

    graphics::primitive::world::Geometry face, edge;
    face.vertexData = dt::PrimitiveVertexData(vertices.get());
    face.vertexIndices = dt::PrimitiveIndexData(quads.get());
    face.colorData = dt::PrimitiveColorData(colours.get());
    edge.vertexData = dt::PrimitiveVertexData(vertices.get());  // a copy over the same block
    edge.stripData = dt::PrimitiveStripData(strips.get());
    graphics::primitive::world::Marker marker;
    marker.vertexData = dt::PrimitiveVertexData(vertices.get());
    marker.vertexIndices = dt::PrimitiveIndexData(markers.get());

    bench::OutputBlocks blocks;
    blocks.exclude(colours.get());
    blocks.add(face);
    blocks.add(edge);
    blocks.add(marker);
    blocks.add(quads.get());
    blocks.add(nullptr);
    // The marker's sizes: the [6] of a new marker.
    EXPECT_EQ(blocks.sizes(), (std::vector<std::size_t>{240, 32, 12, 20, 8}));
    EXPECT_EQ(blocks.bytes(), 312u);
}

}  // namespace
