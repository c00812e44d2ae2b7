// The class info of a generated class: answers the host from the class description, defines
// the class (superclasses, sealing list, properties, methods, events, constructor) and
// allocates and frees the library object.
#pragma once

#include "chart/framework/ClassDescription.h"
#include "host/gqutils/BaseObjectCOSInfo.h"

namespace chart::framework {

class GeneratedClassInfo : public gqutils::BaseObjectCOSInfo {
  public:
    explicit GeneratedClassInfo(const ClassDescription& description) : description_(description) {}
    ~GeneratedClassInfo() override = default;

    const char* getName() const override { return description_.shortName; }
    const char* getDescription() const override { return description_.description; }
    void defineClass(tlox::COSClass* cls, tlox::COSValue value) override;
    void* allocateInstance(tlox::COSInterface* object) override;
    void deallocateInstance(tlox::COSInterface* object, void* instance) override;
    void* embeddedPart(void* instance, tlox::COSInterned className) const override {
        return description_.embeddedPart ? description_.embeddedPart(instance, className) : nullptr;
    }
    bool classTraitA() const override { return description_.answers.classTraitA; }
    bool classTraitB() const override { return description_.answers.classTraitB; }
    bool isHidden() const override { return description_.answers.isHidden; }
    bool isSealed() const override;
    bool isConstructedOnLoad() const override { return description_.answers.isConstructedOnLoad; }
    bool arePropertiesCaseInsensitive() const override {
        return description_.answers.arePropertiesCaseInsensitive;
    }

    const ClassDescription& description() const { return description_; }

  private:
    const ClassDescription& description_;
};

// The class info of class T; T::definition() is its description.
template <class T>
class ClassInfo final : public GeneratedClassInfo {
  public:
    ClassInfo() : GeneratedClassInfo(T::definition()) {}
};

}  // namespace chart::framework
