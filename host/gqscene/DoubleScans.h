// Scans of contiguous double data that the line kernels spend their time in: the extremes of a
// stretch and where they stand, how far points stay in one pixel column, and which elements lie
// outside an interval. Each is written for SSE2 (two doubles a step) where the
// target has it; `portable` holds the same scans one element at a time, with the same answers
// (the tests compare the two).
//
// NaN is never inside anything: it is reported by the extremes, never in a column, always outside
// an interval.
#pragma once

#include <cstddef>
#include <cstdint>

namespace gq {

// The closed range [lo, hi] of a coordinate; empty when lo > hi.
struct Interval {
    double lo, hi;
    bool contains(double v) const { return v >= lo && v <= hi; }
};

namespace scans {

// The lowest and highest values of a stretch and where each first stands (n and +-Inf for an
// empty stretch; the zeros of both signs are equal). With a NaN in the stretch only `sawNaN`
// has a meaning.
struct Extremes {
    double low, high;
    std::size_t lowAt, highAt;
    bool sawNaN;
};

Extremes extremes(const double* v, std::size_t n);
// How many leading points have t = x[k] kx + k0 in the column [lo, hi) (each t computed as one
// multiplication, then one addition).
std::size_t columnPrefix(const double* x, std::size_t n, double kx, double k0, double lo, double hi);
// Bit k (k below n <= 64) set when v[k] lies outside `in`.
std::uint64_t outsideBits(const double* v, std::size_t n, Interval in);

namespace portable {
Extremes extremes(const double* v, std::size_t n);
std::size_t columnPrefix(const double* x, std::size_t n, double kx, double k0, double lo, double hi);
std::uint64_t outsideBits(const double* v, std::size_t n, Interval in);
}  // namespace portable

}  // namespace scans
}  // namespace gq
