// Counted reference to a host object (`tlox::COSInterface`), or empty.
#pragma once

#include <boost/smart_ptr/intrusive_ptr.hpp>

namespace tlox {

class COSInterface;

// Reference counting of host objects; defined with the object model.
void intrusive_ptr_add_ref(COSInterface* obj) noexcept;
void intrusive_ptr_release(COSInterface* obj) noexcept;

// What a holder says of the reference it keeps: a plain counted reference, or the link of a
// parent to a child primitive (type 2). The type is a tag the host reads; counting is the same.
enum class COSReferenceType : int { plain = 0, childLink = 2 };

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

    // Copies keep the type; equality compares the objects only.
    void setReferenceType(COSReferenceType type) { type_ = type; }
    COSReferenceType getReferenceType() const { return type_; }

    friend bool operator==(const COSInterfacePtr& a, const COSInterfacePtr& b) { return a.ptr_ == b.ptr_; }

private:
    boost::intrusive_ptr<COSInterface> ptr_;
    COSReferenceType type_ = COSReferenceType::plain;
};

}  // namespace tlox
