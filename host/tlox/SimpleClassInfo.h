// The class info of a class that has one superclass and, unless `Instance` is void, keeps a
// library object of type `Instance` for each host object (made from the host object), which
// may embed the parts of its base classes.
#pragma once

#include <type_traits>

#include "host/tlox/COSClass.h"
#include "host/tlox/COSClassInfo.h"
#include "host/tlox/Interned.h"

namespace tlox {

// The allocation side of a class info whose library object, unless `Instance` is void, is an
// `Instance` made from the host object, which may embed the parts of its base classes.
template <class Instance>
class InstanceClassInfo : public COSClassInfo {
  public:
    void* allocateInstance(COSInterface* object) override {
        if constexpr (std::is_void_v<Instance>)
            return nullptr;
        else
            return new Instance(object);
    }
    void deallocateInstance(COSInterface*, void* instance) override {
        if constexpr (!std::is_void_v<Instance>) delete static_cast<Instance*>(instance);
    }
    // A library object that embeds the parts of its base classes says which (`partFor`).
    void* embeddedPart(void* instance, COSInterned className) const override {
        if constexpr (requires(Instance* i) { i->partFor(className); })
            return static_cast<Instance*>(instance)->partFor(className);
        else
            return nullptr;
    }
};

template <class Instance>
class SimpleClassInfo final : public InstanceClassInfo<Instance> {
  public:
    SimpleClassInfo(const char* name, const char* superclass) : name_(name), superclass_(superclass) {}

    const char* getName() const override { return name_; }
    void defineClass(COSClass* cls, COSValue) override {
        cls->addSuperclass(internal::makeInterned(superclass_), true, 0, true);
    }

  private:
    const char* name_;
    const char* superclass_;
};

}  // namespace tlox
