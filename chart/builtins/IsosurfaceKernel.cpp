// The isosurface kernel.
//
// Vocabulary. Node (r, c, p) is value r + c*d0 + p*d0*d1 (d0 rows, d1 columns, d2 pages). Cube
// (i, j, k) has its corner 0 at column i, row j, page k; corners and edges as in
// IsosurfaceTables.h. While page k is visited, layer k is the low layer and layer k+1 the high
// one. A layer's square code at (i, j) has bit 0..3 set for the nodes (i, j), (i+1, j), (i, j+1),
// (i+1, j+1) above the surface and bit 4 set when one of them is NaN; a cube's case is the low
// square code | high square code << 4. Cubes with a NaN corner take the general path, which
// tests every edge as the walk's definition does; all other cubes read their polygons from
// the case table.
//
// Welding. A shared vertex is found again when a new vertex has exactly its coordinates. The
// coordinates of a grid edge's vertex are the same from every cube that holds the edge, and two
// different grid edges can only give equal coordinates at a grid node (where the coordinate
// along the edge rounds to an integer). So the exact-coordinate key of a vertex is its grid
// edge, or its node when it rounds onto one, and each key lives in a slot of a per-layer table.
// Every vertex that a new one can equal lies in the current or the previous page, which is the
// window the backward search of the welding rule covers; so first-seen numbering per key gives
// the same vertices in the same order. A slot holds a vertex number that is valid only when it
// is above the vertex count at the start of the page where its layer was first visited, so
// tables are reused from page to page without clearing.
#include "chart/builtins/IsosurfaceKernel.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <new>
#include <vector>

#include "chart/builtins/IsosurfaceErrors.h"
#include "chart/builtins/IsosurfaceTables.h"
#include "host/util/utUtil.h"

namespace chart::isosurface {

bool DoubleBuffer::reserve(std::size_t needed) {
    if (needed <= capacity_) return true;
    constexpr std::size_t kFirstRoom = 3 * 20000;
    const std::size_t room = std::max({needed, capacity_ * 2, kFirstRoom});
    std::unique_ptr<double[]> grown(new (std::nothrow) double[room]);
    if (!grown) return false;
    if (capacity_) std::memcpy(grown.get(), data_.get(), capacity_ * sizeof(double));
    data_ = std::move(grown);
    capacity_ = room;
    return true;
}

double clampToFiniteRange(double value) {
    constexpr double kLimit = std::numeric_limits<double>::max() / 3;
    // Argument order keeps NaN: std::max(NaN, x) and std::min(NaN, x) answer NaN.
    return std::min(std::max(value, -kLimit), kLimit);
}

namespace {

using vertex_id = std::uint32_t;
// Vertex numbers are kept as 32-bit in the weld tables; beyond that the vertices could not be
// stored anyway (24 bytes each).
constexpr std::uint64_t kMaxSharedVertices = std::numeric_limits<vertex_id>::max() - 64;
constexpr std::uint8_t kNanBit = 16;

class Extractor {
public:
    Extractor(const VolumeView& volume, const ExtractOptions& options, IsosurfaceMesh& mesh)
        : v_(volume), opt_(options), mesh_(mesh), d0_(volume.rows), d1_(volume.columns), layer_(d0_ * d1_) {
        for (int n = 0; n < 8; ++n)
            cornerOffset_[n] = static_cast<index_t>(n & 1) * d0_ + static_cast<index_t>((n >> 1) & 1) +
                               static_cast<index_t>((n >> 2) & 1) * layer_;
        squaresLo_.assign(layer_, 0);
        squaresHi_.assign(layer_, 0);
        if (!opt_.noShare) {
            for (auto* t : {&nodeLo_, &nodeHi_, &xLo_, &xHi_, &yLo_, &yHi_, &zMid_}) t->assign(layer_, 0);
        }
    }

