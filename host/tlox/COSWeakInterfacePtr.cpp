// Weak references to host objects. One lock serialises the reads of the cells with the objects'
// destruction: a read either sees the object while its count is above zero and takes a counted
// reference, or sees it gone.
#include "host/tlox/COSWeakInterfacePtr.h"

#include <mutex>

namespace tlox {
namespace {

std::mutex& cellLock() {
    static std::mutex m;
    return m;
}

}  // namespace

void detail::objectGone(WeakCell& cell) {
    std::lock_guard lock(cellLock());
    cell.object = nullptr;
}

COSWeakInterfacePtr::COSWeakInterfacePtr(const COSInterfacePtr& object) {
    COSInterface* o = object.get();
    if (!o) return;
    std::lock_guard lock(cellLock());
    if (!o->weakCell_) o->weakCell_ = std::make_shared<detail::WeakCell>(detail::WeakCell{o});
    cell_ = o->weakCell_;
}

COSInterfacePtr COSWeakInterfacePtr::lock() const {
    if (!cell_) return {};
    std::lock_guard lock(cellLock());
    COSInterface* o = cell_->object;
    if (!o) return {};
    // A count of zero means the last holder has let go and the object is on its way out: it is
    // not taken back.
    long count = o->refs_.load(std::memory_order_relaxed);
    do {
        if (count <= 0) return {};
    } while (!o->refs_.compare_exchange_weak(count, count + 1, std::memory_order_acq_rel));
    COSInterfacePtr taken(o);
    o->refs_.fetch_sub(1, std::memory_order_acq_rel);  // the pointer holds its own count now
    return taken;
}

}  // namespace tlox
