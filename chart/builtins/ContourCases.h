// The case tables of the contour kernels, as data, and the per-code cases derived from them at
// compile time.
//
// Level lines: a cell's code has bit k set when corner k is at or above the level (NaN corners
// are unusable and add nothing). Each case lists its segments as (start edge, end edge,
// reversed); a segment is reversed when the corners at or above the level lie on the left of
// its direction, and reversed strips are turned round when they are finished.
//
// Bands (lower <= z < upper): a corner's class is 0 below the band (or NaN), 1 inside, 2 at
// or above upper; the band code is t0 + 3 t1 + 9 t2 + 27 t3. Each row lists its polygons in
// triangle-strip order (triangle i is points i, i+1, i+2; a second polygon after ';'), the
// strip flag after the cell, and its segments at the upper level ("from>to reversed"). Saddles
// choose their row by the class of the centre value m.
//
// Crossings: Lab / Uab is where the lower / upper level crosses the edge between corners a
// and b, always interpolated from the corner with the smaller row or column index (01, 32 on
// the top and bottom edges, 03, 12 on the left and right ones).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace chart::contour_utils::cases {

// --- level lines ---

enum class Edge : std::uint8_t { Left, Top, Right, Bottom };

// Corners (from, to) of each edge, in the direction it is interpolated.
inline constexpr std::uint8_t kEdgeCorners[4][2] = {{0, 3}, {0, 1}, {1, 2}, {3, 2}};

struct LevelSegment {
    Edge from;
    Edge to;
    bool reversed;
};

struct LevelCase {
    std::uint8_t segmentCount;
    LevelSegment segments[2];
};

constexpr LevelCase oneSegment(Edge from, Edge to, bool reversed) {
    return {1, {{from, to, reversed}, {}}};
}
constexpr std::array<LevelCase, 2> anyCentre(LevelCase c) {
    return {c, c};
}

// Indexed by code and by whether the saddle centre is at or above the level (the same case
// twice for every code but the saddles 5 and 10). A segment from the left edge continues the
// open strip when the previous cell ended on its right edge; every other one starts a strip.
inline constexpr std::array<std::array<LevelCase, 2>, 16> kLevelCases = {{
    anyCentre({0, {}}),                                       // case 0: nothing
    anyCentre(oneSegment(Edge::Left, Edge::Top, true)),       // case 1: corner 0
    anyCentre(oneSegment(Edge::Top, Edge::Right, true)),      // case 2: corner 1
    anyCentre(oneSegment(Edge::Left, Edge::Right, true)),     // case 3: corners 0 1
    anyCentre(oneSegment(Edge::Bottom, Edge::Right, false)),  // case 4: corner 2
    // case 5: corners 0 2; centre below: cut off 0 and 2; centre at or above: cut off 3 and 1
    {{{2, {{Edge::Left, Edge::Top, true}, {Edge::Bottom, Edge::Right, false}}},
      {2, {{Edge::Left, Edge::Bottom, true}, {Edge::Top, Edge::Right, false}}}}},
    anyCentre(oneSegment(Edge::Bottom, Edge::Top, false)),   // case 6: corners 1 2
    anyCentre(oneSegment(Edge::Left, Edge::Bottom, true)),   // case 7: corners 0 1 2
    anyCentre(oneSegment(Edge::Left, Edge::Bottom, false)),  // case 8: corner 3
    anyCentre(oneSegment(Edge::Bottom, Edge::Top, true)),    // case 9: corners 0 3
    // case 10: corners 1 3; centre below: cut off 3 and 1; centre at or above: cut off 0 and 2
    {{{2, {{Edge::Left, Edge::Bottom, false}, {Edge::Top, Edge::Right, true}}},
      {2, {{Edge::Left, Edge::Top, false}, {Edge::Bottom, Edge::Right, true}}}}},
    anyCentre(oneSegment(Edge::Bottom, Edge::Right, true)),  // case 11: corners 0 1 3
    anyCentre(oneSegment(Edge::Left, Edge::Right, false)),   // case 12: corners 2 3
    anyCentre(oneSegment(Edge::Top, Edge::Right, false)),    // case 13: corners 0 2 3
    anyCentre(oneSegment(Edge::Left, Edge::Top, false)),     // case 14: corners 1 2 3
    anyCentre({0, {}}),                                      // case 15: nothing
}};

