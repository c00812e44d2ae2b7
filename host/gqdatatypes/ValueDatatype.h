// The datatype of a host value type V whose values travel as pointers to V: the default is a
// kept V, copies are new V (freed by destroy), equality is V's. Copies of a datatype can be made
// to fail for tests (host::setDatatypeCopiesFail), as an exhausted heap would make them fail.
#pragma once

#include <string>

#include "host/tlox/COSDataType.h"

namespace graphics::datatype {

// Raises the host's bad-allocation error while copies of the datatype `name` are set to fail.
void failCopyWhenAsked(const char* name);

template <class V>
class ValueDatatype final : public tlox::COSDataType {
  public:
    ValueDatatype(const char* name, V defaultValue) : name_(name), default_(std::move(defaultValue)) {}

    const char* getName() const override { return name_; }
    tlox::COSValue getDefaultValue() const override { return tlox::COSValue::fromPointer(&default_); }
    bool isEqual(tlox::COSValue a, tlox::COSValue b) const override {
        const V* x = a.as<const V>();
        const V* y = b.as<const V>();
        if (!x || !y) return x == y;
        return *x == *y;
    }
    tlox::COSValue copy(tlox::COSValue v) const override {
        failCopyWhenAsked(name_);
        const V* value = v.as<const V>();
        return tlox::COSValue::fromPointer(value ? new V(*value) : nullptr);
    }
    void destroy(tlox::COSValue v) const override { delete v.as<V>(); }

  private:
    const char* name_;
    V default_;
};

}  // namespace graphics::datatype

namespace host {
// While on, every copy of the datatype `name` raises std::bad_alloc (the host's BadAlloc).
void setDatatypeCopiesFail(const std::string& name, bool fail);
void resetDatatypeCopyFailures();
}  // namespace host