    void run() {
        computeSquares(0, squaresLo_);
        for (index_t k = 0; k + 1 < v_.pages; ++k) {
            if (opt_.printDots) utPrintf(".");
            computeSquares(k + 1, squaresHi_);
            visitPage(k);
            utInterruptState::ThrowIfInterruptPending(utInterruptMode::on);
            pendingPolls_ = 0;
            advanceLayers();
        }
    }

private:
    // --- classification ---
    void tick(index_t work) {
        pendingPolls_ += work;
        if (pendingPolls_ >= kPollCubes) {
            utInterruptState::ThrowIfInterruptPending(utInterruptMode::on);
            pendingPolls_ = 0;
        }
    }

    void computeSquares(index_t page, std::vector<std::uint8_t>& squares) {
        bits_.resize(layer_);
        const double* values = v_.values + page * layer_;
        const double iso = opt_.isovalue;
        for (index_t n = 0; n < layer_; ++n) {
            const double value = clampToFiniteRange(values[n]);
            bits_[n] = static_cast<std::uint8_t>((value > iso ? 1 : 0) | (std::isnan(value) ? kNanBit : 0));
        }
        for (index_t i = 0; i + 1 < d1_; ++i) {
            const std::uint8_t* left = bits_.data() + i * d0_;
            const std::uint8_t* right = left + d0_;
            std::uint8_t* out = squares.data() + i * d0_;
            for (index_t j = 0; j + 1 < d0_; ++j) {
                const unsigned b0 = left[j], b1 = right[j], b2 = left[j + 1], b3 = right[j + 1];
                out[j] = static_cast<std::uint8_t>((b0 & 1) | ((b1 & 1) << 1) | ((b2 & 1) << 2) | ((b3 & 1) << 3) |
                                                   ((b0 | b1 | b2 | b3) & kNanBit));
            }
            tick(d0_);
        }
    }

    void advanceLayers() {
        std::swap(squaresLo_, squaresHi_);
        if (opt_.noShare) return;
        std::swap(nodeLo_, nodeHi_);
        std::swap(xLo_, xHi_);
        std::swap(yLo_, yHi_);
        baseLo_ = baseHi_;
        baseHi_ = mesh_.vertexCount;
    }

    // --- cube loop ---
    void visitPage(index_t k) {
        const index_t rowsOfCubes = d0_ - 1;
        for (index_t i = 0; i + 1 < d1_; ++i) {
            for (index_t j0 = 0; j0 < rowsOfCubes; j0 += kPollCubes) {
                const index_t j1 = std::min(rowsOfCubes, j0 + kPollCubes);
                visitColumn(i, j0, j1, k);
                tick(j1 - j0);
            }
        }
    }

    void visitColumn(index_t i, index_t j0, index_t j1, index_t k) {
        const std::uint8_t* lo = squaresLo_.data() + i * d0_;
        const std::uint8_t* hi = squaresHi_.data() + i * d0_;
        for (index_t j = j0; j < j1; ++j) {
            const unsigned a = lo[j], b = hi[j];
            if (a == b && (a == 0 || a == 15)) continue;
            if ((a | b) & kNanBit)
                polygonizeGeneral(i, j, k);
            else
                polygonizeCase(a | (b << 4), i, j, k);
        }
    }

    void polygonizeCase(unsigned cubeCase, index_t i, index_t j, index_t k) {
        const CasePolygons& polygons = kCasePolygons[cubeCase];
        beginCube(i, j, k);
        for (int p = 0; p < polygons.count; ++p) emitPolygon(polygons.edges[p].data(), polygons.length[p]);
    }

    // A cube with a NaN corner: each edge is tested on its own; an edge with a NaN end is
    // never crossed, and walks may stop open.
    void polygonizeGeneral(index_t i, index_t j, index_t k) {
        beginCube(i, j, k);
        const double iso = opt_.isovalue;
        unsigned crossed = 0, falling = 0;
        for (int e = 0; e < 12; ++e) {
            const double va = cornerValue(kEdgeTable[e].cornerA), vb = cornerValue(kEdgeTable[e].cornerB);
            if (vb - va == 0) continue;
            if (va > vb) {
                if (va > iso && iso >= vb) crossed |= 1u << e;
                falling |= 1u << e;
            } else if (va <= iso && iso < vb) {
                crossed |= 1u << e;
            }
        }
        const PolygonSet set = walkPolygons(crossed, falling);
        for (int p = 0; p < set.count; ++p) emitPolygon(set.edges[p].data(), set.length[p]);
    }

