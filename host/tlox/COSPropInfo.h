// Property infos of the class-object system: what the host asks about a property and how it
// reads and writes the property's value on an object.
#pragma once

#include <cstdint>

#include "host/tlox/COSDataType.h"
#include "host/tlox/COSInterface.h"

namespace tlox {

// Member access: 0 public, 2 private; the host gives other values their own meaning.
using MemberAccess = int;

class COSPropInfo : public COSInterface {
  public:
    virtual COSInterned getName() const = 0;
    virtual const char* getDescription() const { return ""; }
    virtual COSValue getDefaultValue() { return {}; }
    virtual COSDataTypePtr getDataType() const { return {}; }
    virtual MemberAccess getMemberGetAccess() const { return 0; }
    virtual MemberAccess getMemberSetAccess() const { return 0; }
    virtual std::uint32_t getAttributeWord() const { return 0; }
    virtual bool isNeverAmbiguous() const { return false; }
    virtual bool canContainInterfaces() const { return false; }
    virtual COSValue getValue(COSInterface* object) = 0;
    virtual void setValue(COSInterface* object, COSValue value) = 0;
    // Frees a value that getValue handed out.
    virtual void releaseValue(COSInterface* /*object*/, COSValue /*value*/) {}
    // Called by the host after every set.
    virtual void afterSet(COSInterface* /*object*/) {}
};

// Reads the property info behind a counted reference.
struct COSPropInfoPtrHelper {
    static COSPropInfo* getObject(const COSInterfacePtr& p) { return static_cast<COSPropInfo*>(p.get()); }
};

}  // namespace tlox

// The property-info pointer that a class's lookup by name returns: empty when the class has no
// such property.
class PropInfoPtr {
  public:
    PropInfoPtr() = default;
    explicit PropInfoPtr(tlox::COSInterfacePtr info) : info_(std::move(info)) {}
    PropInfoPtr(const PropInfoPtr&) = default;
    PropInfoPtr& operator=(const PropInfoPtr&) = default;
    ~PropInfoPtr() = default;

    bool operator!() const { return tlox::COSPropInfoPtrHelper::getObject(info_) == nullptr; }
    tlox::COSPropInfo* get() const { return tlox::COSPropInfoPtrHelper::getObject(info_); }
    tlox::COSPropInfo* operator->() const { return get(); }
    const tlox::COSInterfacePtr& reference() const { return info_; }

  private:
    tlox::COSInterfacePtr info_;  // read through tlox::COSPropInfoPtrHelper
};
