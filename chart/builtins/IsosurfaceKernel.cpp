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

#include "chart/builtins/HugePageAdvice.h"
#include "chart/builtins/IsosurfaceErrors.h"
#include "chart/builtins/IsosurfaceLayer.h"
#include "chart/builtins/IsosurfaceTables.h"
#include "host/util/utUtil.h"

namespace chart::isosurface {

DoubleBuffer::~DoubleBuffer() {
    utFree(data_);
}

bool DoubleBuffer::reserve(std::size_t needed) {
    if (needed <= capacity_) return true;
    constexpr std::size_t kFirstRoom = 3 * 20000;
    const std::size_t room = std::max({needed, capacity_ * 2, kFirstRoom});
    if (room > std::numeric_limits<std::size_t>::max() / sizeof(double)) return false;
    void* grown = utRealloc(data_, room * sizeof(double));
    if (!grown) return false;
    data_ = static_cast<double*>(grown);
    capacity_ = room;
    builtins::adviseHugePages(data_, room * sizeof(double));
    return true;
}

double* DoubleBuffer::release(std::size_t used) {
    double* block = data_;
    if (block && used < capacity_) {
        // Shrinking in place or by moving; the larger block stays valid when it cannot.
        if (void* shrunk = utRealloc(block, (used ? used : 1) * sizeof(double)))
            block = static_cast<double*>(shrunk);
    }
    data_ = nullptr;
    capacity_ = 0;
    return block;
}

double clampToFiniteRange(double value) {
    // Argument order keeps NaN: std::max(NaN, x) and std::min(NaN, x) answer NaN.
    return std::min(std::max(value, -kClampLimit), kClampLimit);
}

namespace {

using vertex_id = std::uint32_t;
// Vertex numbers are kept as 32-bit in the weld tables; beyond that the vertices could not be
// stored anyway (24 bytes each).
constexpr std::uint64_t kMaxSharedVertices = std::numeric_limits<vertex_id>::max() - 64;
constexpr unsigned kNanBits = 0xF0;  // the NaN bits of a square code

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
        computeSquares(0, squaresLo_, beyondLo_);
        for (index_t k = 0; k + 1 < v_.pages; ++k) {
            if (opt_.printDots) utPrintf(".");
            computeSquares(k + 1, squaresHi_, beyondHi_);
            clampPage_ = beyondLo_ || beyondHi_;
            visitPage(k);
            if (((k + 1) & k) == 0) reserveForAllPages(k + 1);
            utInterruptState::ThrowIfInterruptPending(utInterruptMode::on);
            pendingPolls_ = 0;
            advanceLayers();
        }
    }

  private:
    // Room for all pages at the mean of the pages done, checked after pages 1, 2, 4, 8, ... and
    // renewed with a quarter to spare when short: large blocks are mapped lazily, so room that
    // stays unused costs no memory traffic, while growing a block late copies all of it.
    void reserveForAllPages(std::uint64_t pagesDone) {
        const std::uint64_t pages = v_.pages - 1;
        if (pages > (std::uint64_t{1} << 24)) return;
        const auto ensure = [&](DoubleBuffer& buffer, std::uint64_t count, std::uint64_t width) {
            if (count > (std::uint64_t{1} << 36)) return;  // the product below stays in range
            const std::uint64_t entries = count * pages / pagesDone + 64;
            if (entries > (std::uint64_t{1} << 40)) return;
            if (buffer.capacity() < width * entries) buffer.reserve(width * entries / 4 * 5);
        };
        ensure(mesh_.vertices, mesh_.vertexCount, 3);
        if (v_.colors) ensure(mesh_.colors, mesh_.vertexCount, 1);
        ensure(mesh_.faces, mesh_.faceCount, 3);
    }

    // --- classification ---
    void tick(index_t work) {
        pendingPolls_ += work;
        if (pendingPolls_ >= kPollCubes) {
            utInterruptState::ThrowIfInterruptPending(utInterruptMode::on);
            pendingPolls_ = 0;
        }
    }

