// Array records that the host's creators refuse to make but that a host trusted only as far as
// its element count could hand over: dimensions whose product wraps around to the element
// count of the data the record really holds.
#pragma once

#include <cstdint>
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

}  // namespace testing_support
