// The dependent property kind: a public property that stores nothing; it forwards to its "<P>_I"
// companion, and a set ends with "<P>Mode" switched to manual.
#pragma once

#include "chart/framework/props/FactoryDefault.h"
#include "chart/framework/props/RecordPropInfo.h"

namespace gqutils {

class DependentPropInfo : public chart::framework::RecordPropInfo<DependentPropInfo>,
                          public DependentPropertyFactoryDefaultInitializer {
  public:
    using RecordPropInfo::RecordPropInfo;

    tlox::COSValue getDefaultValue() override;
    tlox::COSValue getValue(tlox::COSInterface* object) override;
    // The web property-set check first (it may raise; nothing is stored then), then the
    // companion's set for an object of the class.
    void setValue(tlox::COSInterface* object, tlox::COSValue value) override;
    void releaseValue(tlox::COSInterface* object, tlox::COSValue value) override;
    void afterSet(tlox::COSInterface* object) override;

  private:
    tlox::COSPropInfo& companion();
};

}  // namespace gqutils