// Triangle of three usable corners t0 t1 t2 (cyclic, starting after the bad corner); code
// bit i set when t_i is at or above the level. Edges are named by their triangle corners.
enum class TriangleEdge : std::uint8_t { T0T1, T1T2, T0T2 };

struct TriangleSegment {
    bool present;
    TriangleEdge from;
    TriangleEdge to;
    bool reversed;
};

inline constexpr TriangleSegment kLevelTriangleCases[8] = {
    {false, {}, {}, false},                                 // case 0: none
    {true, TriangleEdge::T0T2, TriangleEdge::T0T1, true},   // case 1: t0
    {true, TriangleEdge::T0T1, TriangleEdge::T1T2, true},   // case 2: t1
    {true, TriangleEdge::T1T2, TriangleEdge::T0T2, false},  // case 3: t0 t1
    {true, TriangleEdge::T1T2, TriangleEdge::T0T2, true},   // case 4: t2
    {true, TriangleEdge::T0T1, TriangleEdge::T1T2, false},  // case 5: t0 t2
    {true, TriangleEdge::T0T2, TriangleEdge::T0T1, false},  // case 6: t1 t2
    {false, {}, {}, false},                                 // case 7: all
};

// --- bands ---

// Points of a band cell: the corners, then the crossings of each edge.
enum class CellPoint : std::uint8_t { C0, C1, C2, C3, L01, U01, L12, U12, L32, U32, L03, U03 };
inline constexpr int kCellPointCount = 12;

// Points of the triangle fallback: its corners, the crossings of its two cell edges and of the
// diagonal t0 -> t2.
enum class TrianglePoint : std::uint8_t { T0, T1, T2, L01, U01, L12, U12, L02, U02 };
inline constexpr int kTrianglePointCount = 9;

// Which saddle row applies, by the centre value m against the band.
enum CentreRule : std::uint8_t { kAny, kBelowLower, kAtOrAboveLower, kBelowUpper, kAtOrAboveUpper, kBetween };

struct BandRow {
    int code;
    CentreRule centre;
    std::string_view polygons;
    int stripFlag;  // newTriangleStrip after the cell
    std::string_view segments;
    int lineFlag;  // newLineStrip after the cell
};

