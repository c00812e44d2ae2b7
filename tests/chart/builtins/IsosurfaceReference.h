// A plain, slow isosurface written straight from the walk and welding rules (per-edge tests,
// backward vertex search in a 2.0 window, linear lists), for the fast kernel to be compared with.
#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

#include "chart/builtins/IsosurfaceKernel.h"

namespace isosurface_reference {

// Builds an isosurface mesh cube by cube, favouring directness over speed. For each cube, extract
// marks the crossed edges, walks from edge to edge through the kEdges table to form closed
// polygons, and cuts each polygon into a zigzag of triangles. Shared vertices go through
// addVertex, which returns the number of an equal earlier vertex or appends a new one; unshared
// ones are appended directly. Cubes, start edges and polygon corners are visited in a fixed order,
// and vertex and face numbering depends on that order.
struct Mesh {
    // Vertices and faces are flat triples; faces hold one-based vertex numbers as doubles. There
    // is one colour per vertex, or none at all when extraction ran without colours.
    std::vector<double> vertices, colors, faces;
    std::size_t vertexCount() const { return vertices.size() / 3; }
    std::size_t faceCount() const { return faces.size() / 3; }
};

struct Edge {
    // Corner numbers are bit sets: 1 for the next column, 2 for the next row, 4 for the next page.
    // The two lists name the edges that may follow in the walk, and which one applies depends on
    // whether the value rises or falls from a to b.
    int a, b, rising[3], falling[3];
    double ox, oy, oz;  // -1 marks the coordinate that takes t
};

inline const Edge kEdges[12] = {
    {0, 1, {2, 3, 1}, {5, 8, 4}, -1, 0, 0},   {1, 3, {0, 2, 3}, {7, 9, 5}, 1, -1, 0},
    {0, 2, {4, 10, 6}, {3, 1, 0}, 0, -1, 0},  {2, 3, {6, 11, 7}, {1, 0, 2}, -1, 1, 0},
    {0, 4, {0, 5, 8}, {10, 6, 2}, 0, 0, -1},  {1, 5, {1, 7, 9}, {8, 4, 0}, 1, 0, -1},
    {2, 6, {2, 4, 10}, {11, 7, 3}, 0, 1, -1}, {3, 7, {3, 6, 11}, {9, 5, 1}, 1, 1, -1},
    {4, 5, {4, 0, 5}, {9, 11, 10}, -1, 0, 1}, {5, 7, {5, 1, 7}, {11, 10, 8}, 1, -1, 1},
    {4, 6, {8, 9, 11}, {6, 2, 4}, 0, -1, 1},  {6, 7, {10, 8, 9}, {7, 3, 6}, -1, 1, 1},
};

// Returns a one-based number. When an equal vertex is found, the new colour is dropped and the
// first one stays.
inline std::size_t addVertex(Mesh& m, double x, double y, double z, double color, bool withColors) {
    const std::size_t count = m.vertexCount();
    if (count > 0) {
        // The z of the newest vertex, from which the search window is measured.
        const double zn = m.vertices[3 * count - 1];
        for (std::size_t v = count; v-- > 0;) {
            const double vx = m.vertices[3 * v], vy = m.vertices[3 * v + 1], vz = m.vertices[3 * v + 2];
            if (vz == z && vx == x && vy == y) return v + 1;
            // Tested after the comparison, so the first vertex beyond the window is still compared
            // before the search ends.
            if (!(zn - vz <= 2.0)) break;
        }
    }
    m.vertices.insert(m.vertices.end(), {x, y, z});
    if (withColors) m.colors.push_back(color);
    return count + 1;
}

// `values` are read through the kernel's clamp, as the built-in reads them.
inline Mesh extract(const std::vector<double>& values, const std::vector<double>* colors, std::size_t d0,
                    std::size_t d1, std::size_t d2, double iso, bool noShare) {
    Mesh m;
    // Column-major with rows fastest: in a 2x3x2 volume, row 0, column 1, page 1 is element 0 + 2
    // + 6 = 8.
    auto at = [&](std::size_t r, std::size_t c, std::size_t p) { return r + c * d0 + p * d0 * d1; };
    // Writing k + 1 < d2 instead of subtracting keeps a zero dimension from wrapping round; a
    // dimension below 2 gives no cubes.
    for (std::size_t k = 0; k + 1 < d2; ++k)
        for (std::size_t i = 0; i + 1 < d1; ++i)
            for (std::size_t j = 0; j + 1 < d0; ++j) {
                double cv[8], cc[8] = {};
                for (int n = 0; n < 8; ++n) {
                    const std::size_t idx = at(j + ((n >> 1) & 1), i + (n & 1), k + ((n >> 2) & 1));
                    cv[n] = chart::isosurface::clampToFiniteRange(values[idx]);
                    if (colors) cc[n] = (*colors)[idx];
                }
                bool crossed[12];
                const int* next[12];
                double t[12], col[12];
                int crossedCount = 0;
                for (int e = 0; e < 12; ++e) {
                    const double va = cv[kEdges[e].a], vb = cv[kEdges[e].b];
                    crossed[e] = false;
                    next[e] = kEdges[e].rising;
                    // A flat edge has no crossing point and would divide by zero. Its colour stays
                    // unset, which is harmless because colours are read for crossed edges only.
                    if (vb - va == 0) {
                        t[e] = -1;
                        continue;
                    }
                    t[e] = (iso - va) / (vb - va);
                    if (va > vb) {
                        // Above means strictly greater than iso, in both directions. With iso 0.5,
                        // an edge from 1 to 0.5 crosses at t = 1, one from 0.5 to 1 at t = 0, and
                        // one from 0.5 to 0 not at all. Comparisons with NaN are false, so a NaN
                        // corner crosses nothing.
                        crossed[e] = va > iso && iso >= vb;
                        next[e] = kEdges[e].falling;
                    } else {
                        crossed[e] = va <= iso && iso < vb;
                    }
                    col[e] = (cc[kEdges[e].b] - cc[kEdges[e].a]) * t[e] + cc[kEdges[e].a];
                    crossedCount += crossed[e];
                }
                if (crossedCount == 0) continue;
                for (int e = 0; e < 12; ++e) {
                    if (!crossed[e]) continue;
                    std::vector<int> list{e};
                    for (;;) {
                        const int last = list.back();
                        int found = -1;
                        // Candidates are tried from last to first. With only corner 0 above, edge
                        // 0 leads to 4, 4 to 2, and 2 back to 0, which closes the polygon 0, 4, 2.
                        for (int s = 2; s >= 0; --s)
                            if (crossed[next[last][s]]) {
                                found = next[last][s];
                                break;
                            }
                        if (found < 0 || found == list[0] || list.size() == 12) break;
                        list.push_back(found);
                    }
                    // Cleared only after the walk, since the walk needs the start edge still
                    // marked to recognise its return; from here on these edges cannot start or
                    // join another polygon.
                    for (int x : list) crossed[x] = false;
                    const int n = static_cast<int>(list.size());
                    if (n < 3) continue;
                    auto point = [&](int pos, double out[3]) {
                        const Edge& ed = kEdges[list[pos]];
                        // A negative offset is replaced by t; the others are 0 or 1. The result is
                        // one-based with x along columns, y along rows and z along pages.
                        const double o[3] = {ed.ox < 0 ? t[list[pos]] : ed.ox,
                                             ed.oy < 0 ? t[list[pos]] : ed.oy,
                                             ed.oz < 0 ? t[list[pos]] : ed.oz};
                        out[0] = static_cast<double>(i + 1) + o[0];
                        out[1] = static_cast<double>(j + 1) + o[1];
                        out[2] = static_cast<double>(k + 1) + o[2];
                    };
                    auto shared = [&](int pos) {
                        double p[3];
                        point(pos, p);
                        return static_cast<double>(
                            addVertex(m, p[0], p[1], p[2], col[list[pos]], colors != nullptr));
                    };
                    auto emit = [&](int a, int b, int c) {  // unshared: three vertices of its own
                        const double first = static_cast<double>(m.vertexCount() + 1);
                        for (int pos : {a, b, c}) {
                            double p[3];
                            point(pos, p);
                            m.vertices.insert(m.vertices.end(), {p[0], p[1], p[2]});
                            if (colors) m.colors.push_back(col[list[pos]]);
                        }
                        m.faces.insert(m.faces.end(), {first, first + 1, first + 2});
                    };
                    if (noShare) {
                        // Zigzag between both ends of the polygon, keeping the winding. Five
                        // corners give (0,1,4), (4,1,2), (4,2,3), that is n - 2 triangles.
                        emit(0, 1, n - 1);
                        int A = 0, B = 1, C = n - 1, front = 2, back = n - 2;
                        for (int s = 1; s <= n - 3; ++s) {
                            if (s % 2 == 1) {
                                A = C;
                                C = front++;
                            } else {
                                B = C;
                                C = back--;
                            }
                            emit(A, B, C);
                        }
                        continue;
                    }
                    // The calls run in the order 0, 1, n-1, then 2, n-2 and so on, and that order
                    // decides the vertex numbers.
                    double vA = shared(0), vB = shared(1), vC = shared(n - 1);
                    auto face = [&](double a, double b, double c) {
                        // A triangle with two merged corners is left out, but its vertices have
                        // already been stored and stay.
                        if (a != b && b != c && a != c) m.faces.insert(m.faces.end(), {a, b, c});
                    };
                    face(vA, vB, vC);
                    int front = 2, back = n - 2;
                    for (int s = 1; s <= n - 3; ++s) {
                        if (s % 2 == 1) {
                            vA = vC;
                            vC = shared(front++);
                        } else {
                            vB = vC;
                            vC = shared(back--);
                        }
                        face(vA, vB, vC);
                    }
                }
            }
    return m;
}

}  // namespace isosurface_reference
