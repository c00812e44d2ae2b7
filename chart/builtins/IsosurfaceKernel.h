// The isosurface kernel: turns a volume of doubles into welded or unshared triangles, knowing
// nothing of host arrays. The built-in `isosurf` validates its inputs and wraps the result.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace chart::isosurface {

using index_t = std::size_t;

// A volume of rows x columns x pages values, element (r, c, p) at r + c*rows + p*rows*columns.
// `colors`, when not null, has the same layout.
struct VolumeView {
    const double* values = nullptr;
    const double* colors = nullptr;
    index_t rows = 0, columns = 0, pages = 0;
};

struct ExtractOptions {
    double isovalue = 0.0;
    bool noShare = false;    // every triangle gets three vertices of its own
    bool printDots = false;  // one "." per page through the host's printing call
};

// A growable block of doubles from the host allocator; grows geometrically (with the allocator's
// resize, which moves large blocks without copying), asks for huge pages when large, and hands
// its block over to an output array.
class DoubleBuffer {
  public:
    DoubleBuffer() = default;
    DoubleBuffer(const DoubleBuffer&) = delete;  // owns its block
    DoubleBuffer& operator=(const DoubleBuffer&) = delete;
    ~DoubleBuffer();

    double* data() { return data_; }
    const double* data() const { return data_; }
    std::size_t capacity() const { return capacity_; }
    // Makes room for at least `needed` doubles; false when memory runs out (contents kept).
    bool reserve(std::size_t needed);
    // Gives up the block (null when none), shrunk to `used` doubles, to a new owner.
    double* release(std::size_t used);

  private:
    double* data_ = nullptr;
    std::size_t capacity_ = 0;
};

// The triangles of one call: x, y, z per vertex; a colour per vertex when colours were given;
// three 1-based vertex numbers (as doubles) per face.
struct IsosurfaceMesh {
    DoubleBuffer vertices, colors, faces;
    std::uint64_t vertexCount = 0, faceCount = 0;
};

// The values are clamped to [-C, C], C = the largest double / 3 (NaN stays NaN), so that
// infinite values interpolate like huge finite ones instead of giving NaN vertices.
double clampToFiniteRange(double value);

// Visits every cube page by page (columns, then rows innermost), polls the host's interrupt
// test at least every kPollCubes cubes and after each page, and fills `mesh`. Raises the
// "VEXTAL:isosurf:InsufficientMemoryFor*" errors when a list cannot grow.
void extractIsosurface(const VolumeView& volume, const ExtractOptions& options, IsosurfaceMesh& mesh);

inline constexpr index_t kPollCubes = index_t{1} << 18;

}  // namespace chart::isosurface