// The band table, one row per code and saddle rule.
inline constexpr BandRow kBandRows[] = {
    {1, kAny, "C0 L03 L01", 1, "", 1},                                                     // case 1: 1 0 0 0
    {2, kAny, "U03 L03 U01 L01", 1, "U03>U01 1", 1},                                       // case 2: 2 0 0 0
    {3, kAny, "L01 L12 C1", 1, "", 1},                                                     // case 3: 0 1 0 0
    {4, kAny, "C0 L03 C1 L12", 0, "", 1},                                                  // case 4: 1 1 0 0
    {5, kAny, "U03 L03 U01 L12 C1", 1, "U03>U01 1", 1},                                    // case 5: 2 1 0 0
    {6, kAny, "U01 L01 U12 L12", 0, "U01>U12 1", 0},                                       // case 6: 0 2 0 0
    {7, kAny, "C0 L03 U01 L12 U12", 1, "U01>U12 1", 0},                                    // case 7: 1 2 0 0
    {8, kAny, "U03 L03 U12 L12", 0, "U03>U12 1", 0},                                       // case 8: 2 2 0 0
    {9, kAny, "L32 C2 L12", 1, "", 1},                                                     // case 9: 0 0 1 0
    {10, kBelowLower, "C0 L03 L01 ; L32 C2 L12", 1, "", 1},                                // case 10: 1 0 1 0
    {10, kAtOrAboveLower, "C0 L03 L01 L32 L12 C2", 0, "", 1},                              // case 10: 1 0 1 0
    {11, kBelowLower, "U03 L03 U01 L01 ; L32 C2 L12", 1, "U03>U01 1", 1},                  // case 11: 2 0 1 0
    {11, kAtOrAboveLower, "U03 L03 U01 L32 L01 C2 L12", 1, "U03>U01 1", 1},                // case 11: 2 0 1 0
    {12, kAny, "L01 L32 C1 C2", 0, "", 1},                                                 // case 12: 0 1 1 0
    {13, kAny, "C0 L03 C1 L32 C2", 1, "", 1},                                              // case 13: 1 1 1 0
    {14, kAny, "U03 L03 U01 L32 C1 C2", 0, "U03>U01 1", 1},                                // case 14: 2 1 1 0
    {15, kAny, "L01 L32 U01 C2 U12", 1, "U01>U12 1", 0},                                   // case 15: 0 2 1 0
    {16, kAny, "C0 L03 U01 L32 U12 C2", 0, "U01>U12 1", 0},                                // case 16: 1 2 1 0
    {17, kAny, "U03 L03 U12 L32 C2", 1, "U03>U12 1", 0},                                   // case 17: 2 2 1 0
    {18, kAny, "L32 U32 L12 U12", 0, "U32>U12 0", 0},                                      // case 18: 0 0 2 0
    {19, kBelowLower, "C0 L03 L01 ; L32 U32 L12 U12", 0, "U32>U12 0", 0},                  // case 19: 1 0 2 0
    {19, kAtOrAboveLower, "C0 L03 L01 L32 L12 U32 U12", 1, "U32>U12 0", 0},                // case 19: 1 0 2 0
    {20, kBelowLower, "U03 L03 U01 L01 ; L32 U32 L12 U12", 0, "U03>U01 1, U32>U12 0", 0},  // case 20: 2 0 2 0
    {20, kBetween, "U03 L03 U01 L32 L01 U32 L12 U12", 0, "U03>U01 1, U32>U12 0", 0},       // case 20: 2 0 2 0
    {20, kAtOrAboveUpper, "U03 L03 U32 L32 ; L01 U01 L12 U12", 0, "U03>U32 1, U01>U12 0",
     0},                                                                                   // case 20: 2 0 2 0
    {21, kAny, "L01 L32 C1 U32 U12", 1, "U32>U12 0", 0},                                   // case 21: 0 1 2 0
    {22, kAny, "C0 L03 C1 L32 U12 U32", 1, "U32>U12 0", 0},                                // case 22: 1 1 2 0
    {23, kBelowUpper, "U03 L03 U01 L32 C1 U32 U12", 1, "U03>U01 1, U32>U12 0", 0},         // case 23: 2 1 2 0
    {23, kAtOrAboveUpper, "U03 L03 U32 L32 ; U01 U12 C1", 1, "U03>U32 1, U01>U12 0", 0},   // case 23: 2 1 2 0
    {24, kAny, "L01 L32 U01 U32", 1, "U32>U01 0", 1},                                      // case 24: 0 2 2 0
    {25, kAny, "C0 L03 U01 L32 U32", 1, "U32>U01 0", 1},                                   // case 25: 1 2 2 0
    {26, kAny, "U03 L03 U32 L32", 1, "U03>U32 1", 1},                                      // case 26: 2 2 2 0
    {27, kAny, "L03 C3 L32", 1, "", 1},                                                    // case 27: 0 0 0 1
    {28, kAny, "C0 C3 L01 L32", 1, "", 1},                                                 // case 28: 1 0 0 1
    {29, kAny, "U03 C3 U01 L32 L01", 1, "U03>U01 1", 1},                                   // case 29: 2 0 0 1
    {30, kBelowLower, "L03 C3 L32 ; L01 L12 C1", 1, "", 1},                                // case 30: 0 1 0 1
    {30, kAtOrAboveLower, "L03 C3 L01 L32 C1 L12", 0, "", 1},                              // case 30: 0 1 0 1
    {31, kAny, "C0 C3 C1 L32 L12", 1, "", 1},                                              // case 31: 1 1 0 1
    {32, kAny, "U03 C3 U01 L32 C1 L12", 0, "U03>U01 1", 1},                                // case 32: 2 1 0 1
    {33, kBelowLower, "L03 C3 L32 ; U01 L01 U12 L12", 0, "U01>U12 1", 0},                  // case 33: 0 2 0 1
    {33, kAtOrAboveLower, "L03 C3 L01 L32 U01 L12 U12", 1, "U01>U12 1", 0},                // case 33: 0 2 0 1
    {34, kAny, "C0 C3 U01 L32 U12 L12", 0, "U01>U12 1", 0},                                // case 34: 1 2 0 1
    {35, kAny, "U03 C3 U12 L32 L12", 1, "U03>U12 1", 0},                                   // case 35: 2 2 0 1
    {36, kAny, "L03 C3 L12 C2", 0, "", 1},                                                 // case 36: 0 0 1 1
    {37, kAny, "C0 C3 L01 C2 L12", 1, "", 1},                                              // case 37: 1 0 1 1
    {38, kAny, "U03 C3 U01 C2 L01 L12", 1, "U03>U01 1", 1},                                // case 38: 2 0 1 1
    {39, kAny, "L03 C3 L01 C2 C1", 1, "", 1},                                              // case 39: 0 1 1 1
    {40, kAny, "C0 C3 C1 C2", 0, "", 1},                                                   // case 40: 1 1 1 1
    {41, kAny, "U03 C3 U01 C2 C1", 1, "U03>U01 1", 1},                                     // case 41: 2 1 1 1
    {42, kAny, "L03 C3 L01 C2 U01 U12", 1, "U01>U12 1", 0},                                // case 42: 0 2 1 1
    {43, kAny, "C0 C3 U01 C2 U12", 1, "U01>U12 1", 0},                                     // case 43: 1 2 1 1
    {44, kAny, "U03 C3 U12 C2", 0, "U03>U12 1", 0},                                        // case 44: 2 2 1 1
    {45, kAny, "L03 C3 L12 U32 U12", 1, "U32>U12 0", 0},                                   // case 45: 0 0 2 1
    {46, kAny, "C0 C3 L01 U32 L12 U12", 0, "U32>U12 0", 0},                                // case 46: 1 0 2 1
    {47, kBelowUpper, "U03 C3 U01 U32 L01 U12 L12", 1, "U03>U01 1, U32>U12 0", 0},         // case 47: 2 0 2 1
    {47, kAtOrAboveUpper, "U03 C3 U32 ; L01 U01 L12 U12", 0, "U03>U32 1, U01>U12 0", 0},   // case 47: 2 0 2 1
    {48, kAny, "L03 C3 L01 U32 C1 U12", 0, "U32>U12 0", 0},                                // case 48: 0 1 2 1
    {49, kAny, "C0 C3 C1 U32 U12", 1, "U32>U12 0", 0},                                     // case 49: 1 1 2 1
    {50, kBelowUpper, "U03 C3 U01 U32 C1 U12", 0, "U03>U01 1, U32>U12 0", 0},              // case 50: 2 1 2 1
    {50, kAtOrAboveUpper, "U03 C3 U32 ; U01 U12 C1", 1, "U03>U32 1, U01>U12 0", 0},        // case 50: 2 1 2 1
    {51, kAny, "L03 C3 L01 U32 U01", 1, "U32>U01 0", 1},                                   // case 51: 0 2 2 1
    {52, kAny, "C0 C3 U01 U32", 1, "U32>U01 0", 1},                                        // case 52: 1 2 2 1
    {53, kAny, "U03 C3 U32", 1, "U03>U32 1", 1},                                           // case 53: 2 2 2 1
    {54, kAny, "L03 U03 L32 U32", 1, "U03>U32 0", 1},                                      // case 54: 0 0 0 2
    {55, kAny, "C0 U03 L01 U32 L32", 1, "U03>U32 0", 1},                                   // case 55: 1 0 0 2
    {56, kAny, "U01 U32 L01 L32", 1, "U32>U01 1", 1},                                      // case 56: 2 0 0 2
    {57, kBelowLower, "L03 U03 L32 U32 ; L01 L12 C1", 1, "U03>U32 0", 1},                  // case 57: 0 1 0 2
    {57, kAtOrAboveLower, "L03 U03 L01 U32 C1 L32 L12", 1, "U03>U32 0", 1},                // case 57: 0 1 0 2
    {58, kAny, "C0 U03 C1 U32 L12 L32", 1, "U03>U32 0", 1},                                // case 58: 1 1 0 2
    {59, kAny, "U01 U32 C1 L32 L12", 1, "U32>U01 1", 1},                                   // case 59: 2 1 0 2
    {60, kBelowLower, "L03 U03 L32 U32 ; U01 L01 U12 L12", 0, "U03>U32 0, U01>U12 1", 0},  // case 60: 0 2 0 2
    {60, kBetween, "L03 U03 L01 U32 U01 L32 U12 L12", 0, "U03>U32 0, U01>U12 1", 0},       // case 60: 0 2 0 2
    {60, kAtOrAboveUpper, "L03 U03 L01 U01 ; U32 L32 U12 L12", 0, "U03>U01 0, U32>U12 1",
     0},                                                                                  // case 60: 0 2 0 2
    {61, kBelowUpper, "C0 U03 U01 U32 U12 L32 L12", 1, "U03>U32 0, U01>U12 1", 0},        // case 61: 1 2 0 2
    {61, kAtOrAboveUpper, "C0 U03 U01 ; U32 L32 U12 L12", 0, "U03>U01 0, U32>U12 1", 0},  // case 61: 1 2 0 2
    {62, kAny, "U32 L32 U12 L12", 0, "U32>U12 1", 0},                                     // case 62: 2 2 0 2
    {63, kAny, "L03 U03 L12 U32 C2", 1, "U03>U32 0", 1},                                  // case 63: 0 0 1 2
    {64, kAny, "C0 U03 L01 U32 L12 C2", 0, "U03>U32 0", 1},                               // case 64: 1 0 1 2
    {65, kAny, "U01 U32 L01 C2 L12", 1, "U32>U01 1", 1},                                  // case 65: 2 0 1 2
    {66, kAny, "L03 U03 L01 U32 C1 C2", 0, "U03>U32 0", 1},                               // case 66: 0 1 1 2
    {67, kAny, "C0 U03 C1 U32 C2", 1, "U03>U32 0", 1},                                    // case 67: 1 1 1 2
    {68, kAny, "U01 U32 C1 C2", 1, "U32>U01 1", 1},                                       // case 68: 2 1 1 2
    {69, kBelowUpper, "L03 U03 L01 U32 U01 C2 U12", 1, "U03>U32 0, U01>U12 1", 0},        // case 69: 0 2 1 2
    {69, kAtOrAboveUpper, "L03 U03 L01 U01 ; U32 C2 U12", 1, "U03>U01 0, U32>U12 1", 0},  // case 69: 0 2 1 2
    {70, kBelowUpper, "C0 U03 U01 U32 U12 C2", 0, "U03>U32 0, U01>U12 1", 0},             // case 70: 1 2 1 2
    {70, kAtOrAboveUpper, "C0 U03 U01 ; U32 C2 U12", 1, "U03>U01 0, U32>U12 1", 0},       // case 70: 1 2 1 2
    {71, kAny, "U32 C2 U12", 1, "U32>U12 1", 0},                                          // case 71: 2 2 1 2
    {72, kAny, "L03 U03 L12 U12", 0, "U03>U12 0", 0},                                     // case 72: 0 0 2 2
    {73, kAny, "C0 U03 L01 U12 L12", 1, "U03>U12 0", 0},                                  // case 73: 1 0 2 2
    {74, kAny, "L01 U01 L12 U12", 0, "U01>U12 0", 0},                                     // case 74: 2 0 2 2
    {75, kAny, "L03 U03 L01 U12 C1", 1, "U03>U12 0", 0},                                  // case 75: 0 1 2 2
    {76, kAny, "C0 U03 C1 U12", 0, "U03>U12 0", 0},                                       // case 76: 1 1 2 2
    {77, kAny, "U01 U12 C1", 1, "U01>U12 0", 0},                                          // case 77: 2 1 2 2
    {78, kAny, "L03 U03 L01 U01", 1, "U03>U01 0", 1},                                     // case 78: 0 2 2 2
    {79, kAny, "C0 U03 U01", 1, "U03>U01 0", 1},                                          // case 79: 1 2 2 2
};