    // --- vertices ---
    struct EdgePoint {
        double x, y, z, color;
    };

    void beginCube(index_t i, index_t j, index_t k) {
        ci_ = i;
        cj_ = j;
        ck_ = k;
        node0_ = j + i * d0_ + k * layer_;
    }

    double cornerValue(int corner) const { return clampToFiniteRange(v_.values[node0_ + cornerOffset_[corner]]); }

    // The fraction along edge e from its cornerA; the edge is crossed, so it lies in [0, 1].
    double edgeFraction(int e) const {
        const double va = cornerValue(kEdgeTable[e].cornerA), vb = cornerValue(kEdgeTable[e].cornerB);
        return (opt_.isovalue - va) / (vb - va);
    }

    EdgePoint edgePoint(int e, double t) const {
        const EdgeRecord& edge = kEdgeTable[e];
        double c[3] = {static_cast<double>(ci_ + 1 + edge.baseOffset[0]), static_cast<double>(cj_ + 1 + edge.baseOffset[1]),
                       static_cast<double>(ck_ + 1 + edge.baseOffset[2])};
        c[edge.axis] += t;
        double color = 0.0;
        if (v_.colors) {
            const double ca = v_.colors[node0_ + cornerOffset_[edge.cornerA]];
            const double cb = v_.colors[node0_ + cornerOffset_[edge.cornerB]];
            color = (cb - ca) * t + ca;
        }
        return {c[0], c[1], c[2], color};
    }

    void appendVertex(const EdgePoint& p) {
        double* out = mesh_.vertices.data() + 3 * mesh_.vertexCount;
        out[0] = p.x;
        out[1] = p.y;
        out[2] = p.z;
        if (v_.colors) mesh_.colors.data()[mesh_.vertexCount] = p.color;
        ++mesh_.vertexCount;
    }

    void appendFace(std::uint64_t a, std::uint64_t b, std::uint64_t c) {
        double* out = mesh_.faces.data() + 3 * mesh_.faceCount;
        out[0] = static_cast<double>(a);
        out[1] = static_cast<double>(b);
        out[2] = static_cast<double>(c);
        ++mesh_.faceCount;
    }

    // Room for one polygon: at most 30 new vertices and 10 faces.
    void makeRoom() {
        if (!opt_.noShare && mesh_.vertexCount + 30 > kMaxSharedVertices) raise(kInsufficientMemoryForVertices);
        if (mesh_.vertexCount + 30 > mesh_.vertices.capacity() / 3) {
            if (!mesh_.vertices.reserve(3 * (mesh_.vertexCount + 30))) raise(kInsufficientMemoryForVertices);
        }
        if (v_.colors && mesh_.vertexCount + 30 > mesh_.colors.capacity()) {
            if (!mesh_.colors.reserve(mesh_.vertices.capacity() / 3)) raise(kInsufficientMemoryForColors);
        }
        if (mesh_.faceCount + 10 > mesh_.faces.capacity() / 3) {
            if (!mesh_.faces.reserve(3 * (mesh_.faceCount + 10))) raise(kInsufficientMemoryForFaces);
        }
    }

    // The weld slot of edge e of the current cube, and the base its numbers must exceed.
    vertex_id* edgeSlot(int e, std::uint64_t& base) {
        const EdgeRecord& edge = kEdgeTable[e];
        const index_t slot = (cj_ + edge.baseOffset[1]) + (ci_ + edge.baseOffset[0]) * d0_;
        const bool high = edge.baseOffset[2] != 0;
        switch (edge.axis) {
            case 0: base = high ? baseHi_ : baseLo_; return (high ? xHi_ : xLo_).data() + slot;
            case 1: base = high ? baseHi_ : baseLo_; return (high ? yHi_ : yLo_).data() + slot;
            default: base = baseHi_; return zMid_.data() + slot;
        }
    }

