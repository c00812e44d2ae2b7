// The object kind: a stub property whose value designates another host object. The library
// keeps the object; the host sees a host array (a 1-by-1 object array, or an empty placeholder
// array for none). Every set (while the object is neither gone nor invalid) is followed by a
// post-set notice.
#pragma once

#include "chart/framework/props/FactoryDefault.h"
#include "host/gqutils/PropInfoBase.h"

namespace gqutils {

// The value of an object property designates an object.
struct ObjectPropType {};

class ObjectPropInfo : public PropInfoBase, public InternalPropertyFactoryDefaultInitializer {
  public:
    ObjectPropInfo(const chart::framework::PropertyRecord& record, tlox::COSInterned className);

    tlox::COSValue getDefaultValue() override { return cachedDefault(record_, getDataType()); }
    // A new host array the caller frees with releaseValue; null without a library object.
    tlox::COSValue getValue(tlox::COSInterface* object) override;
    // Converts the host array first: a value that designates no valid object changes nothing.
    void setValue(tlox::COSInterface* object, tlox::COSValue value) override;
    void releaseValue(tlox::COSInterface* object, tlox::COSValue value) override;
    void afterSet(tlox::COSInterface*) override {}
    bool canContainInterfaces() const override {
        PropInfoBase::canContainInterfaces();
        return false;
    }

    static tlox::COSPropInfo* make(const chart::framework::PropertyRecord& record,
                                   tlox::COSInterned className);

  private:
    const chart::framework::PropertyRecord& record_;
};

}  // namespace gqutils
