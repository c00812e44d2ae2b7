// The class info of a host-level class: a class of the host's own kind, with no graphics base,
// no generated constructor, hooks or traces, defined by its method table alone (HostLevelClassDef.h).
#pragma once

#include "chart/framework/DescribedClassInfo.h"
#include "host/tlox/COSClassInfo.h"

namespace chart::framework {

class HostLevelClassInfo final : public DescribedClassInfo<tlox::COSClassInfo> {
  public:
    using DescribedClassInfo::DescribedClassInfo;
    // The host's value is the client it defines the class with; the method infos keep it.
    void defineClass(tlox::COSClass* cls, tlox::COSValue client) override {
        addMethods(description(), cls, client.as<tlox::COSClient>());
    }
};

}  // namespace chart::framework
