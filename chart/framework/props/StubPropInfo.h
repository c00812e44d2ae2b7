// The stub kind: a stored value reached through the class's hand-written getter and setter;
// every set (while the object is neither gone nor going) is followed by the record's notice.
#pragma once

#include "chart/framework/props/FactoryDefault.h"

namespace gqutils {

// The value of a stub property is not an object (the only stub form in use).
struct NonObjectPropType {};

class StubPropInfo : public CachedDefaultPropInfo<StubPropInfo> {
  public:
    using CachedDefaultPropInfo::CachedDefaultPropInfo;

    tlox::COSValue getValue(tlox::COSInterface* object) override;
    void setValue(tlox::COSInterface* object, tlox::COSValue value) override;
    // The values are the library object's own fields: nothing to free.
    void releaseValue(tlox::COSInterface* object, tlox::COSValue) override { record_.cast(object); }
};

}  // namespace gqutils
