// The isosurface's cube vocabulary: the edge table, the polygon walk over it, the polygons of
// every corner configuration (derived at compile time) and the fan order of a polygon's triangles.
//
// Corner n of cube (i, j, k) is the node at column i + (n & 1), row j + ((n >> 1) & 1), page
// k + ((n >> 2) & 1). A corner is above the surface when its value is greater than the isovalue.
// The case of a cube is the byte whose bit n says corner n is above. An edge is crossed when its
// two corners lie on different sides; its walk continues with `risingNext` when the value rises
// from `cornerA` to `cornerB` and with `fallingNext` when it falls, so that every polygon faces
// the corners above the surface (right-hand rule in x = columns, y = rows, z = pages).
#pragma once

#include <array>
#include <cstdint>

namespace chart::isosurface {

struct EdgeRecord {
    int cornerA, cornerB;
    std::array<int, 3> risingNext, fallingNext;
    int axis;                       // 0: x (columns), 1: y (rows), 2: z (pages)
    std::array<int, 3> baseOffset;  // offset of cornerA in the cube
};

// Edges in their fixed order; the walk scans a next triple from its third entry to its first.
inline constexpr std::array<EdgeRecord, 12> kEdgeTable{{
    {0, 1, {2, 3, 1}, {5, 8, 4}, 0, {0, 0, 0}},    // edge 0
    {1, 3, {0, 2, 3}, {7, 9, 5}, 1, {1, 0, 0}},    // edge 1
    {0, 2, {4, 10, 6}, {3, 1, 0}, 1, {0, 0, 0}},   // edge 2
    {2, 3, {6, 11, 7}, {1, 0, 2}, 0, {0, 1, 0}},   // edge 3
    {0, 4, {0, 5, 8}, {10, 6, 2}, 2, {0, 0, 0}},   // edge 4
    {1, 5, {1, 7, 9}, {8, 4, 0}, 2, {1, 0, 0}},    // edge 5
    {2, 6, {2, 4, 10}, {11, 7, 3}, 2, {0, 1, 0}},  // edge 6
    {3, 7, {3, 6, 11}, {9, 5, 1}, 2, {1, 1, 0}},   // edge 7
    {4, 5, {4, 0, 5}, {9, 11, 10}, 0, {0, 0, 1}},  // edge 8
    {5, 7, {5, 1, 7}, {11, 10, 8}, 1, {1, 0, 1}},  // edge 9
    {4, 6, {8, 9, 11}, {6, 2, 4}, 1, {0, 0, 1}},   // edge 10
    {6, 7, {10, 8, 9}, {7, 3, 6}, 0, {0, 1, 1}},   // edge 11
}};

inline constexpr int kMaxWalkEdges = 12;

// The polygons of one cube: edge lists of 3 to 12 edges, in the order the walk finds them.
struct PolygonSet {
    int count = 0;
    std::array<std::uint8_t, kMaxWalkEdges> length{};
    std::array<std::array<std::uint8_t, kMaxWalkEdges>, kMaxWalkEdges> edges{};
};

// Joins the crossed edges (bit e of `crossed`) into polygons. `falling` bit e selects the
// falling triple of edge e. A walk stops when it closes, finds no crossed successor or holds
// 12 edges; every edge it took is then unmarked, and lists of fewer than 3 edges are dropped.
constexpr PolygonSet walkPolygons(unsigned crossed, unsigned falling) {
    PolygonSet set;
    for (int e = 0; e < 12; ++e) {
        if (!(crossed & (1u << e))) continue;
        std::array<std::uint8_t, kMaxWalkEdges> list{};
        int n = 0;
        list[n++] = static_cast<std::uint8_t>(e);
        for (;;) {
            const EdgeRecord& last = kEdgeTable[list[n - 1]];
            const auto& next = (falling & (1u << list[n - 1])) ? last.fallingNext : last.risingNext;
            int found = -1;
            for (int s = 2; s >= 0; --s) {
                if (crossed & (1u << next[s])) {
                    found = next[s];
                    break;
                }
            }
            if (found < 0 || found == list[0] || n == kMaxWalkEdges) break;
            list[n++] = static_cast<std::uint8_t>(found);
        }
        for (int p = 0; p < n; ++p) crossed &= ~(1u << list[p]);
        if (n < 3) continue;
        set.edges[set.count] = list;
        set.length[set.count] = static_cast<std::uint8_t>(n);
        ++set.count;
    }
    return set;
}

// Crossed and falling edge masks of a cube case without NaN corners.
constexpr unsigned crossedEdgesOfCase(unsigned cubeCase) {
    unsigned mask = 0;
    for (int e = 0; e < 12; ++e) {
        const bool a = cubeCase & (1u << kEdgeTable[e].cornerA), b = cubeCase & (1u << kEdgeTable[e].cornerB);
        if (a != b) mask |= 1u << e;
    }
    return mask;
}
constexpr unsigned fallingEdgesOfCase(unsigned cubeCase) {
    unsigned mask = 0;
    for (int e = 0; e < 12; ++e)
        if (cubeCase & (1u << kEdgeTable[e].cornerA)) mask |= 1u << e;
    return mask;
}

// A case's polygons, compact: at most four of at most 7 edges on data without NaN.
struct CasePolygons {
    std::uint8_t count = 0;
    std::array<std::uint8_t, 4> length{};
    std::array<std::array<std::uint8_t, 7>, 4> edges{};
};

consteval std::array<CasePolygons, 256> buildCaseTable() {
    std::array<CasePolygons, 256> table{};
    for (unsigned c = 0; c < 256; ++c) {
        const PolygonSet set = walkPolygons(crossedEdgesOfCase(c), fallingEdgesOfCase(c));
        if (set.count > 4) throw "a cube without NaN yields at most four polygons";
        table[c].count = static_cast<std::uint8_t>(set.count);
        for (int p = 0; p < set.count; ++p) {
            if (set.length[p] > 7) throw "a closed cube polygon has at most 7 edges";
            table[c].length[p] = set.length[p];
            for (int q = 0; q < set.length[p]; ++q) table[c].edges[p][q] = set.edges[p][q];
        }
    }
    return table;
}
inline constexpr std::array<CasePolygons, 256> kCasePolygons = buildCaseTable();

// Fan of an n-gon: the first triangle is (0, 1, n-1); then positions are taken alternately from
// the front (2, 3, ...) and the back (n-2, ...): a front step sets A := C, a back step B := C,
// and C becomes the new position. `order` lists positions in the order their vertices are asked
// for: 0, 1, n-1, then each new C.
struct Fan {
    int triangles = 0;
    std::array<std::array<std::uint8_t, 3>, kMaxWalkEdges - 2> tri{};
    std::array<std::uint8_t, kMaxWalkEdges> order{};
};

consteval std::array<Fan, kMaxWalkEdges + 1> buildFans() {
    std::array<Fan, kMaxWalkEdges + 1> fans{};
    for (int n = 3; n <= kMaxWalkEdges; ++n) {
        Fan& f = fans[n];
        int a = 0, b = 1, c = n - 1, front = 2, back = n - 2;
        f.tri[0] = {0, 1, static_cast<std::uint8_t>(n - 1)};
        f.order[0] = 0;
        f.order[1] = 1;
        f.order[2] = static_cast<std::uint8_t>(n - 1);
        bool fromFront = true;
        for (int step = 1; step <= n - 3; ++step, fromFront = !fromFront) {
            if (fromFront) {
                a = c;
                c = front++;
            } else {
                b = c;
                c = back--;
            }
            f.tri[step] = {static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b),
                           static_cast<std::uint8_t>(c)};
            f.order[step + 2] = static_cast<std::uint8_t>(c);
        }
        f.triangles = n - 2;
    }
    return fans;
}
inline constexpr std::array<Fan, kMaxWalkEdges + 1> kFans = buildFans();

}  // namespace chart::isosurface
