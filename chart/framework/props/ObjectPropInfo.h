// The object kind: a stub property whose value designates another host object. The library
// keeps the object; the host sees a host array (a 1-by-1 object array, or an empty placeholder
// array for none). Every set (while the object is neither gone nor invalid) is followed by a
// post-set notice.
#pragma once

#include "chart/framework/props/FactoryDefault.h"

namespace gqutils {

class ObjectPropInfo : public CachedDefaultPropInfo<ObjectPropInfo> {
  public:
    using CachedDefaultPropInfo::CachedDefaultPropInfo;

    // A new host array the caller frees with releaseValue; null without a library object.
    tlox::COSValue getValue(tlox::COSInterface* object) override;
    // Converts the host array first: a value that designates no valid object changes nothing.
    void setValue(tlox::COSInterface* object, tlox::COSValue value) override;
    void releaseValue(tlox::COSInterface* object, tlox::COSValue value) override;
};

}  // namespace gqutils
