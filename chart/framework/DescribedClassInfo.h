// What every class info of the library answers from its class description: its names, its
// answers to the host and the allocation of its library object. `Base` is the host's class-info
// base of the kind of class: gqutils::BaseObjectCOSInfo for a generated class (GeneratedClassInfo),
// tlox::COSClassInfo for a host-level one (HostLevelClassInfo).
#pragma once

#include "chart/framework/ClassDescription.h"

namespace chart::framework {

// The library object of a new host object, and its release; traced when the class has a logger.
void* allocateLibraryObject(const ClassDescription& description, tlox::COSInterface* object);
void freeLibraryObject(const ClassDescription& description, void* instance);
// Adds a method info per method record to the class, in table order.
void addMethods(const ClassDescription& description, tlox::COSClass* cls);

template <class Base>
class DescribedClassInfo : public Base {
  public:
    explicit DescribedClassInfo(const ClassDescription& description) : description_(description) {}

    const char* getName() const override { return description_.shortName; }
    const char* getDescription() const override { return description_.description; }
    void* allocateInstance(tlox::COSInterface* object) override {
        return allocateLibraryObject(description_, object);
    }
    void deallocateInstance(tlox::COSInterface*, void* instance) override {
        freeLibraryObject(description_, instance);
    }
    void* embeddedPart(void* instance, tlox::COSInterned className) const override {
        return description_.embeddedPart ? description_.embeddedPart(instance, className) : nullptr;
    }
    bool classTraitA() const override { return description_.answers.classTraitA; }
    bool classTraitB() const override { return description_.answers.classTraitB; }
    bool isSealed() const override { return description_.answers.isSealed; }
    bool isConstructedOnLoad() const override { return description_.answers.isConstructedOnLoad; }
    bool arePropertiesCaseInsensitive() const override {
        return description_.answers.arePropertiesCaseInsensitive;
    }
    bool isOkToDestroy() const override { return description_.answers.isOkToDestroy; }
    bool isHidden() const override { return description_.answers.isHidden; }
    bool isHandleCompatible() const override { return description_.answers.isHandleCompatible; }

    const ClassDescription& description() const { return description_; }

  private:
    const ClassDescription& description_;
};

}  // namespace chart::framework