struct TriangleRow {
    int code;
    std::string_view polygon;
    std::string_view segments;
};

// The triangle fallback of a cell with one bad corner: code t0 + 3 t1 + 9 t2.
inline constexpr TriangleRow kTriangleRows[] = {
    {1, "T0 L02 L01", ""},                    // case 1: 1 0 0
    {2, "U02 L02 U01 L01", "U02>U01 1"},      // case 2: 2 0 0
    {3, "L01 L12 T1", ""},                    // case 3: 0 1 0
    {4, "T0 L02 T1 L12", ""},                 // case 4: 1 1 0
    {5, "U02 L02 U01 L12 T1", "U02>U01 1"},   // case 5: 2 1 0
    {6, "U01 L01 U12 L12", "U01>U12 1"},      // case 6: 0 2 0
    {7, "T0 L02 U01 L12 U12", "U01>U12 1"},   // case 7: 1 2 0
    {8, "U02 L02 U12 L12", "U02>U12 1"},      // case 8: 2 2 0
    {9, "L02 T2 L12", ""},                    // case 9: 0 0 1
    {10, "L01 T0 L12 T2", ""},                // case 10: 1 0 1
    {11, "L01 U01 L12 U02 T2", "U01>U02 0"},  // case 11: 2 0 1
    {12, "L01 L02 T1 T2", ""},                // case 12: 0 1 1
    {13, "T0 T1 T2", ""},                     // case 13: 1 1 1
    {14, "U01 U02 T1 T2", "U02>U01 1"},       // case 14: 2 1 1
    {15, "L01 L02 U01 T2 U12", "U01>U12 1"},  // case 15: 0 2 1
    {16, "T0 T2 U01 U12", "U01>U12 1"},       // case 16: 1 2 1
    {17, "U02 T2 U12", "U02>U12 1"},          // case 17: 2 2 1
    {18, "L02 U02 L12 U12", "U02>U12 0"},     // case 18: 0 0 2
    {19, "T0 U02 L01 U12 L12", "U02>U12 0"},  // case 19: 1 0 2
    {20, "U01 U12 L01 L12", "U01>U12 0"},     // case 20: 2 0 2
    {21, "L01 L02 T1 U02 U12", "U02>U12 0"},  // case 21: 0 1 2
    {22, "T0 U02 T1 U12", "U02>U12 0"},       // case 22: 1 1 2
    {23, "U01 U12 T1", "U01>U12 0"},          // case 23: 2 1 2
    {24, "L01 L02 U01 U02", "U01>U02 1"},     // case 24: 0 2 2
    {25, "T0 U02 U01", "U02>U01 0"},          // case 25: 1 2 2
};

