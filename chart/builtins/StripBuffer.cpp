// Strips of points as the contour output holds them.
#include "chart/builtins/StripBuffer.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <utility>

#include "chart/builtins/ContourErrors.h"
#include "chart/builtins/HugePageAdvice.h"
#include "host/zq/zqDataBlock.h"

namespace chart::contour_utils {
namespace {

constexpr count_t kFirstCapacity = 1024;

}  // namespace

StripBuffer::~StripBuffer() {
    zqFreeBlock(vertexData_);
    zqFreeBlock(starts_);
}

void StripBuffer::grow(count_t n) {
    if (n > maxVertices_ - vertices_) throwContourError(ContourError::TooManyVertices);
    const count_t wanted = std::max({2 * capacity_, vertices_ + n, kFirstCapacity});
    resize(std::min(wanted, maxVertices_));
}

void StripBuffer::growByProgress(double projected) {
    // Twice the projection: a second large growth would move the points already written (and
    // split their huge pages), which costs far more than address space that is never touched;
    // the block is trimmed to the points when it is handed over. At least half as much again,
    // so that a projection that keeps creeping up still grows the block geometrically.
    const double wanted = std::max(2.0 * projected, 1.5 * static_cast<double>(capacity_));
    if (wanted >= static_cast<double>(maxVertices_)) return;  // left to `reserve` and its limit
    try {
        resize(static_cast<count_t>(wanted));
    } catch (const std::bad_alloc&) {
        // Only a guess was refused: the block is as it was, and `reserve` grows it as needed.
    }
}

void StripBuffer::resize(count_t capacity) {
    const std::size_t bytes = capacity * 3 * sizeof(double);
    vertexData_ = static_cast<double*>(zqReallocBlock(vertexData_, bytes));
    capacity_ = capacity;
    builtins::adviseHugePages(vertexData_, bytes);
}

void StripBuffer::growStarts(count_t needed) {
    // One more than the strips, for the closing entry.
    const count_t capacity = std::max({2 * startCapacity_, kFirstCapacity, needed});
    starts_ = static_cast<std::uint32_t*>(zqReallocBlock(starts_, (capacity + 1) * sizeof(std::uint32_t)));
    startCapacity_ = capacity;
}

void StripBuffer::reverseRange(count_t first, count_t end) {
    if (end <= first) return;
    double* lo = vertexData_ + 3 * first;
    double* hi = vertexData_ + 3 * (end - 1);
    for (; lo < hi; lo += 3, hi -= 3) {
        std::swap(lo[0], hi[0]);
        std::swap(lo[1], hi[1]);
    }
}

StripBuffer::Extent StripBuffer::extend(count_t vertices, count_t strips) {
    reserve(vertices);
    if (strips_ + strips > startCapacity_) growStarts(strips_ + strips);
    const Extent first{vertices_, strips_};
    vertices_ += vertices;
    strips_ += strips;
    return first;
}

StripOutput StripBuffer::takeOutput() {
    if (!starts_) growStarts();
    starts_[strips_] = static_cast<std::uint32_t>(vertices_ + 1);  // the closing entry has its slot
    StripOutput out;
    out.vertices.reset(
        zqCreateNumericMatrixOverBlock(3, vertices_, zqDOUBLE_CLASS, std::exchange(vertexData_, nullptr)));
    out.starts.reset(
        zqCreateNumericMatrixOverBlock(1, strips_ + 1, zqUINT32_CLASS, std::exchange(starts_, nullptr)));
    vertices_ = capacity_ = strips_ = startCapacity_ = 0;
    return out;
}

}  // namespace chart::contour_utils