    vertex_id* nodeSlot(int corner, std::uint64_t& base) {
        const index_t slot = (cj_ + ((corner >> 1) & 1)) + (ci_ + (corner & 1)) * d0_;
        const bool high = (corner >> 2) & 1;
        base = high ? baseHi_ : baseLo_;
        return (high ? nodeHi_ : nodeLo_).data() + slot;
    }

    // The 1-based number of the shared vertex of edge e, appending it when it is new.
    std::uint64_t sharedVertex(int e) {
        std::uint64_t edgeBase = 0;
        vertex_id* slot = edgeSlot(e, edgeBase);
        if (*slot > edgeBase) return *slot;
        const EdgeRecord& edge = kEdgeTable[e];
        const double t = edgeFraction(e);
        const EdgePoint p = edgePoint(e, t);
        const double along = edge.axis == 0 ? p.x : edge.axis == 1 ? p.y : p.z;
        const double start = static_cast<double>((edge.axis == 0 ? ci_ : edge.axis == 1 ? cj_ : ck_) + 1);
        std::uint64_t id;
        if (along == start || along == start + 1.0) {
            std::uint64_t nodeBase = 0;
            vertex_id* node = nodeSlot(along == start ? edge.cornerA : edge.cornerB, nodeBase);
            if (*node <= nodeBase) {
                appendVertex(p);
                *node = static_cast<vertex_id>(mesh_.vertexCount);
            }
            id = *node;
        } else {
            appendVertex(p);
            id = mesh_.vertexCount;
        }
        *slot = static_cast<vertex_id>(id);
        return id;
    }

    void emitPolygon(const std::uint8_t* edges, int n) {
        makeRoom();
        const Fan& fan = kFans[n];
        if (opt_.noShare) {
            EdgePoint points[kMaxWalkEdges];
            for (int p = 0; p < n; ++p) points[p] = edgePoint(edges[p], edgeFraction(edges[p]));
            for (int t = 0; t < fan.triangles; ++t) {
                const std::uint64_t first = mesh_.vertexCount + 1;
                for (int c = 0; c < 3; ++c) appendVertex(points[fan.tri[t][c]]);
                appendFace(first, first + 1, first + 2);
            }
            return;
        }
        std::uint64_t ids[kMaxWalkEdges];
        for (int q = 0; q < n; ++q) ids[fan.order[q]] = sharedVertex(edges[fan.order[q]]);
        for (int t = 0; t < fan.triangles; ++t) {
            const std::uint64_t a = ids[fan.tri[t][0]], b = ids[fan.tri[t][1]], c = ids[fan.tri[t][2]];
            if (a != b && b != c && a != c) appendFace(a, b, c);
        }
    }

    const VolumeView& v_;
    const ExtractOptions& opt_;
    IsosurfaceMesh& mesh_;
    const index_t d0_, d1_, layer_;
    index_t cornerOffset_[8];
    std::vector<std::uint8_t> bits_, squaresLo_, squaresHi_;
    std::vector<vertex_id> nodeLo_, nodeHi_, xLo_, xHi_, yLo_, yHi_, zMid_;
    std::uint64_t baseLo_ = 0, baseHi_ = 0;
    index_t pendingPolls_ = 0;
    index_t ci_ = 0, cj_ = 0, ck_ = 0, node0_ = 0;
};

}  // namespace

void extractIsosurface(const VolumeView& volume, const ExtractOptions& options, IsosurfaceMesh& mesh) {
    if (volume.rows < 2 || volume.columns < 2 || volume.pages < 2) return;
    Extractor(volume, options, mesh).run();
}

}  // namespace chart::isosurface
