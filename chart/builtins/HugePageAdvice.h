// Large output blocks of the built-ins ask the kernel for huge pages: the first touch of a fresh
// block's pages, not the writing of the output, was most of the cost of a large output.
#pragma once

#include <cstddef>

namespace chart::builtins {

// Asks the kernel to back the whole 2 MiB pages inside `block` (of `bytes` bytes) with huge
// pages. Only a hint: the memory stays the allocator's and is freed as before. Blocks below
// two huge pages are left alone.
void adviseHugePages(void* block, std::size_t bytes);

}  // namespace chart::builtins
