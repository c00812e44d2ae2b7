// The object kind: a property whose value designates another host object. The host sees a host
// array (a 1-by-1 object array, or an empty placeholder array for none); it frees the arrays it
// is handed.
//
//  - ObjectPropInfo: the object reached through the class's hand-written accessors; a set
//    converts the host array first (a value that designates no valid object changes nothing) and
//    is followed by the record's notice while the object is live.
//  - ObjectLinkPropInfo: the object kept in a field of the library object. A set takes the one
//    object of a one-element object array (any other value is none), refuses a deleted one with
//    "VEXTAL:gq:dt_conv:Matrix_to_HObject:BadHandle" before anything changes, runs the child
//    side of a child slot (children/ChildSlots.h), stores the object's interface for the public
//    client (a child slot's as a child link, reference type 2), marks a stored child required,
//    and sends the record's notice after every set. A child slot answers isDeepCopy true.
#pragma once

#include "chart/framework/props/FactoryDefault.h"

namespace gqutils {

class ObjectPropInfo : public CachedDefaultPropInfo<ObjectPropInfo> {
  public:
    using CachedDefaultPropInfo::CachedDefaultPropInfo;

    // A new host array the caller frees with releaseValue; null without a library object.
    tlox::COSValue getValue(tlox::COSInterface* object) override;
    void setValue(tlox::COSInterface* object, tlox::COSValue value) override;
    void releaseValue(tlox::COSInterface* object, tlox::COSValue value) override;
};

class ObjectLinkPropInfo final : public ObjectPropInfo {
  public:
    static tlox::COSPropInfo* make(const chart::framework::PropertyRecord& record,
                                   tlox::COSInterned className) {
        return new ObjectLinkPropInfo(record, className);
    }
    using ObjectPropInfo::ObjectPropInfo;

    tlox::COSValue getDefaultValue() override { return {}; }
    void setValue(tlox::COSInterface* object, tlox::COSValue value) override;
    bool isDeepCopy() const override { return record_.childSlot; }
};

}  // namespace gqutils
