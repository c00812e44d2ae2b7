// The dependent property kind: a public property that stores nothing; it forwards to its
// companion ("<P>_I", or the one its record names), and a public set ends with "<P>Mode" switched
// to manual (unless the property has no mode). A companion that the class does not have (or not
// in this context) answers the null word and takes nothing; it is looked up again next time.
// A dependent with accessors of its own (DependentStub) calls them in place of the companion's
// get and set, with no check, store or notice of its own.
#pragma once

#include "chart/framework/props/FactoryDefault.h"
#include "chart/framework/props/RecordPropInfo.h"

namespace gqutils {

class DependentPropInfo : public chart::framework::RecordPropInfo<DependentPropInfo>,
                          public DependentPropertyFactoryDefaultInitializer {
  public:
    using RecordPropInfo::RecordPropInfo;

    tlox::COSValue getDefaultValue() override;
    // A deprecated property warns first.
    tlox::COSValue getValue(tlox::COSInterface* object) override;
    // The web property-set check first (it may raise; nothing is stored then), the warning of a
    // deprecated property, then the companion's set for an object of the class.
    void setValue(tlox::COSInterface* object, tlox::COSValue value) override;
    void releaseValue(tlox::COSInterface* object, tlox::COSValue value) override;
    void afterSet(tlox::COSInterface* object) override;

  protected:
    // The companion's info, or null.
    tlox::COSPropInfo* companion();
};

}  // namespace gqutils
