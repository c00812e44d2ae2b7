// The corner classification of the cell walk, for the widest vector unit of the machine.
#include "chart/builtins/ContourCellWalk.h"

#include <immintrin.h>

namespace chart::contour_utils {
namespace {

// Finishes the elements from k on that fill no whole vector step. `bits` must still be zero from
// bit k up, since results are only or-ed in. With n = 13 after the 8-wide loop, k is 8 and
// elements 8 to 12 set bits 8 to 12; with k equal to n, `bits` comes back unchanged.
std::uint64_t remainingBits(const double* column, unsigned k, unsigned n, double threshold,
                            std::uint64_t bits) {
    // Widened before the shift: a bool would promote to int, too narrow for k up to 63.
    for (; k < n; ++k) bits |= static_cast<std::uint64_t>(column[k] >= threshold) << k;
    return bits;
}

// Ordered compares: NaN is never at or above the threshold.
std::uint64_t maskSse2(const double* column, unsigned n, double threshold) {
    const __m128d t = _mm_set1_pd(threshold);
    std::uint64_t bits = 0;
    unsigned k = 0;
    // Written as k + 2 <= n because n is unsigned: n - 2 would wrap for n below 2 and the load
    // would run past the column.
    for (; k + 2 <= n; k += 2)
        bits |= static_cast<std::uint64_t>(_mm_movemask_pd(_mm_cmpge_pd(_mm_loadu_pd(column + k), t))) << k;
    return remainingBits(column, k, n, threshold, bits);
}

// The target attribute lets this one function use AVX2 while the rest of the file still runs on
// machines without it, so it may be called only where kAvx2 holds.
__attribute__((target("avx2"))) std::uint64_t maskAvx2(const double* column, unsigned n, double threshold) {
    const __m256d t = _mm256_set1_pd(threshold);
    std::uint64_t bits = 0;
    unsigned k = 0;
    for (; k + 8 <= n; k += 8) {
        const unsigned lo = static_cast<unsigned>(
            _mm256_movemask_pd(_mm256_cmp_pd(_mm256_loadu_pd(column + k), t, _CMP_GE_OQ)));
        const unsigned hi = static_cast<unsigned>(
            _mm256_movemask_pd(_mm256_cmp_pd(_mm256_loadu_pd(column + k + 4), t, _CMP_GE_OQ)));
        // Element k + 4 belongs at bit 4 of the group, hence the shift of `hi`. With lo = 0011, hi
        // = 1000 and k = 8, the group is 0x83 and lands as 0x8300.
        bits |= static_cast<std::uint64_t>(lo | hi << 4) << k;
    }
    return remainingBits(column, k, n, threshold, bits);
}

MaskPair remainingPairBits(const double* column, unsigned k, unsigned n, double first, double second,
                           MaskPair bits) {
    for (; k < n; ++k) {
        bits.atOrAboveFirst |= static_cast<std::uint64_t>(column[k] >= first) << k;
        bits.atOrAboveSecond |= static_cast<std::uint64_t>(column[k] >= second) << k;
    }
    return bits;
}

// Each element is loaded once and compared twice; the two masks are independent, so the thresholds
// may come in either order.
MaskPair maskPairSse2(const double* column, unsigned n, double first, double second) {
    const __m128d a = _mm_set1_pd(first), b = _mm_set1_pd(second);
    MaskPair bits{0, 0};
    unsigned k = 0;
    for (; k + 2 <= n; k += 2) {
        const __m128d v = _mm_loadu_pd(column + k);
        bits.atOrAboveFirst |= static_cast<std::uint64_t>(_mm_movemask_pd(_mm_cmpge_pd(v, a))) << k;
        bits.atOrAboveSecond |= static_cast<std::uint64_t>(_mm_movemask_pd(_mm_cmpge_pd(v, b))) << k;
    }
    return remainingPairBits(column, k, n, first, second, bits);
}

__attribute__((target("avx2"))) MaskPair maskPairAvx2(const double* column, unsigned n, double first,
                                                      double second) {
    const __m256d a = _mm256_set1_pd(first), b = _mm256_set1_pd(second);
    MaskPair bits{0, 0};
    unsigned k = 0;
    for (; k + 8 <= n; k += 8) {
        const __m256d lo = _mm256_loadu_pd(column + k), hi = _mm256_loadu_pd(column + k + 4);
        const unsigned loA = static_cast<unsigned>(_mm256_movemask_pd(_mm256_cmp_pd(lo, a, _CMP_GE_OQ)));
        const unsigned hiA = static_cast<unsigned>(_mm256_movemask_pd(_mm256_cmp_pd(hi, a, _CMP_GE_OQ)));
        const unsigned loB = static_cast<unsigned>(_mm256_movemask_pd(_mm256_cmp_pd(lo, b, _CMP_GE_OQ)));
        const unsigned hiB = static_cast<unsigned>(_mm256_movemask_pd(_mm256_cmp_pd(hi, b, _CMP_GE_OQ)));
        bits.atOrAboveFirst |= static_cast<std::uint64_t>(loA | hiA << 4) << k;
        bits.atOrAboveSecond |= static_cast<std::uint64_t>(loB | hiB << 4) << k;
    }
    return remainingPairBits(column, k, n, first, second, bits);
}

using MaskFn = std::uint64_t (*)(const double*, unsigned, double);
using MaskPairFn = MaskPair (*)(const double*, unsigned, double, double);
bool hasAvx2() {
    __builtin_cpu_init();  // static initialisers may run before the run-time library's own
    return __builtin_cpu_supports("avx2");
}
// Must stay above the two pointers: initialisation follows declaration order, and a kAvx2 not yet
// set would read as false and select SSE2.
const bool kAvx2 = hasAvx2();
const MaskFn kMask = kAvx2 ? &maskAvx2 : &maskSse2;
const MaskPairFn kMaskPair = kAvx2 ? &maskPairAvx2 : &maskPairSse2;

}  // namespace

std::uint64_t maskAtOrAboveDouble(const double* column, unsigned n, double threshold) {
    return kMask(column, n, threshold);
}

MaskPair maskPairAtOrAboveDouble(const double* column, unsigned n, double first, double second) {
    return kMaskPair(column, n, first, second);
}

// The AVX2 entry is listed even where the machine lacks it, so check `available` before calling
// its functions. The table is static, so the span stays valid after the return.
std::span<const MaskVariant> maskVariants() {
    static const MaskVariant variants[] = {
        {"SSE2", true, &maskSse2, &maskPairSse2},
        {"AVX2", kAvx2, &maskAvx2, &maskPairAvx2},
    };
    return variants;
}

}  // namespace chart::contour_utils
