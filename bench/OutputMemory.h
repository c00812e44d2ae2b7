// How the benchmarks' allocator treats large blocks: every call's large output in fresh memory,
// as a host that frees its results sees it, or the memory kept between calls, as a host that
// holds on to it would.
#pragma once

#include <cstddef>

namespace bench {

// The smallest block that the fresh mode maps afresh.
inline constexpr std::size_t kFreshBlockBytes = std::size_t{1} << 20;

enum class OutputMemory {
    // Every block of a megabyte or more mapped afresh and returned to the system on free. Left
    // to itself, glibc raises that threshold to the size of each large block freed, and would
    // then hand the same pages out again, already touched.
    fresh,
    // No block mapped apart and no free memory returned: freed blocks stay in the heap, and the
    // next call's output reuses pages already touched (and zeroes them where it asks for zeros).
    kept,
};

// The mode that "--output_memory=fresh" or "--output_memory=kept" names, taken out of argv
// (argc shrinks); fresh when the flag is absent. Another value throws std::invalid_argument.
OutputMemory takeOutputMemoryFlag(int& argc, char** argv);

// Sets the allocator for `mode`, whichever mode was set before. The main calls it once, before
// the first benchmark runs: nothing after it may change the allocator's thresholds again.
void useOutputMemory(OutputMemory mode);
// The mode set last (fresh before any), which the write floors name in their labels.
OutputMemory outputMemory();
// Whether a block of `bytes` bytes comes in fresh pages under `mode`: in the fresh mode, a block
// of kFreshBlockBytes or more. Smaller blocks, and in the kept mode every block, reuse pages of
// the heap that earlier blocks touched.
bool comesFresh(OutputMemory mode, std::size_t bytes);

// The mode as the benchmarks' output names it.
const char* describe(OutputMemory mode);

}  // namespace bench
