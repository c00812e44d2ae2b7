// The random stream behind the peers' inputs (see ../shared/bench/bench_peers.py), so that our
// benchmarks regenerate them bit for bit.
#pragma once

#include <cstdint>

namespace bench {

// u_i = splitmix64(seed + (i+1) * 0x9E3779B97F4A7C15) >> 11, times 2^-53: uniform in [0, 1).
inline double u01(std::uint64_t i, std::uint64_t seed) {
    std::uint64_t z = seed + (i + 1) * 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<double>(z >> 11) * (1.0 / 9007199254740992.0);
}

}  // namespace bench