    // The square codes of a layer; `beyond` tells whether a value of it needs the clamp.
    void computeSquares(index_t page, std::vector<std::uint8_t>& squares, bool& beyond) {
        bits_.resize(layer_);
        const std::uint8_t* bits = bits_.data();
        beyond = classifyLayer(v_.values + page * layer_, layer_, opt_.isovalue, bits_.data());
        for (index_t i = 0; i + 1 < d1_; ++i) {
            joinSquares(bits + i * d0_, bits + (i + 1) * d0_, d0_, squares.data() + i * d0_);
            tick(d0_);
        }
    }

    void advanceLayers() {
        std::swap(squaresLo_, squaresHi_);
        beyondLo_ = beyondHi_;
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
        if (!opt_.noShare) beginWeldColumn(i);
        const std::uint8_t* lo = squaresLo_.data() + i * d0_;
        const std::uint8_t* hi = squaresHi_.data() + i * d0_;
        index_t j = j0;
        // Eight cubes at a time: a cube is skipped when both its squares are all below (0) or
        // all above (15); byte b of `busy` is nonzero for a cube that needs a look.
        constexpr std::uint64_t kOnes = 0x0101010101010101ull;
        for (; j + 8 <= j1; j += 8) {
            std::uint64_t a, b;
            std::memcpy(&a, lo + j, 8);
            std::memcpy(&b, hi + j, 8);
            std::uint64_t busy = (a ^ b) | (a ^ ((a & kOnes) * 0x0F));
            while (busy) {
                const int byte = __builtin_ctzll(busy) >> 3;
                visitCube(lo[j + byte], hi[j + byte], i, j + byte, k);
                busy &= ~(0xFFull << (8 * byte));
            }
        }
        for (; j < j1; ++j) {
            const unsigned a = lo[j], b = hi[j];
            if (a == b && (a == 0 || a == 15)) continue;
            visitCube(a, b, i, j, k);
        }
    }

