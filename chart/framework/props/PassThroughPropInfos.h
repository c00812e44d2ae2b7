// The pass-through kinds: a triple whose value the object keeps nowhere; it lives in the
// property of the same name of one of its children (the record's `through` slot), read and
// written while that child is live. Without an object of the class, or without a live child, a
// get answers the null word (the public property) or the info's own default (mode and "_I"), and
// a set or a release does nothing. A child whose class lacks the property raises
// "VEXTAL:class:InvalidProperty".
//
//  - DependentPassThruPropInfo (the public property): a set goes to the class's own "<P>_I"
//    (no web check); its after-set makes the class's own "<P>Mode" manual; its default is that
//    of "<P>_I".
//  - ModePassThruPropInfo, InternalPassThruPropInfo ("<P>Mode", "<P>_I"): a set sets the child's
//    property while the child honours modes as the object does, then sends the record's notice
//    (every set that reaches the child). Their defaults are the mode kind's and the internal
//    kind's.
#pragma once

#include "chart/framework/props/DependentPropInfo.h"

namespace gqutils {

class DependentPassThruPropInfo final : public DependentPropInfo {
  public:
    static tlox::COSPropInfo* make(const chart::framework::PropertyRecord& record,
                                   tlox::COSInterned className) {
        return new DependentPassThruPropInfo(record, className);
    }
    using DependentPropInfo::DependentPropInfo;

    tlox::COSValue getValue(tlox::COSInterface* object) override;
    void setValue(tlox::COSInterface* object, tlox::COSValue value) override;
    void releaseValue(tlox::COSInterface* object, tlox::COSValue value) override;
};

class ModePassThruPropInfo final : public chart::framework::RecordPropInfo<ModePassThruPropInfo>,
                                   public ModePropertyFactoryDefaultInitializer {
  public:
    using RecordPropInfo::RecordPropInfo;

    tlox::COSValue getDefaultValue() override { return tlox::COSValue::fromPointer(&defaultMode_); }
    tlox::COSValue getValue(tlox::COSInterface* object) override;
    void setValue(tlox::COSInterface* object, tlox::COSValue value) override;
    void releaseValue(tlox::COSInterface* object, tlox::COSValue value) override;
    void afterSet(tlox::COSInterface*) override {}
    bool isNeverAmbiguous() const override { return true; }
};

class InternalPassThruPropInfo final : public CachedDefaultPropInfo<InternalPassThruPropInfo> {
  public:
    using CachedDefaultPropInfo::CachedDefaultPropInfo;

    tlox::COSValue getValue(tlox::COSInterface* object) override;
    void setValue(tlox::COSInterface* object, tlox::COSValue value) override;
    void releaseValue(tlox::COSInterface* object, tlox::COSValue value) override;
};

}  // namespace gqutils
