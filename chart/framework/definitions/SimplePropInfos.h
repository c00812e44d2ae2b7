// The property infos of a definition row that read and write its storage: the simple base, whose
// access levels and attribute answers come from the definition word and three flags (E: the
// public info; M: an info of a stored value; S: a storage saved only in manual mode); the simple
// kind (the storage itself), the stub kind (the row's hand-written getter and setter) and the
// serializable kinds (the "_IS" info that saves a manually set value through the host's "any"
// conversion). The host sees the attribute word 0.
#pragma once

#include <memory>
#include <vector>

#include <boost/function.hpp>

#include "chart/framework/ClassDescription.h"
#include "chart/framework/definitions/DefaultProviders.h"
#include "host/gqutils/PropInfoBase.h"

namespace gqutils {

class SimplePropInfoBase : public PropInfoBase {
  public:
    struct Flags {
        bool external;    // E
        bool stored;      // M
        bool manualSave;  // S
    };

    SimplePropInfoBase(const chart::framework::PropertyRecord& record, tlox::COSInterned className,
                       const std::string& name, std::string description, Flags flags,
                       std::shared_ptr<DefaultProvider> defaults);

    tlox::COSValue getDefaultValue() override { return defaults_->getDefaultValue(); }

    bool isSealed() const override { return false; }
    bool isInitAllowed() const override { return false; }
    bool isDefaultAllowed() const override;
    bool isResetAllowed() const override;
    bool isAbstract() const override { return false; }
    bool isTransient() const override;
    bool isCopyAllowed() const override;
    bool isListenerGetAllowed() const override;
    bool isListenerSetAllowed() const override;
    bool isInspectAllowed() const override;
    bool isAbortSet() const override;
    bool isVisible() const override;
    bool isStatic() const override { return false; }
    bool isDependent() const override;
    bool isGrandfathered() const override { return false; }
    // Whether the datatype's values can hold objects.
    bool canContainInterfaces() const override;
    bool isDestructible() const override { return true; }
    bool isExternal() const override { return flags_.external; }
    void releaseValue(tlox::COSInterface*, tlox::COSValue) override {}
    // The public info's after-set makes the mode manual; the others change no mode.
    void afterSet(tlox::COSInterface* object) override;
    tlox::Enumeration<zqArray*> getQZArrays(tlox::COSClient* client, tlox::COSInterface* object) override;

    std::uint32_t definitionWord() const { return word_; }

  protected:
    // The storage of the object behind `object`, or null when it is no object of the class.
    PropertyStorageBase* storageOf(tlox::COSInterface* object, void** instance = nullptr) const;
    bool has(std::uint32_t bit) const { return (word_ & bit) != 0; }

    const chart::framework::PropertyRecord& record_;
    const std::uint32_t word_;
    const Flags flags_;

  private:
    std::shared_ptr<DefaultProvider> defaults_;
};

// The storage's value: the web get check, then its value word; a set as the host's switches say.
class SimplePropInfo : public SimplePropInfoBase {
  public:
    using SimplePropInfoBase::SimplePropInfoBase;

    tlox::COSValue getValue(tlox::COSInterface* object) override;
    // The web set check; then, with the old set behaviour, the store, and the listeners and
    // the notice only for a changed value; otherwise an equal value is dropped while the info
    // answers abort-set (compared under a UI timer handler), and the store, the listeners and
    // the notice follow every other set. No notice once the object is deleted.
    void setValue(tlox::COSInterface* object, tlox::COSValue value) override;
};

// The row's hand-written getter and setter (an empty one raises boost::bad_function_call).
class StubPI final : public SimplePropInfoBase {
  public:
    using Accessor = boost::function<tlox::COSValue(void*, const tlox::COSPropInfo*, tlox::COSClient*,
                                                    tlox::COSInterface*)>;
    using Mutator = boost::function<void(void*, const tlox::COSPropInfo*, tlox::COSClient*,
                                         tlox::COSInterface*, tlox::COSValue)>;

    StubPI(const chart::framework::PropertyRecord& record, tlox::COSInterned className,
           const std::string& name, std::string description, Flags flags,
           std::shared_ptr<DefaultProvider> defaults);

    tlox::COSValue getValue(tlox::COSInterface* object) override;
    // The web set check, the setter, the value read back for the listeners, then the notice;
    // nothing more once the object is deleted.
    void setValue(tlox::COSInterface* object, tlox::COSValue value) override;
    bool isAbortSet() const override { return false; }
    bool canContainInterfaces() const override;
    tlox::Enumeration<zqArray*> getQZArrays(tlox::COSClient* client, tlox::COSInterface* object) override {
        return PropInfoBase::getQZArrays(client, object);
    }

  private:
    Accessor get_;
    Mutator set_;
};

// The "_IS" info of a storage: the value of the "_I" info, with its objects converted for saving
// through the ("any", datatype) conversion; a set (a load) converts back and writes the storage
// as the simple set does, through no setter. Hidden, never reset or copied, not transient, get
// access 1 and set access 2. A value its get converted is freed by its release.
class SerializablePropInfo : public SimplePropInfo {
  public:
    SerializablePropInfo(const chart::framework::PropertyRecord& record, tlox::COSInterned className,
                         const std::string& name, std::string description, Flags flags,
                         std::shared_ptr<DefaultProvider> defaults, tlox::COSPropInfo* internal);

    tlox::COSValue getValue(tlox::COSInterface* object) override;
    void setValue(tlox::COSInterface* object, tlox::COSValue value) override;
    void releaseValue(tlox::COSInterface* object, tlox::COSValue value) override;
    tlox::MemberAccess getMemberGetAccess() const override { return 1; }
    tlox::MemberAccess getMemberSetAccess() const override { return 2; }
    bool isResetAllowed() const override { return false; }
    bool isTransient() const override { return false; }
    bool isCopyAllowed() const override { return false; }
    bool isVisible() const override { return false; }
    bool canContainInterfaces() const override { return false; }
    void afterSet(tlox::COSInterface*) override {}

  protected:
    tlox::COSPropInfo& internal() const { return *internal_; }

  private:
    tlox::COSTypeConversion* conversion();

    tlox::COSPropInfo* internal_;  // the "_I" info of the same class
    tlox::COSTypeConversion* conversion_ = nullptr;
    bool conversionLookedUp_ = false;
    std::vector<tlox::COSValue> converted_;  // values handed out by getValue, not yet released
};

// Saves the value only while the storage's mode is manual: otherwise the "_I" info's default.
class SerializablePropInfoManualMode final : public SerializablePropInfo {
  public:
    using SerializablePropInfo::SerializablePropInfo;
    tlox::COSValue getValue(tlox::COSInterface* object) override;
};

}  // namespace gqutils