    void visitCube(unsigned a, unsigned b, index_t i, index_t j, index_t k) {
        if ((a | b) & kNanBits)
            polygonizeGeneral(i, j, k);
        else
            polygonizeCase(a | (b << 4), i, j, k);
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

    double cornerValue(int corner) const {
        return clampToFiniteRange(v_.values[node0_ + cornerOffset_[corner]]);
    }

    // The fraction along edge e from its cornerA; the edge is crossed, so it lies in [0, 1].
    // The clamp is the identity on pages without a value beyond its limit.
    double edgeFraction(int e) const {
        double va = v_.values[node0_ + cornerOffset_[kEdgeTable[e].cornerA]];
        double vb = v_.values[node0_ + cornerOffset_[kEdgeTable[e].cornerB]];
        if (clampPage_) {
            va = clampToFiniteRange(va);
            vb = clampToFiniteRange(vb);
        }
        return (opt_.isovalue - va) / (vb - va);
    }

    EdgePoint edgePoint(int e, double t) const {
        const EdgeRecord& edge = kEdgeTable[e];
        // Selects instead of an indexed store: the point stays in registers.
        const double x = static_cast<double>(ci_ + 1 + edge.baseOffset[0]) + (edge.axis == 0 ? t : 0.0);
        const double y = static_cast<double>(cj_ + 1 + edge.baseOffset[1]) + (edge.axis == 1 ? t : 0.0);
        const double z = static_cast<double>(ck_ + 1 + edge.baseOffset[2]) + (edge.axis == 2 ? t : 0.0);
        double color = 0.0;
        if (v_.colors) {
            const double ca = v_.colors[node0_ + cornerOffset_[edge.cornerA]];
            const double cb = v_.colors[node0_ + cornerOffset_[edge.cornerB]];
            color = (cb - ca) * t + ca;
        }
        return {x, y, z, color};
    }

    void appendVertex(const EdgePoint& p) {
        double* out = mesh_.vertices.data() + 3 * mesh_.vertexCount;
        out[0] = p.x;
        out[1] = p.y;
        out[2] = p.z;
        if (v_.colors) mesh_.colors.data()[mesh_.vertexCount] = p.color;
        ++mesh_.vertexCount;
    }

    // Vertex numbers stay far below 2^63, where the signed conversion is the cheap one and
    // gives the same doubles as the unsigned.
    static double numberAsDouble(std::uint64_t id) {
        return static_cast<double>(static_cast<std::int64_t>(id));
    }

    void appendFace(std::uint64_t a, std::uint64_t b, std::uint64_t c) {
        double* out = mesh_.faces.data() + 3 * mesh_.faceCount;
        out[0] = numberAsDouble(a);
        out[1] = numberAsDouble(b);
        out[2] = numberAsDouble(c);
        ++mesh_.faceCount;
    }

    // Room for one polygon: at most 30 new vertices and 10 faces.
    void makeRoom() {
        if (!opt_.noShare && mesh_.vertexCount + 30 > kMaxSharedVertices)
            raise(kInsufficientMemoryForVertices);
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

    // The weld slots of column i: slot of edge e (or corner n) in row j is column pointer + j,
    // valid when its number exceeds the base of its table.
    void beginWeldColumn(index_t i) {
        for (int e = 0; e < 12; ++e) {
            const EdgeRecord& edge = kEdgeTable[e];
            const bool high = edge.baseOffset[2] != 0;
            std::vector<vertex_id>& table = edge.axis == 2   ? zMid_
                                            : edge.axis == 0 ? (high ? xHi_ : xLo_)
                                                             : (high ? yHi_ : yLo_);
            edgeColumn_[e] = table.data() + (i + edge.baseOffset[0]) * d0_ + edge.baseOffset[1];
            edgeBase_[e] = (edge.axis == 2 || high) ? baseHi_ : baseLo_;
        }
        for (int n = 0; n < 8; ++n) {
            const bool high = (n >> 2) & 1;
            nodeColumn_[n] = (high ? nodeHi_ : nodeLo_).data() + (i + (n & 1)) * d0_ + ((n >> 1) & 1);
            nodeBase_[n] = high ? baseHi_ : baseLo_;
        }
    }

    // The 1-based number of the shared vertex of edge e, appending it when it is new.
    std::uint64_t sharedVertex(int e) {
        vertex_id* slot = edgeColumn_[e] + cj_;
        if (*slot > edgeBase_[e]) return *slot;
        const EdgeRecord& edge = kEdgeTable[e];
        const double t = edgeFraction(e);
        const EdgePoint p = edgePoint(e, t);
        const double along = edge.axis == 0 ? p.x : edge.axis == 1 ? p.y : p.z;
        const double start = static_cast<double>((edge.axis == 0 ? ci_ : edge.axis == 1 ? cj_ : ck_) + 1);
        std::uint64_t id;
        if (along == start || along == start + 1.0) {
            const int corner = along == start ? edge.cornerA : edge.cornerB;
            vertex_id* node = nodeColumn_[corner] + cj_;
            if (*node <= nodeBase_[corner]) {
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
    bool beyondLo_ = false, beyondHi_ = false, clampPage_ = false;
    vertex_id* edgeColumn_[12] = {};
    std::uint64_t edgeBase_[12] = {};
    vertex_id* nodeColumn_[8] = {};
    std::uint64_t nodeBase_[8] = {};
    index_t pendingPolls_ = 0;
    index_t ci_ = 0, cj_ = 0, ck_ = 0, node0_ = 0;
};

}  // namespace

void extractIsosurface(const VolumeView& volume, const ExtractOptions& options, IsosurfaceMesh& mesh) {
    if (volume.rows < 2 || volume.columns < 2 || volume.pages < 2) return;
    Extractor(volume, options, mesh).run();
}

}  // namespace chart::isosurface
