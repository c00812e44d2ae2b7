// The internal kind: a value kept in a field of the library object: an on/off byte (the value
// itself), a text owned in the datatype's internal form, or any other value (a class-typed value,
// an enumeration byte) carried by its address. A set compares the new value with the stored one
// through the datatype, hands it to the children that share it (the record's fan-out), stores it
// and, only when it changed, sends the record's notice. A text is never followed by a notice, and
// a value word without an address stores, fans out and notifies nothing.
#pragma once

#include "chart/framework/props/FactoryDefault.h"

namespace gqutils {

class InternalPropInfo : public CachedDefaultPropInfo<InternalPropInfo> {
  public:
    using CachedDefaultPropInfo::CachedDefaultPropInfo;

    tlox::COSValue getValue(tlox::COSInterface* object) override;
    void setValue(tlox::COSInterface* object, tlox::COSValue value) override;
    void releaseValue(tlox::COSInterface*, tlox::COSValue) override {}
};

}  // namespace gqutils
