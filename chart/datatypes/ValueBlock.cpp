// The allocation pair of the chart value classes.
#include "chart/datatypes/ValueBlock.h"

#include <cstdlib>

#include "host/foundation/BadAlloc.h"
#include "host/util/utUtil.h"

namespace chart::datatypes {

void* allocateValueBlock(std::size_t n) {
    void* p = std::calloc(n ? n : 1, 1);
    if (!p) throw foundation::core::except::bad_alloc();
    return p;
}

void releaseValueBlock(void* p) noexcept {
    utFree(p);
}

}  // namespace chart::datatypes
