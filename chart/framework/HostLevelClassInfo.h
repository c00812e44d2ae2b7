// The class info of a host-level class: a class of the host's own kind, with no graphics base,
// no generated constructor, hooks or traces, defined by its method table alone (HostLevelClassDef.h).
#pragma once

#include "chart/framework/DescribedClassInfo.h"
#include "host/tlox/COSClassInfo.h"

namespace chart::framework {

class HostLevelClassInfo final : public DescribedClassInfo<tlox::COSClassInfo> {
  public:
    using DescribedClassInfo::DescribedClassInfo;
    void defineClass(tlox::COSClass* cls, tlox::COSValue) override { addMethods(description(), cls); }
};

}  // namespace chart::framework
