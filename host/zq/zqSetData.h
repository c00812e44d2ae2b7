// The host array API's hand-over of a data block: a real numeric matrix takes over a block that
// the caller filled, instead of copying it.
#pragma once

#include "host/zq/zqArray.h"

// Makes `a` (a real, full numeric array) an m-by-n matrix whose data is `data`, a block of at
// least m*n elements allocated with the host allocator (utCalloc, utRealloc). The array frees its
// old block and owns the new one from then on. A null `data` is allowed only when m*n is 0.
void zqSetDataAndSize(zqArray* a, void* data, zqIndex m, zqIndex n);
