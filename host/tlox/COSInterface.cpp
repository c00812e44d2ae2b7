// A host object interface: reference counting and the property road shared by every object.
#include "host/tlox/COSInterface.h"

#include "host/tlox/COSPropInfo.h"
#include "host/tlox/COSWeakInterfacePtr.h"

namespace tlox {

void intrusive_ptr_add_ref(COSInterface* obj) noexcept { obj->refs_.fetch_add(1, std::memory_order_relaxed); }

void intrusive_ptr_release(COSInterface* obj) noexcept {
    if (obj->refs_.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
    // The count stays far below zero while the object is destroyed, so that a counted reference
    // its destructors take to it and drop again (a child's teardown naming its parent, say) does
    // not free it a second time; weak reads see a count of zero or less as gone.
    obj->refs_.store(COSInterface::kDestroying, std::memory_order_relaxed);
    delete obj;
}

COSInterface::~COSInterface() {
    if (weakCell_) detail::objectGone(*weakCell_);
}

void COSInterface::setProperty(COSClient*, COSPropInfo* info, COSValue value) {
    info->setValue(this, value);
    info->afterSet(this);
}

COSValue COSInterface::getProperty(COSClient*, COSPropInfo* info) { return info->getValue(this); }

}  // namespace tlox
