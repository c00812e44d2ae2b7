// A host object: the host's side of an object of a class, reference counted.
#pragma once

#include <atomic>

#include "host/tlox/COSInterfacePtr.h"

namespace tlox {

class COSInterface {
public:
    COSInterface() = default;
    COSInterface(const COSInterface&) = delete;
    COSInterface& operator=(const COSInterface&) = delete;
    virtual ~COSInterface() = default;

    long useCount() const { return refs_.load(); }

private:
    friend void intrusive_ptr_add_ref(COSInterface* obj) noexcept;
    friend void intrusive_ptr_release(COSInterface* obj) noexcept;
    std::atomic<long> refs_{0};
};

}  // namespace tlox
