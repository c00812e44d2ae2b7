// The case tables checked against the geometry of a cell: every segment's reversed flag puts
// the values at or above its level on the left of its direction, and every polygon and segment
// uses only the corners inside the band and the crossings that exist on their edges.
#include <gtest/gtest.h>

#include "chart/builtins/ContourCases.h"

namespace {

using namespace chart::contour_utils::cases;

struct Xy {
    double x, y;  // column to the right, row downwards
};
constexpr Xy kCorner[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
constexpr Xy kEdgeMiddle[4] = {{0, 0.5}, {0.5, 0}, {1, 0.5}, {0.5, 1}};  // by Edge

// True when `high` (a bit per corner of `corners`) lies on the left of a -> b, with rows
// increasing downwards. The segment separates the corners; the smaller side decides, since at
// a saddle only the cut-off corner is sure to be of one kind.
bool highOnTheLeft(Xy a, Xy b, const Xy* corners, int count, unsigned high) {
    unsigned left = 0;
    for (int k = 0; k < count; ++k) {
        const double cross = (b.x - a.x) * (corners[k].y - a.y) - (b.y - a.y) * (corners[k].x - a.x);
        EXPECT_NE(cross, 0.0);
        if (cross < 0) left |= 1u << k;
    }
    const unsigned all = (1u << count) - 1, right = all & ~left;
    const bool leftIsSmaller = __builtin_popcount(left) <= __builtin_popcount(right);
    const unsigned side = leftIsSmaller ? left : right;
    const bool sideHigh = (side & high) == side;
    EXPECT_TRUE(sideHigh || (side & high) == 0) << "the cut-off side is of one kind";
    return leftIsSmaller == sideHigh;
}

TEST(ContourCases, LevelSegmentsAreFlaggedByTheSideOfTheHighCorners) {
    for (int code = 1; code < 15; ++code)
        for (int centre = 0; centre < 2; ++centre)
            for (int s = 0; s < kLevelCases[code][centre].segmentCount; ++s) {
                const LevelSegment& seg = kLevelCases[code][centre].segments[s];
                EXPECT_EQ(seg.reversed, highOnTheLeft(kEdgeMiddle[static_cast<int>(seg.from)],
                                                      kEdgeMiddle[static_cast<int>(seg.to)], kCorner, 4,
                                                      static_cast<unsigned>(code)))
                    << "code " << code << " segment " << s;
            }
}

TEST(ContourCases, LevelTriangleSegmentsAreFlaggedByTheSideOfTheHighCorners) {
    // t0 t1 t2 drawn at corners 0 1 2: the middles of t0-t1, t1-t2 and the diagonal t0-t2.
    constexpr Xy kMiddle[3] = {{0.5, 0}, {1, 0.5}, {0.5, 0.5}};
    for (int code = 1; code < 7; ++code) {
        const TriangleSegment& seg = kLevelTriangleCases[code];
        ASSERT_TRUE(seg.present) << code;
        EXPECT_EQ(seg.reversed,
                  highOnTheLeft(kMiddle[static_cast<int>(seg.from)], kMiddle[static_cast<int>(seg.to)],
                                kCorner, 3, static_cast<unsigned>(code)))
            << "triangle code " << code;
    }
}

int bandClassOf(int code, int corner) {
    for (int k = 0; k < corner; ++k) code /= 3;
    return code % 3;
}

// Where each point of a band cell lies, and which corners bound its edge.
struct PointPlace {
    Xy at;
    int a, b;   // corners of the edge (a == b for a corner)
    int level;  // 0 lower, 1 upper, -1 a corner
};
constexpr PointPlace kCellPlaces[kCellPointCount] = {
    {{0, 0}, 0, 0, -1},  {{1, 0}, 1, 1, -1},  {{1, 1}, 2, 2, -1},  {{0, 1}, 3, 3, -1},
    {{0.5, 0}, 0, 1, 0}, {{0.5, 0}, 0, 1, 1}, {{1, 0.5}, 1, 2, 0}, {{1, 0.5}, 1, 2, 1},
    {{0.5, 1}, 3, 2, 0}, {{0.5, 1}, 3, 2, 1}, {{0, 0.5}, 0, 3, 0}, {{0, 0.5}, 0, 3, 1},
};
// The triangle drawn with t0 t1 t2 at corners 0 1 2 (corner 3 bad): a rotation of every other.
constexpr PointPlace kTrianglePlaces[kTrianglePointCount] = {
    {{0, 0}, 0, 0, -1},  {{1, 0}, 1, 1, -1},    {{1, 1}, 2, 2, -1},
    {{0.5, 0}, 0, 1, 0}, {{0.5, 0}, 0, 1, 1},   {{1, 0.5}, 1, 2, 0},
    {{1, 0.5}, 1, 2, 1}, {{0.5, 0.5}, 0, 2, 0}, {{0.5, 0.5}, 0, 2, 1},
};

// A corner point is used only when the corner is inside the band, a crossing only when its
// level lies between the classes of its edge's corners.
template <class Case>
void expectPointsExist(const Case& c, const PointPlace* places, const int* classes, const char* what,
                       int code) {
    auto exists = [&](int id) {
        const PointPlace& p = places[id];
        if (p.level < 0) return classes[p.a] == 1;
        const int lo = std::min(classes[p.a], classes[p.b]), hi = std::max(classes[p.a], classes[p.b]);
        return p.level == 0 ? (lo == 0 && hi >= 1) : (lo <= 1 && hi == 2);
    };
    for (int p = 0; p < c.polygonCount; ++p)
        for (int i = 0; i < c.polygonSize[p]; ++i)
            EXPECT_TRUE(exists(static_cast<int>(c.polygons[p][i])))
                << what << " code " << code << " polygon " << p;
    for (int s = 0; s < c.segmentCount; ++s) {
        EXPECT_EQ(places[static_cast<int>(c.segments[s].from)].level, 1) << what << " code " << code;
        EXPECT_EQ(places[static_cast<int>(c.segments[s].to)].level, 1) << what << " code " << code;
        EXPECT_TRUE(exists(static_cast<int>(c.segments[s].from)) &&
                    exists(static_cast<int>(c.segments[s].to)))
            << what << " code " << code;
    }
}

template <class Case>
void expectSegmentFlags(const Case& c, const PointPlace* places, const Xy* corners, int count, unsigned high,
                        const char* what, int code) {
    for (int s = 0; s < c.segmentCount; ++s)
        EXPECT_EQ(c.segments[s].reversed,
                  highOnTheLeft(places[static_cast<int>(c.segments[s].from)].at,
                                places[static_cast<int>(c.segments[s].to)].at, corners, count, high))
            << what << " code " << code << " segment " << s;
}

TEST(ContourCases, BandCasesUseExistingPointsAndFlagTheirUpperLines) {
    for (int code = 1; code < 80; ++code) {
        int classes[4];
        unsigned above = 0;
        for (int k = 0; k < 4; ++k) {
            classes[k] = bandClassOf(code, k);
            if (classes[k] == 2) above |= 1u << k;
        }
        for (int centre = 0; centre < 3; ++centre) {
            const BandCase& c = kBandCases[code][centre];
            expectPointsExist(c, kCellPlaces, classes, "band", code);
            expectSegmentFlags(c, kCellPlaces, kCorner, 4, above, "band", code);
        }
    }
    for (int code = 1; code < 26; ++code) {
        const int classes[3] = {code % 3, code / 3 % 3, code / 9};
        unsigned above = 0;
        for (int k = 0; k < 3; ++k)
            if (classes[k] == 2) above |= 1u << k;
        expectPointsExist(kTriangleCases[code], kTrianglePlaces, classes, "triangle", code);
        expectSegmentFlags(kTriangleCases[code], kTrianglePlaces, kCorner, 3, above, "triangle", code);
    }
}

}  // namespace
