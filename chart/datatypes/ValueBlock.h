// The allocation pair of the chart value classes: zero-filled blocks from the C run-time heap,
// released through the host allocator.
#pragma once

#include <cstddef>

namespace chart::datatypes {

// A zero-filled block of `n` bytes; throws the host's bad-allocation error when none is left.
void* allocateValueBlock(std::size_t n);
// Releases a block of allocateValueBlock (null is fine).
void releaseValueBlock(void* p) noexcept;

}  // namespace chart::datatypes
