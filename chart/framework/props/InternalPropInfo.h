// The internal kind: a value kept in a field of the library object, an on/off byte or a text
// owned in the datatype's internal form. A changed on/off value is followed by a post-set
// notice; a text never is.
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
