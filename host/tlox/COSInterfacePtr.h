// Counted reference to a host object (`tlox::COSInterface`), or empty.
#pragma once

#include <boost/smart_ptr/intrusive_ptr.hpp>

namespace tlox {

class COSInterface;

// Reference counting of host objects; defined with the object model.
void intrusive_ptr_add_ref(COSInterface* obj) noexcept;
void intrusive_ptr_release(COSInterface* obj) noexcept;

class COSInterfacePtr {
public:
    COSInterfacePtr() = default;
    explicit COSInterfacePtr(COSInterface* obj) : ptr_(obj) {}

    COSInterface* get() const { return ptr_.get(); }
    COSInterface* operator->() const { return ptr_.get(); }
    COSInterface& operator*() const { return *ptr_; }
    bool isEmpty() const { return !ptr_; }
    explicit operator bool() const { return static_cast<bool>(ptr_); }
    void reset() { ptr_.reset(); }

    friend bool operator==(const COSInterfacePtr& a, const COSInterfacePtr& b) { return a.ptr_ == b.ptr_; }

private:
    boost::intrusive_ptr<COSInterface> ptr_;
};

}  // namespace tlox
