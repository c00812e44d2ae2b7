// The class info of vextal.graphics.data.AbstractNonNumericConverter: a hidden, abstract handle
// class whose host-language subclasses convert a channel's non-numeric values and back.
#pragma once

#include "host/tlox/COSClass.h"

namespace graphics::data {

class AbstractNonNumericConverterClassInfo final : public tlox::COSClassInfo {
  public:
    const char* getName() const override { return "AbstractNonNumericConverter"; }
    // The abstract methods makeNumeric and makeNonNumeric; no superclass, property or allowed
    // subclass.
    void defineClass(tlox::COSClass* cls, tlox::COSValue value) override;
    void* allocateInstance(tlox::COSInterface* object) override;
    void deallocateInstance(tlox::COSInterface* object, void* instance) override;
    bool isOkToDestroy() const override { return true; }
    bool isHidden() const override { return true; }
    bool classTraitA() const override { return false; }
    bool isHandleCompatible() const override { return true; }
    bool classTraitB() const override { return true; }
};

}  // namespace graphics::data
