// Data blocks that an array takes over: a producer that cannot know its output size in advance
// grows a block itself and hands it to a new array, instead of copying it into one at the end.
#pragma once

#include <cstddef>

#include "host/zq/zqArray.h"

// The host's allocator for blocks that arrays may take over (contents uninitialised). Both
// raise std::bad_alloc when the memory is not there; a failed grow leaves `block` untouched.
void* zqMallocBlock(std::size_t bytes);
void* zqReallocBlock(void* block, std::size_t bytes);
void zqFreeBlock(void* block);

// A real m-by-n numeric matrix whose data is `block`, a block of at least m*n elements from
// zqMallocBlock or zqReallocBlock; the array owns it from here on. A block larger than needed
// is trimmed. With m*n of 0 the block is freed and the array holds no data.
zqArray* zqCreateNumericMatrixOverBlock(zqIndex m, zqIndex n, zqClassID classId, void* block);
