// The quads of a Quadrilateral: with strip data each strip is a run of vertex pairs whose quad k
// is v(2k), v(2k+1), v(2k+3), v(2k+2); without it every four indices are one quad in order; a
// primitive without indices visits its vertices in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/gqscene/Quadrilateral.h"
#include "host/gqscene/VertexOrder.h"
#include "host/gqscene/WorldClasses.h"
#include "host/tlox/ObjectManager.h"
#include "host/zq/matrix.h"
#include "tests/support/HostFixture.h"

namespace testing_support {
namespace {

using gq::QuadCorners;
using graphics::primitive::world::Quadrilateral;
using VertexOrderOfAQuadrilateral = HostFixture;

std::vector<std::size_t> upTo(std::size_t count) {
    std::vector<std::size_t> order;
    for (std::size_t k = 0; k < count; ++k) order.push_back(k);
    return order;
}

matrix::unique_array starts(const std::vector<double>& values) {
    matrix::unique_array a(zqCreateDoubleMatrix(1, values.size(), zqREAL));
    std::copy(values.begin(), values.end(), zqGetPr(a.get()));
    return a;
}

std::string text(const std::vector<QuadCorners>& quads) {
    std::string out;  // appended to only: GCC 12 at -O3 misreads "(" + text as an overlapping copy
    for (const QuadCorners& q : quads) {
        out.append("(");
        for (std::size_t c = 0; c < 4; ++c) out.append(std::to_string(q[c])).append(c < 3 ? " " : ")");
    }
    return out;
}

TEST(VertexOrder, QuadsFollowTheStripDataOrComeFourIndicesEach) {
    struct Case {
        const char* what;
        std::vector<std::size_t> order;
        std::vector<double> strips;  // empty: no strip data
        std::vector<QuadCorners> quads;
    };
    const Case cases[] = {
        {"no strip data: four indices a quad, a last group of three none",
         upTo(11),
         {},
         {{0, 1, 2, 3}, {4, 5, 6, 7}}},
        {"a single start is no strip data", upTo(8), {1}, {{0, 1, 2, 3}, {4, 5, 6, 7}}},
        {"a strip of three pairs holds two quads", upTo(6), {1, 7}, {{0, 1, 3, 2}, {2, 3, 5, 4}}},
        {"strips one after another; an odd last vertex closes nothing",
         upTo(9),
         {1, 5, 10},
         {{0, 1, 3, 2}, {4, 5, 7, 6}}},
        {"strips of fewer than four vertices hold none", upTo(4), {1, 3, 4, 5}, {}},
        // The surface highlight's quad (a, b, c, d) handed over as (d, a, c, b), one strip each.
        {"one-quad strips (d, a, c, b) go round as (d, a, b, c)",
         {3, 0, 4, 1, 4, 1, 5, 2},
         {1, 5, 9},
         {{3, 0, 1, 4}, {4, 1, 2, 5}}},
        {"a start that goes back makes an empty strip", upTo(8), {1, 5, 3}, {{0, 1, 3, 2}}},
        {"a start that names no vertex makes an empty strip; one past the order ends there",
         upTo(7),
         {0, 3, 20},
         {{2, 3, 5, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const matrix::unique_array strips = c.strips.empty() ? nullptr : starts(c.strips);
        EXPECT_EQ(text(gq::quadsOf(c.order, strips.get())), text(c.quads));
    }
}

// Only vertex data that fill their 3-by-n shape hold vertices: an empty array of a vast shape
// holds none, and is never walked as if it did.
TEST_F(VertexOrderOfAQuadrilateral, WithoutIndicesItsQuadsAreThoseOfTheVerticesItsDataHold) {
    const tlox::COSInterfacePtr object = gq::createSceneNode("Quadrilateral");
    auto& quad = *static_cast<Quadrilateral*>(
        gq::partOfLiveObject(object, tlox::internal::makeInterned(Quadrilateral::kClassName)));
    struct Case {
        const char* what;
        std::size_t m, n;
        std::vector<QuadCorners> quads;
    };
    const Case cases[] = {
        {"eight vertices: two quads", 3, 8, {{0, 1, 2, 3}, {4, 5, 6, 7}}},
        {"two rows are no vertices", 2, 8, {}},
        {"an empty array of 2^40 columns", 0, std::size_t(1) << 40, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const matrix::unique_array vertices(zqCreateDoubleMatrix(c.m, c.n, zqREAL));
        quad.vertexData = graphics::datatype::PrimitiveVertexData(vertices.get());
        EXPECT_EQ(text(gq::quadsOf(quad)), text(c.quads));
    }
}

TEST(VertexOrder, APrimitiveWithoutIndicesVisitsItsVerticesInOrder) {
    EXPECT_EQ(gq::indexOrder(nullptr, 3), upTo(3));
    const matrix::unique_array none(zqCreateDoubleMatrix(1, 0, zqREAL));
    EXPECT_EQ(gq::indexOrder(none.get(), 2), upTo(2));
    const matrix::unique_array indices = starts({3, 1, 0});
    EXPECT_EQ(gq::indexOrder(indices.get(), 3), (std::vector<std::size_t>{2, 0, gq::kNoVertex}));
}

}  // namespace
}  // namespace testing_support
