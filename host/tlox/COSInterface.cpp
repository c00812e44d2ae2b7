// A host object: reference counting.
#include "host/tlox/COSInterface.h"

namespace tlox {

void intrusive_ptr_add_ref(COSInterface* obj) noexcept { obj->refs_.fetch_add(1, std::memory_order_relaxed); }

void intrusive_ptr_release(COSInterface* obj) noexcept {
    if (obj->refs_.fetch_sub(1, std::memory_order_acq_rel) == 1) delete obj;
}

}  // namespace tlox
