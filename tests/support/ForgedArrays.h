// Array records that the host's creators refuse to make but that a host trusted only as far as
// its element count could hand over: dimensions whose product wraps around to the element
// count of the data the record really holds.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "host/zq/zqArray.h"

namespace testing_support {

// Replaces the record's dimensions as they stand, bypassing every check of the creators.
inline void forgeDimensions(zqArray* a, std::vector<zqIndex> dims) {
    a->dims = std::move(dims);
}

// 2^63 + k: twice it wraps to 2k elements.
inline constexpr zqIndex halfWrap(zqIndex k) {
    return (zqIndex{1} << 63) + k;
}

// Two dimensions whose product passes 2^64 and wraps around to `count`: an odd `factor` (3 or
// more; the next odd one when it divides the count) and the multiple of it that wraps, found
// through the factor's inverse modulo 2^64.
inline std::pair<zqIndex, zqIndex> wrappingPair(zqIndex count, zqIndex factor) {
    if (count == 0) return {zqIndex{1} << 32, zqIndex{1} << 32};
    factor |= 1;
    if (factor < 3) factor = 3;
    while (count % factor == 0) factor += 2;
    zqIndex inverse = factor;  // Newton's iteration: each step doubles the correct low bits
    for (int step = 0; step < 5; ++step) inverse *= 2 - factor * inverse;
    return {count * inverse, factor};
}

}  // namespace testing_support
