// The host's array size limits.
#include "host/zq/zqSizeLimits.h"

#include <atomic>

#include "host/util/TestReset.h"
#include "host/zq/zqErrors.h"

namespace {

// The most elements an array may have: the host's limit of a variable's size.
constexpr zqIndex kMaxElements = (zqIndex{1} << 48) - 1;

// The maximum array size preference, in bytes; 0 for none.
std::atomic<std::size_t> gMaximumArrayBytes{0};
const host::TestReset kReset{[] { gMaximumArrayBytes = 0; }};

}  // namespace

namespace zq {

zqIndex checkedElementCount(std::span<const zqIndex> dims, std::size_t bytesPerElement) {
    for (zqIndex d : dims)
        if (d == 0) return 0;
    zqIndex n = 1;
    for (zqIndex d : dims)
        if (__builtin_mul_overflow(n, d, &n) || n > kMaxElements) raise("VEXTAL", "pmaxsize");
    const std::size_t limit = gMaximumArrayBytes.load(std::memory_order_relaxed);
    if (limit != 0 && n * bytesPerElement > limit) raise("VEXTAL:array", "SizeLimitExceeded");
    return n;
}

}  // namespace zq

namespace host {
void setMaximumArrayBytes(std::size_t bytes) { gMaximumArrayBytes.store(bytes, std::memory_order_relaxed); }
}  // namespace host
