// Property infos of the class-object system: what the host asks about a property (its identity,
// its attribute questions, its defaults) and how it reads and writes the property's value on an
// object. The attribute questions, in the host's interface order, are answered from the
// attribute word (host/tlox/PropertyAttributes.h) unless a kind answers them itself.
#pragma once

#include <cstdint>
#include <optional>

#include "host/tlox/COSDataType.h"
#include "host/tlox/COSInterface.h"
#include "host/tlox/PropertyAttributes.h"
#include "host/zq/zqArray.h"

namespace tlox {

// Member access: 0 public, 2 private; the host gives other values their own meaning.
using MemberAccess = int;

class COSPropInfo : public COSInterface {
  public:
    virtual COSInterned getName() const = 0;
    virtual const char* getDescription() const { return ""; }
    virtual const char* getDetailedDescription() const { return ""; }
    // The factory default: the value the property takes when nothing else says otherwise.
    virtual COSValue getDefaultValue() { return {}; }
    virtual COSDataTypePtr getDataType() const { return {}; }
    virtual MemberAccess getMemberGetAccess() const { return 0; }
    virtual MemberAccess getMemberSetAccess() const { return 0; }
    virtual std::uint32_t getAttributeWord() const { return 0; }

    // --- attribute questions ---
    virtual bool isSealed() const { return false; }
    virtual bool hasInternalDefault() const { return isDefaultAllowed(); }
    virtual bool isInitAllowed() const { return false; }
    virtual bool isDefaultAllowed() const { return attribute::defaultAllowed(getAttributeWord()); }
    virtual bool isResetAllowed() const {
        return resetAllowed_.value_or(attribute::resetAllowed(getAttributeWord()));
    }
    virtual bool isAbstract() const { return false; }
    virtual bool isTransient() const { return attribute::transient(getAttributeWord()); }
    virtual bool isCopyAllowed() const { return attribute::copyAllowed(getAttributeWord()); }
    virtual bool isWarnOnCopyError() const { return false; }
    virtual bool isListenerGetAllowed() const { return attribute::listenerGetAllowed(getAttributeWord()); }
    virtual bool isListenerSetAllowed() const { return attribute::listenerSetAllowed(getAttributeWord()); }
    virtual bool isInspectAllowed() const { return attribute::inspectAllowed(getAttributeWord()); }
    // Whether a set of a value equal to the stored one is dropped; the host's base never drops.
    virtual bool isAbortSet() const { return false; }
    virtual bool isVisible() const { return attribute::visible(getAttributeWord()); }
    virtual bool isNeverAmbiguous() const { return false; }
    virtual int getPartialMatchPriority() const { return 0; }
    virtual bool isStatic() const { return false; }
    virtual bool isDependent() const { return attribute::dependent(getAttributeWord()); }
    virtual bool isGrandfathered() const { return false; }
    virtual bool isWeakReference() const { return false; }

    // --- values ---
    virtual COSValue getValue(COSInterface* object) = 0;
    virtual void setValue(COSInterface* object, COSValue value) = 0;
    // Frees a value that getValue handed out.
    virtual void releaseValue(COSInterface* /*object*/, COSValue /*value*/) {}
    virtual bool canContainInterfaces() const { return false; }
    virtual bool isDestructible() const { return true; }
    // The objects a value of the property refers to; none by default.
    virtual Enumeration<COSInterface*> getInterfaces(COSValue /*value*/) { return {}; }
    // The host arrays the property keeps for an object; none by default.
    virtual Enumeration<zqArray*> getQZArrays(COSClient* /*client*/, COSInterface* /*object*/) { return {}; }
    virtual COSInterned getPropID() const { return getName(); }
    // Called by the host after every set.
    virtual void afterSet(COSInterface* /*object*/) {}
    // Overrides the word's answer to isResetAllowed from now on.
    virtual void setResetAllowed(bool allowed) { resetAllowed_ = allowed; }
    virtual bool isExternal() const { return true; }
    virtual bool isDeepCopy() const { return false; }

    // The default the host applies (a reset, a default query): a user default function's answer
    // where the property has one installed, else the factory default.
    virtual COSValue getUserOrFactoryDefault() { return getDefaultValue(); }

  private:
    std::optional<bool> resetAllowed_;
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
