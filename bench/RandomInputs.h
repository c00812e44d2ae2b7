// The random stream behind the benchmarks' inputs: each input is a closed formula over the
// elements of a splitmix64 stream, so that any program, in any language, can make it again bit
// for bit from the formula and the seed.
#pragma once

#include <cstdint>

#include "tests/support/SplitMix64.h"

namespace bench {

// u_i = splitmix64(seed + (i+1) * 0x9E3779B97F4A7C15) >> 11, times 2^-53: uniform in [0, 1).
inline double u01(std::uint64_t i, std::uint64_t seed) {
    return testing_support::uniformAt(i, seed);
}

}  // namespace bench
