// Property infos whose value is a host array reached through member functions of a library
// object: the host's `COSPropT<zqArray*>` base (name, datatype, default, accesses, attribute
// word, description) and `COSPropCPPT<C, zqArray*>`, whose get, set and release call the getter,
// setter and releaser of the object's library object of class C.
#pragma once

#include <cstdint>
#include <string>

#include "host/tlox/COSClass.h"
#include "host/tlox/COSPropInfo.h"
#include "host/zq/matrix.h"

namespace tlox {

template <class T>
class COSPropT;

template <>
class COSPropT<zqArray*> : public COSPropInfo {
  public:
    // Keeps its own copy of `defaultValue` (a host array or no value): the caller may free its
    // array once the property info is made.
    COSPropT(COSInterned className, COSInterned name, COSDataTypePtr type, COSValue defaultValue,
             MemberAccess getAccess, MemberAccess setAccess, std::uint32_t attributes,
             std::string description)
        : className_(className),
          name_(name),
          type_(type),
          default_(defaultValue.isEmpty() || !defaultValue.pointer()
                       ? nullptr
                       : zqDuplicateArray(defaultValue.as<const zqArray>())),
          getAccess_(getAccess),
          setAccess_(setAccess),
          attributes_(attributes),
          description_(std::move(description)) {}

    COSInterned getName() const override { return name_; }
    const char* getDescription() const override { return description_.c_str(); }
    COSValue getDefaultValue() override {
        return default_ ? COSValue::fromPointer(default_.get()) : COSValue();
    }
    COSDataTypePtr getDataType() const override { return type_; }
    MemberAccess getMemberGetAccess() const override { return getAccess_; }
    MemberAccess getMemberSetAccess() const override { return setAccess_; }
    std::uint32_t getAttributeWord() const override { return attributes_; }
    COSInterned getClassName() const { return className_; }

  private:
    COSInterned className_;
    COSInterned name_;
    COSDataTypePtr type_;
    matrix::unique_array default_;
    MemberAccess getAccess_;
    MemberAccess setAccess_;
    std::uint32_t attributes_;
    std::string description_;
};

template <class C, class T>
class COSPropCPPT;

template <class C>
class COSPropCPPT<C, zqArray*> final : public COSPropT<zqArray*> {
  public:
    using Getter = zqArray* (C::*)();
    using Setter = void (C::*)(zqArray*);
    using Releaser = void (C::*)(zqArray*);

    // Makes the property info and adds it to `cls`, which keeps it.
    static COSPropCPPT* create(COSClass* cls, COSInterned name, COSInterned datatype, COSValue defaultValue,
                               Getter get, Setter set, Releaser release, MemberAccess getAccess,
                               MemberAccess setAccess, std::uint32_t attributes, const char* description) {
        auto* info = new COSPropCPPT(cls->getName(), name, COSDataTypePtr(datatype), defaultValue, getAccess,
                                     setAccess, attributes, description ? description : "");
        info->get_ = get;
        info->set_ = set;
        info->release_ = release;
        cls->addProperty(info);
        return info;
    }

    // An object without a library object of class C reads as no value and ignores sets.
    COSValue getValue(COSInterface* object) override {
        C* self = libraryObject(object);
        return self ? COSValue::fromPointer((self->*get_)()) : COSValue();
    }
    void setValue(COSInterface* object, COSValue value) override {
        if (C* self = libraryObject(object)) (self->*set_)(value.as<zqArray>());
    }
    void releaseValue(COSInterface* object, COSValue value) override {
        if (value.isEmpty()) return;
        if (C* self = libraryObject(object))
            (self->*release_)(value.as<zqArray>());
        else
            zqDestroyArray(value.as<zqArray>());
    }

  private:
    using COSPropT<zqArray*>::COSPropT;

    C* libraryObject(COSInterface* object) const {
        return object ? static_cast<C*>(object->getLibraryObject(getClassName())) : nullptr;
    }

    Getter get_ = nullptr;
    Setter set_ = nullptr;
    Releaser release_ = nullptr;
};

}  // namespace tlox
