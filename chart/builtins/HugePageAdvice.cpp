// The huge-page hint for large output blocks.
#include "chart/builtins/HugePageAdvice.h"

#include <cstdint>

#include <sys/mman.h>

namespace chart::builtins {

// Shrinks the block inward to 2 MiB boundaries and ignores the result of madvise, so a refused
// hint changes nothing for the caller.
void adviseHugePages(void* block, std::size_t bytes) {
#ifdef MADV_HUGEPAGE
    constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
    if (bytes < 2 * kHugePage) return;
    const auto start = reinterpret_cast<std::uintptr_t>(block);
    // A 5 MiB block starting at 3 MiB gives begin 4 MiB and end 8 MiB.
    const std::uintptr_t begin = (start + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t end = (start + bytes) & ~(kHugePage - 1);
    if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
    (void)block;
    (void)bytes;
#endif
}

}  // namespace chart::builtins
