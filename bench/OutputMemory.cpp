// The allocator settings of the benchmarks' output memory modes.
#include "bench/OutputMemory.h"

#include <malloc.h>

#include <climits>
#include <cstring>
#include <stdexcept>
#include <string>

namespace bench {
namespace {

OutputMemory current = OutputMemory::fresh;

}  // namespace

OutputMemory takeOutputMemoryFlag(int& argc, char** argv) {
    static constexpr char kFlag[] = "--output_memory=";
    OutputMemory mode = OutputMemory::fresh;
    int kept = 1;
    for (int k = 1; k < argc; ++k) {
        if (std::strncmp(argv[k], kFlag, sizeof kFlag - 1) != 0) {
            argv[kept++] = argv[k];
            continue;
        }
        const std::string value = argv[k] + sizeof kFlag - 1;
        if (value == "fresh")
            mode = OutputMemory::fresh;
        else if (value == "kept")
            mode = OutputMemory::kept;
        else
            throw std::invalid_argument("--output_memory takes fresh or kept, not \"" + value + "\"");
    }
    argc = kept;
    argv[argc] = nullptr;
    return mode;
}

void useOutputMemory(OutputMemory mode) {
    // glibc's own limits: blocks mapped apart, free memory at the heap's top before it is trimmed.
    constexpr int kDefaultMmapMax = 65536, kDefaultTrimThreshold = 128 * 1024;
    current = mode;
    if (mode == OutputMemory::fresh) {
        mallopt(M_MMAP_MAX, kDefaultMmapMax);
        mallopt(M_TRIM_THRESHOLD, kDefaultTrimThreshold);
        mallopt(M_MMAP_THRESHOLD, static_cast<int>(kFreshBlockBytes));  // a fixed threshold, never raised
        malloc_trim(0);  // what a kept heap still holds, or its top would serve the next blocks
        return;
    }
    // No block is mapped apart at all (a threshold, however high, still maps a block above it),
    // and the top of the heap is never trimmed.
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, INT_MAX);
}

OutputMemory outputMemory() {
    return current;
}

bool comesFresh(OutputMemory mode, std::size_t bytes) {
    return mode == OutputMemory::fresh && bytes >= kFreshBlockBytes;
}

const char* describe(OutputMemory mode) {
    return mode == OutputMemory::fresh
               ? "fresh (each block of 1 MiB or more mapped afresh, returned on free): write floors of such "
                 "blocks are fresh writes, of smaller ones reused-memory writes"
               : "kept (blocks taken from the heap, freed memory kept for the next call): write floors are "
                 "reused-memory writes";
}

}  // namespace bench
