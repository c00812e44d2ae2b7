// The internal kind: a value kept in a field of the library object, an on/off byte or a text
// owned in the datatype's internal form. A changed on/off value is followed by a post-set
// notice; a text never is.
#pragma once

#include "chart/framework/props/FactoryDefault.h"
#include "chart/framework/props/RecordPropInfo.h"

namespace gqutils {

class InternalPropInfo : public chart::framework::RecordPropInfo<InternalPropInfo>,
                         public InternalPropertyFactoryDefaultInitializer {
  public:
    using RecordPropInfo::RecordPropInfo;

    tlox::COSValue getDefaultValue() override { return cachedDefault(record_, getDataType()); }
    tlox::COSValue getValue(tlox::COSInterface* object) override;
    void setValue(tlox::COSInterface* object, tlox::COSValue value) override;
    void releaseValue(tlox::COSInterface*, tlox::COSValue) override {}
    void afterSet(tlox::COSInterface*) override {}
};

}  // namespace gqutils
