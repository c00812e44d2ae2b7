// The class info of vextal.graphics.data.AbstractDataSource: a hidden handle class of named
// variables with a constructor and five methods, and a library object per host object.
#pragma once

#include "host/tlox/COSClass.h"

namespace graphics::data {

class AbstractDataSourceClassInfo final : public tlox::COSClassInfo {
  public:
    const char* getName() const override { return "AbstractDataSource"; }
    // The constructor, setData, getData, getDataSize, getVarNames and subscriptToIndex, in that
    // order; no superclass, property or allowed subclass.
    void defineClass(tlox::COSClass* cls, tlox::COSValue value) override;
    void* allocateInstance(tlox::COSInterface* object) override;
    void deallocateInstance(tlox::COSInterface* object, void* instance) override;
    bool isOkToDestroy() const override { return true; }
    bool isHidden() const override { return true; }
    bool classTraitA() const override { return true; }
    bool classTraitB() const override { return true; }
};

}  // namespace graphics::data