// --- derived cases ---

template <class Point>
struct Segment {
    Point from;
    Point to;
    bool reversed;
};

template <class Point>
struct Case {
    std::uint8_t polygonCount = 0;
    std::uint8_t polygonSize[2] = {0, 0};
    Point polygons[2][8] = {};
    std::uint8_t segmentCount = 0;
    Segment<Point> segments[2] = {};
    std::uint16_t crossings = 0;  // bit per point that must be interpolated
    bool continuesStrip = false;  // the first polygon starts with the cell's left pair
    bool newTriangleStripAfter = true;
    bool newLineStripAfter = true;  // the last segment does not end at U12
    bool defined = false;
};
using BandCase = Case<CellPoint>;
using TriangleCase = Case<TrianglePoint>;

namespace detail {

inline constexpr std::string_view kCellPointNames[kCellPointCount] = {
    "C0", "C1", "C2", "C3", "L01", "U01", "L12", "U12", "L32", "U32", "L03", "U03"};
inline constexpr std::string_view kTrianglePointNames[kTrianglePointCount] = {
    "T0", "T1", "T2", "L01", "U01", "L12", "U12", "L02", "U02"};

// Reached only for a faulty table: a throw makes the table's constant evaluation fail to compile.
constexpr void fail(const char* why) {
    if (why != nullptr) throw why;
}

template <class Point, std::size_t N>
constexpr Point parsePoint(std::string_view name, const std::string_view (&names)[N]) {
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == name) return static_cast<Point>(i);
    fail("unknown point");
    return Point{};
}

