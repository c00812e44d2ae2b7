// The graphics core's data primitive.
#include "host/gqscene/DataPrimitive.h"

#include "host/foundation/vrk/Detail.h"
#include "host/gqscene/SceneNode.h"
#include "host/tlox/COSPackage.h"

namespace graphics::primitive {
namespace {

using tlox::internal::makeInterned;

class DataClassInfo final : public tlox::COSClassInfo {
  public:
    const char* getName() const override { return "Data"; }
    void defineClass(tlox::COSClass* cls, tlox::COSValue) override {
        cls->addSuperclass(makeInterned(gq::kGroupClass), true, 0, true);
    }
    void* allocateInstance(tlox::COSInterface* object) override { return new Data(object); }
    void deallocateInstance(tlox::COSInterface*, void* instance) override {
        delete static_cast<Data*>(instance);
    }
};

const char* describe(const char*) {
    return "Graphics primitives";
}

}  // namespace

void Data::setDirty(bool flag) {
    if (gq::SceneNode* node = gq::asSceneNode(tlox::COSInterfacePtr(object_))) node->setDirty(flag);
}

tlox::COSClass* Data::getClassInstance() {
    const tlox::COSInterned name = makeInterned("vextal.graphics.primitive");
    tlox::COSPackage* package = tlox::COSPackage::getNamespace(name);
    if (!package) {
        if (omGetTloxUsingVRK() && !foundation::vrk::Detail::isRequiredContextActive()) return nullptr;
        gq::registerSceneClasses();
        package = tlox::COSPackage::registerNamespace(name, describe, describe);
        package->addClassInfo(new DataClassInfo());
    }
    return tlox::COSClassPtrHelper::getObject(package->findClass(makeInterned("Data"), 0));
}

}  // namespace graphics::primitive
