// The splitmix64 stream behind the reproducible inputs of tests and benchmarks: any element is
// a closed formula of its index and seed (bench/RandomInputs.h writes the benchmarks' out).
#pragma once

#include <cstdint>

namespace testing_support {

inline constexpr std::uint64_t kSplitMixStep = 0x9E3779B97F4A7C15ull;

// The splitmix64 finaliser: a bijection of 64-bit words that mixes every bit into every other.
constexpr std::uint64_t splitmixFinalise(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The next word of the stream whose state is `state`.
constexpr std::uint64_t splitmix(std::uint64_t& state) {
    return splitmixFinalise(state += kSplitMixStep);
}

// The top 53 bits of a word as a double uniform in [0, 1).
constexpr double unitInterval(std::uint64_t word) {
    return static_cast<double>(word >> 11) * 0x1p-53;
}

// The next double of the stream, uniform in [0, 1).
constexpr double uniform(std::uint64_t& state) {
    return unitInterval(splitmix(state));
}

// Element i of the stream that starts at `seed`, uniform in [0, 1): the i-th call of
// uniform(state) with state = seed, without walking the stream.
constexpr double uniformAt(std::uint64_t i, std::uint64_t seed) {
    return unitInterval(splitmixFinalise(seed + (i + 1) * kSplitMixStep));
}

}  // namespace testing_support
