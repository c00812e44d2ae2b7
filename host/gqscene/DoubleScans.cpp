// Scans of contiguous double data, with SSE2 where the target has it.
#include "host/gqscene/DoubleScans.h"

#include <algorithm>
#include <bit>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace gq::scans {
namespace portable {

Extremes extremes(const double* v, std::size_t n) {
    Extremes e{std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(), n, n,
               false};
    for (std::size_t k = 0; k < n; ++k) {
        const double a = v[k];
        if (a < e.low) e.low = a, e.lowAt = k;
        if (a > e.high) e.high = a, e.highAt = k;
        e.sawNaN |= a != a;
    }
    return e;
}

std::size_t columnPrefix(const double* x, std::size_t n, double kx, double k0, double lo, double hi) {
    for (std::size_t k = 0; k < n; ++k) {
        const double t = x[k] * kx + k0;
        if (!(t >= lo && t < hi)) return k;
    }
    return n;
}

std::uint64_t outsideBits(const double* v, std::size_t n, Interval in) {
    std::uint64_t bits = 0;
    for (std::size_t k = 0; k < n; ++k) bits |= static_cast<std::uint64_t>(!in.contains(v[k])) << k;
    return bits;
}

}  // namespace portable

#if defined(__SSE2__)

namespace {

constexpr std::size_t kBlock = 64;

// The first k below n with v[k] == value (zeros of both signs equal), else n.
std::size_t firstEqual(const double* v, std::size_t n, double value) {
    const __m128d wanted = _mm_set1_pd(value);
    std::size_t k = 0;
    for (; k + 2 <= n; k += 2) {
        const int hits = _mm_movemask_pd(_mm_cmpeq_pd(_mm_loadu_pd(v + k), wanted));
        if (hits) return k + static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(hits)));
    }
    return k < n && v[k] == value ? k : n;
}

// The extremes of one block of at most kBlock values, and whether it holds a NaN (then the
// extremes mean nothing: MINPD and MAXPD with the running value first update in place, and
// return the NaN).
struct BlockExtremes {
    double low, high;
    bool sawNaN;
};

BlockExtremes blockExtremes(const double* v, std::size_t n) {
    const double inf = std::numeric_limits<double>::infinity();
    __m128d low0 = _mm_set1_pd(inf), low1 = low0, high0 = _mm_set1_pd(-inf), high1 = high0;
    __m128d nan = _mm_setzero_pd();
    std::size_t k = 0;
    for (; k + 4 <= n; k += 4) {
        const __m128d a = _mm_loadu_pd(v + k), b = _mm_loadu_pd(v + k + 2);
        low0 = _mm_min_pd(low0, a);
        low1 = _mm_min_pd(low1, b);
        high0 = _mm_max_pd(high0, a);
        high1 = _mm_max_pd(high1, b);
        nan = _mm_or_pd(nan, _mm_cmpunord_pd(a, b));  // true where either is NaN
    }
    const __m128d lows = _mm_min_pd(low0, low1), highs = _mm_max_pd(high0, high1);
    BlockExtremes e{_mm_cvtsd_f64(_mm_min_sd(lows, _mm_unpackhi_pd(lows, lows))),
                    _mm_cvtsd_f64(_mm_max_sd(highs, _mm_unpackhi_pd(highs, highs))),
                    _mm_movemask_pd(nan) != 0};
    for (; k < n; ++k) {
        const double a = v[k];
        e.low = a < e.low ? a : e.low;
        e.high = a > e.high ? a : e.high;
        e.sawNaN |= a != a;
    }
    return e;
}

}  // namespace

// Block by block: the running extremes remember the first block that held them, and only that
// block is searched for the first position.
Extremes extremes(const double* v, std::size_t n) {
    Extremes e{std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(), n, n,
               false};
    std::size_t lowBlock = n, highBlock = n;
    for (std::size_t base = 0; base < n; base += kBlock) {
        const BlockExtremes b = blockExtremes(v + base, std::min(kBlock, n - base));
        if (b.low < e.low) e.low = b.low, lowBlock = base;
        if (b.high > e.high) e.high = b.high, highBlock = base;
        e.sawNaN |= b.sawNaN;
    }
    if (lowBlock < n) e.lowAt = lowBlock + firstEqual(v + lowBlock, std::min(kBlock, n - lowBlock), e.low);
    if (highBlock < n)
        e.highAt = highBlock + firstEqual(v + highBlock, std::min(kBlock, n - highBlock), e.high);
    return e;
}

std::size_t columnPrefix(const double* x, std::size_t n, double kx, double k0, double lo, double hi) {
    const __m128d scale = _mm_set1_pd(kx), shift = _mm_set1_pd(k0), low = _mm_set1_pd(lo),
                  high = _mm_set1_pd(hi);
    const auto inside = [&](const double* at) {
        const __m128d t = _mm_add_pd(_mm_mul_pd(_mm_loadu_pd(at), scale), shift);
        return _mm_movemask_pd(_mm_and_pd(_mm_cmpge_pd(t, low), _mm_cmplt_pd(t, high)));
    };
    std::size_t k = 0;
    for (; k + 4 <= n; k += 4) {
        const int in = inside(x + k) | inside(x + k + 2) << 2;
        if (in != 0xF) return k + static_cast<std::size_t>(std::countr_one(static_cast<unsigned>(in)));
    }
    return k + portable::columnPrefix(x + k, n - k, kx, k0, lo, hi);
}

std::uint64_t outsideBits(const double* v, std::size_t n, Interval in) {
    const __m128d low = _mm_set1_pd(in.lo), high = _mm_set1_pd(in.hi);
    const auto inside = [&](const double* at) {
        const __m128d a = _mm_loadu_pd(at);
        return _mm_movemask_pd(_mm_and_pd(_mm_cmpge_pd(a, low), _mm_cmple_pd(a, high)));
    };
    std::uint64_t bits = 0;
    std::size_t k = 0;
    for (; k + 8 <= n; k += 8) {
        const unsigned eight = static_cast<unsigned>(inside(v + k) | inside(v + k + 2) << 2 |
                                                     inside(v + k + 4) << 4 | inside(v + k + 6) << 6);
        bits |= static_cast<std::uint64_t>(eight ^ 0xFFu) << k;
    }
    if (k < n) bits |= portable::outsideBits(v + k, n - k, in) << k;
    return bits;
}

#else

Extremes extremes(const double* v, std::size_t n) {
    return portable::extremes(v, n);
}
std::size_t columnPrefix(const double* x, std::size_t n, double kx, double k0, double lo, double hi) {
    return portable::columnPrefix(x, n, kx, k0, lo, hi);
}
std::uint64_t outsideBits(const double* v, std::size_t n, Interval in) {
    return portable::outsideBits(v, n, in);
}

#endif

}  // namespace gq::scans