// Splits on `separator`, trimming spaces; calls f(part) for each non-empty part.
template <class F>
constexpr void forEachPart(std::string_view text, char separator, F f) {
    while (!text.empty()) {
        const std::size_t end = text.find(separator);
        std::string_view part = text.substr(0, end);
        while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
        while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
        if (!part.empty()) f(part);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
}

// The corner points are 0..3 (cells) or 0..2 (triangles); every other point is a crossing.
template <class Point, std::size_t N>
constexpr Case<Point> parseCase(std::string_view polygons, std::string_view segments,
                                const std::string_view (&names)[N], int cornerCount) {
    Case<Point> c;
    forEachPart(polygons, ';', [&](std::string_view polygon) {
        if (c.polygonCount == 2) fail("more than two polygons");
        const int p = c.polygonCount++;
        forEachPart(polygon, ' ', [&](std::string_view name) {
            if (c.polygonSize[p] == 8) fail("more than eight points");
            const Point point = parsePoint<Point>(name, names);
            c.polygons[p][c.polygonSize[p]++] = point;
            if (static_cast<int>(point) >= cornerCount) c.crossings |= 1u << static_cast<int>(point);
        });
        if (c.polygonSize[p] < 3) fail("a polygon needs three points");
    });
    forEachPart(segments, ',', [&](std::string_view segment) {
        if (c.segmentCount == 2) fail("more than two segments");
        const std::size_t arrow = segment.find('>');
        const std::size_t space = segment.find(' ');
        if (arrow == std::string_view::npos || space == std::string_view::npos) fail("malformed segment");
        Segment<Point>& s = c.segments[c.segmentCount++];
        s.from = parsePoint<Point>(segment.substr(0, arrow), names);
        s.to = parsePoint<Point>(segment.substr(arrow + 1, space - arrow - 1), names);
        s.reversed = segment.substr(space + 1) == "1";
        c.crossings |= (1u << static_cast<int>(s.from)) | (1u << static_cast<int>(s.to));
    });
    c.defined = true;
    return c;
}

constexpr int bandClass(int code, int corner) {
    for (int k = 0; k < corner; ++k) code /= 3;
    return code % 3;
}

// The band's stretch on an edge from corner a to corner b, from a's end: a if inside, the
// crossings in the order met, b if inside. Two points, or none when the band misses the edge.
constexpr bool edgePair(int ta, int tb, CellPoint ca, CellPoint cb, CellPoint lower, CellPoint upper,
                        CellPoint (&out)[2]) {
    CellPoint points[4] = {};
    int n = 0;
    if (ta == 1) points[n++] = ca;
    if (ta < tb) {
        if (ta == 0) points[n++] = lower;
        if (tb == 2) points[n++] = upper;
    } else if (ta > tb) {
        if (ta == 2) points[n++] = upper;
        if (tb == 0) points[n++] = lower;
    }
    if (tb == 1) points[n++] = cb;
    if (n != 2) return false;
    out[0] = points[0];
    out[1] = points[1];
    return true;
}

constexpr bool ruleMatches(CentreRule rule, int centreClass) {
    switch (rule) {
        case kAny:
            return true;
        case kBelowLower:
            return centreClass == 0;
        case kAtOrAboveLower:
            return centreClass >= 1;
        case kBelowUpper:
            return centreClass <= 1;
        case kAtOrAboveUpper:
            return centreClass == 2;
        case kBetween:
            return centreClass == 1;
    }
    return false;
}

constexpr std::array<std::array<BandCase, 3>, 81> buildBandCases() {
    std::array<std::array<BandCase, 3>, 81> cases{};
    for (const BandRow& row : kBandRows) {
        BandCase c = parseCase<CellPoint>(row.polygons, row.segments, kCellPointNames, 4);
        const int t0 = bandClass(row.code, 0), t1 = bandClass(row.code, 1), t2 = bandClass(row.code, 2),
                  t3 = bandClass(row.code, 3);
        CellPoint left[2] = {}, right[2] = {};
        const bool hasLeft =
            edgePair(t0, t3, CellPoint::C0, CellPoint::C3, CellPoint::L03, CellPoint::U03, left);
        const bool hasRight =
            edgePair(t1, t2, CellPoint::C1, CellPoint::C2, CellPoint::L12, CellPoint::U12, right);
        c.continuesStrip = hasLeft && c.polygons[0][0] == left[0] && c.polygons[0][1] == left[1];
        c.newTriangleStripAfter = row.stripFlag != 0;
        c.newLineStripAfter = !(c.segmentCount > 0 && c.segments[c.segmentCount - 1].to == CellPoint::U12);
        if (c.newLineStripAfter != (row.lineFlag != 0)) fail("line flag disagrees with the last segment");
        // The strip flag is clear exactly when the last polygon ends with the right pair (code 68
        // excepted), so that the next cell can continue it.
        const int last = c.polygonCount - 1, size = c.polygonSize[last];
        const bool endsWithRightPair =
            hasRight && c.polygons[last][size - 2] == right[0] && c.polygons[last][size - 1] == right[1];
        if (!c.newTriangleStripAfter && !endsWithRightPair) fail("a strip is left open that cannot continue");
        if (c.newTriangleStripAfter && endsWithRightPair && row.code != 68)
            fail("strip flag set without cause");
        for (int centre = 0; centre < 3; ++centre) {
            if (!ruleMatches(row.centre, centre)) continue;
            if (cases[row.code][centre].defined) fail("two rows for one case");
            cases[row.code][centre] = c;
        }
    }
    for (int code = 1; code < 80; ++code)
        for (int centre = 0; centre < 3; ++centre)
            if (!cases[code][centre].defined) fail("a case without a row");
    return cases;
}

constexpr std::array<TriangleCase, 27> buildTriangleCases() {
    std::array<TriangleCase, 27> cases{};
    for (const TriangleRow& row : kTriangleRows) {
        if (cases[row.code].defined) fail("two rows for one triangle case");
        cases[row.code] = parseCase<TrianglePoint>(row.polygon, row.segments, kTrianglePointNames, 3);
    }
    for (int code = 1; code < 26; ++code)
        if (!cases[code].defined) fail("a triangle case without a row");
    return cases;
}

}  // namespace detail

// [code][class of the centre value]; codes 0 and 80 are empty.
inline constexpr auto kBandCases = detail::buildBandCases();
// [code]; codes 0 and 26 are empty.
inline constexpr auto kTriangleCases = detail::buildTriangleCases();

namespace detail {

constexpr std::array<bool, 81> buildBandSaddles() {
    std::array<bool, 81> saddle{};
    for (const BandRow& row : kBandRows) saddle[row.code] = saddle[row.code] || row.centre != kAny;
    return saddle;
}

}  // namespace detail

// The band codes whose row depends on the centre value.
inline constexpr auto kBandSaddles = detail::buildBandSaddles();
inline constexpr bool isBandSaddle(int code) {
    return kBandSaddles[code];
}

}  // namespace chart::contour_utils::cases
