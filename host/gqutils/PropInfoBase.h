// The graphics utility library's property-info base: the identity and attributes that every
// property info of a graphics class hands to the host. Not copyable.
#pragma once

#include <cstdint>
#include <string>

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

  private:
    tlox::COSInterned className_;
    tlox::COSInterned name_;
    tlox::COSDataTypePtr type_;
    tlox::MemberAccess getAccess_;
    tlox::MemberAccess setAccess_;
    std::uint32_t attributes_;
    std::string description_;
};

}  // namespace gqutils
