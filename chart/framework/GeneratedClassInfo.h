// The class info of a generated class: answers the host from the class description, defines
// the class (superclasses, sealing list, properties, methods, events, constructor) and
// allocates and frees the library object.
#pragma once

#include "chart/framework/DescribedClassInfo.h"
#include "host/gqutils/BaseObjectCOSInfo.h"

namespace chart::framework {

class GeneratedClassInfo : public DescribedClassInfo<gqutils::BaseObjectCOSInfo> {
  public:
    using DescribedClassInfo::DescribedClassInfo;
    void defineClass(tlox::COSClass* cls, tlox::COSValue value) override;
};

// The class info of class T; T::definition() is its description.
template <class T>
class ClassInfo final : public GeneratedClassInfo {
  public:
    ClassInfo() : GeneratedClassInfo(T::definition()) {}
};

}  // namespace chart::framework
