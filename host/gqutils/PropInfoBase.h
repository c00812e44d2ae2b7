// The graphics utility library's property-info base: the identity and attributes that every
// property info of a graphics class hands to the host, and the user default function that may
// take the place of its factory default. Not copyable.
#pragma once

#include <cstdint>
#include <string>

#include <boost/function.hpp>

#include "host/tlox/COSPropInfo.h"

namespace gqutils {

class PropInfoBase : public tlox::COSPropInfo {
  public:
    PropInfoBase(tlox::COSInterned className, const char* name, tlox::COSDataTypePtr type,
                 tlox::MemberAccess getAccess, tlox::MemberAccess setAccess, std::uint32_t attributes,
                 std::string description)
        : className_(className),
          name_(tlox::internal::makeInterned(name)),
          type_(type),
          getAccess_(getAccess),
          setAccess_(setAccess),
          attributes_(attributes),
          description_(std::move(description)) {}

    tlox::COSInterned getName() const override { return name_; }
    const char* getDescription() const override { return description_.c_str(); }
    tlox::COSDataTypePtr getDataType() const override { return type_; }
    tlox::MemberAccess getMemberGetAccess() const override { return getAccess_; }
    tlox::MemberAccess getMemberSetAccess() const override { return setAccess_; }
    std::uint32_t getAttributeWord() const override { return attributes_; }
    tlox::COSInterned getClassName() const { return className_; }

    // A set of a value equal to the stored one is dropped while the host's abort-set switch is
    // on (gqutils::GQReference::getAbortSet), unless the word says never.
    bool isAbortSet() const override;

    using UserGetDefaultFcn = boost::function<tlox::COSValue()>;
    // Installs (or, with an empty function, removes) the function whose answer is the property's
    // default from now on, in place of the factory default.
    void setUserGetDefaultFcn(UserGetDefaultFcn fn) { userDefault_ = std::move(fn); }
    bool hasUserGetDefaultFcn() const { return !userDefault_.empty(); }
    tlox::COSValue getUserOrFactoryDefault() override {
        return userDefault_.empty() ? getDefaultValue() : userDefault_();
    }

  private:
    tlox::COSInterned className_;
    tlox::COSInterned name_;
    tlox::COSDataTypePtr type_;
    tlox::MemberAccess getAccess_;
    tlox::MemberAccess setAccess_;
    std::uint32_t attributes_;
    std::string description_;
    UserGetDefaultFcn userDefault_;
};

}  // namespace gqutils
