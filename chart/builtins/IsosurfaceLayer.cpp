// The classification of one layer of the isosurface's volume; SSE2 where the machine has it
// (every x86-64 does), plain loops elsewhere and for the rare isovalue at or beyond the limit.
#include "chart/builtins/IsosurfaceLayer.h"

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace chart::isosurface {
namespace {

std::uint8_t nodeCode(double value, double isovalue) {
    return static_cast<std::uint8_t>(static_cast<unsigned>(value > isovalue) |
                                     (static_cast<unsigned>(value != value) << 4));
}

// Any isovalue: the values are clamped first. NaN stays NaN through the clamp.
bool classifyClamped(const double* values, std::size_t count, double isovalue, std::uint8_t* bits) {
    bool beyond = false;
    for (std::size_t n = 0; n < count; ++n) {
        const double value = values[n];
        beyond |= std::fabs(value) > kClampLimit;
        bits[n] = nodeCode(std::min(std::max(value, -kClampLimit), kClampLimit), isovalue);
    }
    return beyond;
}

// An isovalue inside the limit: a value is above it exactly when its clamped value is.
bool classifyInside(const double* values, std::size_t count, double isovalue, std::uint8_t* bits) {
    std::size_t n = 0;
    bool beyond = false;
#if defined(__SSE2__)
    const __m128d iso = _mm_set1_pd(isovalue);
    const __m128d magnitude = _mm_castsi128_pd(_mm_set1_epi64x(0x7FFFFFFFFFFFFFFFll));
    const __m128i one = _mm_set1_epi8(1), sixteen = _mm_set1_epi8(16);
    __m128d largest = _mm_setzero_pd();  // of the magnitudes; max_pd passes over NaN here
    for (; n + 16 <= count; n += 16) {
        __m128i above[4], nan[4];
        for (int q = 0; q < 4; ++q) {
            const __m128d a = _mm_loadu_pd(values + n + 4 * q), b = _mm_loadu_pd(values + n + 4 * q + 2);
            largest = _mm_max_pd(_mm_and_pd(a, magnitude), largest);
            largest = _mm_max_pd(_mm_and_pd(b, magnitude), largest);
            // Lane masks of 64 bits packed to 16: all ones stays all ones under saturation.
            above[q] = _mm_packs_epi32(_mm_castpd_si128(_mm_cmpgt_pd(a, iso)),
                                       _mm_castpd_si128(_mm_cmpgt_pd(b, iso)));
            nan[q] = _mm_packs_epi32(_mm_castpd_si128(_mm_cmpunord_pd(a, a)),
                                     _mm_castpd_si128(_mm_cmpunord_pd(b, b)));
        }
        // Two more saturating packs leave one byte of all ones or zeros per value.
        const __m128i aboveBytes =
            _mm_packs_epi16(_mm_packs_epi16(above[0], above[1]), _mm_packs_epi16(above[2], above[3]));
        const __m128i nanBytes =
            _mm_packs_epi16(_mm_packs_epi16(nan[0], nan[1]), _mm_packs_epi16(nan[2], nan[3]));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(bits + n),
                         _mm_or_si128(_mm_and_si128(aboveBytes, one), _mm_and_si128(nanBytes, sixteen)));
    }
    beyond = _mm_movemask_pd(_mm_cmpgt_pd(largest, _mm_set1_pd(kClampLimit))) != 0;
#endif
    for (; n < count; ++n) {
        beyond |= std::fabs(values[n]) > kClampLimit;
        bits[n] = nodeCode(values[n], isovalue);
    }
    return beyond;
}

}  // namespace

bool classifyLayer(const double* values, std::size_t count, double isovalue, std::uint8_t* bits) {
    if (std::fabs(isovalue) < kClampLimit) return classifyInside(values, count, isovalue, bits);
    return classifyClamped(values, count, isovalue, bits);
}

void joinSquares(const std::uint8_t* left, const std::uint8_t* right, std::size_t rows, std::uint8_t* out) {
    std::size_t j = 0;
#if defined(__SSE2__)
    // A code is at most 0x11, so shifting 16-bit lanes by up to 3 keeps every bit in its byte.
    for (; j + 17 <= rows; j += 16) {
        const __m128i l0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(left + j));
        const __m128i r0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(right + j));
        const __m128i l1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(left + j + 1));
        const __m128i r1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(right + j + 1));
        const __m128i square = _mm_or_si128(_mm_or_si128(l0, _mm_slli_epi16(r0, 1)),
                                            _mm_or_si128(_mm_slli_epi16(l1, 2), _mm_slli_epi16(r1, 3)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + j), square);
    }
#endif
    for (; j + 1 < rows; ++j)
        out[j] =
            static_cast<std::uint8_t>(left[j] | (right[j] << 1) | (left[j + 1] << 2) | (right[j + 1] << 3));
}

}  // namespace chart::isosurface
