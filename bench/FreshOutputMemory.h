// The main of the benchmark programs: every call's large output is fresh memory, as it is for a
// host that frees its results.
#pragma once

#include <benchmark/benchmark.h>
#include <malloc.h>

namespace bench {

// Runs the registered benchmarks with the allocator mapping every block of a megabyte or more
// afresh and returning it on free. Left to itself, glibc raises that threshold to the size of
// each large block freed, and would then hand the same pages out again, already touched.
inline int runWithFreshOutputMemory(int argc, char** argv) {
    mallopt(M_MMAP_THRESHOLD, 1 << 20);  // a fixed threshold, never raised
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
