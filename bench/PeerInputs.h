// The random stream behind the peers' inputs (see ../shared/bench/bench_peers.py), so that our
// benchmarks regenerate them bit for bit.
#pragma once

#include <cstdint>

#include "tests/support/SplitMix64.h"

namespace bench {

// u_i = splitmix64(seed + (i+1) * 0x9E3779B97F4A7C15) >> 11, times 2^-53: uniform in [0, 1).
inline double u01(std::uint64_t i, std::uint64_t seed) {
    return testing_support::uniformAt(i, seed);
}

}  // namespace bench
