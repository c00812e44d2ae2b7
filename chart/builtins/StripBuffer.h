// Strips of points as the contour output holds them: vertices as columns (x, y, 0) and the
// 1-based start of every strip, written once into blocks that the output arrays take over.
#pragma once

#include <cstdint>

#include "chart/builtins/ContourUtils.h"
#include "host/zq/matrix.h"

namespace chart::contour_utils {

// The 3-by-T double vertices and the 1-by-(S+1) uint32 strip starts with the closing entry T+1.
struct StripOutput {
    matrix::unique_array vertices;
    matrix::unique_array starts;
};

class StripBuffer {
  public:
    static constexpr bool kWritesPoints = true;  // a strip sink (StripJoiner.h)
    // The closing strip start T+1 is stored as uint32, so T may not pass 2^32 - 2.
    static constexpr count_t kMaxVertices = UINT32_MAX - 1;

    explicit StripBuffer(count_t maxVertices = kMaxVertices) : maxVertices_(maxVertices) {}
    StripBuffer(const StripBuffer&) = delete;  // owns its blocks until they are taken
    StripBuffer& operator=(const StripBuffer&) = delete;
    ~StripBuffer();

    count_t vertexCount() const { return vertices_; }
    count_t stripCount() const { return strips_; }
    bool empty() const { return strips_ == 0; }

    // Room for `n` more points; raises "VEXTAL:contour:TooManyVertices" past the limit.
    void reserve(count_t n) {
        if (vertices_ + n > capacity_) grow(n);
    }
    // Grows the block in one step past the points that the ones so far project to, when they
    // came from `done` of `total` like shares of the work: one large block in place of a series
    // of doublings, each of which copies the points and touches new memory. Nothing happens
    // before a thirty-second of the work, or while the block suffices; a refused allocation is
    // ignored (the block stays as it was).
    // `coming` points, counted but not yet added, belong to the work done.
    void reserveByProgress(count_t done, count_t total, count_t coming = 0) {
        const count_t points = vertices_ + coming;
        if (done == 0 || 32 * done < total || points == 0) return;
        const double projected =
            static_cast<double>(points) * static_cast<double>(total) / static_cast<double>(done);
        if (projected > static_cast<double>(capacity_)) growByProgress(projected);
    }
    // Starts a strip at the next point.
    void beginStrip() {
        if (strips_ == startCapacity_) growStarts();
        starts_[strips_++] = static_cast<std::uint32_t>(vertices_ + 1);
    }
    // Appends a point; `reserve` must have made room for it.
    void appendReserved(const Point& p) {
        double* column = vertexData_ + 3 * vertices_;
        column[0] = p.x;
        column[1] = p.y;
        column[2] = 0.0;
        ++vertices_;
    }
    void append(const Point& p) {
        reserve(1);
        appendReserved(p);
    }
    // Forgets every strip; the blocks are kept for reuse.
    void clear() { vertices_ = strips_ = 0; }
    // Reverses the order of the points from `first` to the last.
    void reverseFrom(count_t first) { reverseRange(first, vertices_); }
    // Reverses the order of the points from `first` up to `end`.
    void reverseRange(count_t first, count_t end);

    // Takes room for `vertices` more points and `strips` more strips at once, for a caller
    // that counted them and places them itself (placePoint, placeStart) from the first indices
    // returned; raises "VEXTAL:contour:TooManyVertices" past the limit.
    struct Extent {
        count_t firstVertex;
        count_t firstStrip;
    };
    Extent extend(count_t vertices, count_t strips);
    void placePoint(count_t i, const Point& p) {
        double* column = vertexData_ + 3 * i;
        column[0] = p.x;
        column[1] = p.y;
        column[2] = 0.0;
    }
    // Strip `s` starts at point `vertex`.
    void placeStart(count_t s, count_t vertex) { starts_[s] = static_cast<std::uint32_t>(vertex + 1); }

    Point point(count_t i) const { return {vertexData_[3 * i], vertexData_[3 * i + 1]}; }
    count_t stripStart(count_t s) const { return starts_[s] - 1; }  // 0-based

    // Hands the blocks to the output arrays and leaves the buffer empty.
    StripOutput takeOutput();

  private:
    [[gnu::cold]] void grow(count_t n);
    [[gnu::cold]] void growByProgress(double projected);
    void resize(count_t capacity);
    [[gnu::cold]] void growStarts(count_t needed = 0);

    double* vertexData_ = nullptr;
    std::uint32_t* starts_ = nullptr;
    count_t vertices_ = 0;
    count_t capacity_ = 0;
    count_t strips_ = 0;
    count_t startCapacity_ = 0;
    count_t maxVertices_;
};

}  // namespace chart::contour_utils
