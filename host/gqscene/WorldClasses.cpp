// The package of the world scene.
#include "host/gqscene/WorldClasses.h"

#include "host/tlox/COSObject.h"
#include "host/tlox/COSPackage.h"
#include "host/tlox/SimpleClassInfo.h"
#include "host/zq/zqErrors.h"

namespace gq {
namespace {

using tlox::internal::makeInterned;

constexpr const char* kWorldPackage = "vextal.graphics.primitive.world";

const char* describe(const char*) {
    return "World primitives";
}

}  // namespace

void registerSceneClasses() {
    const tlox::COSInterned name = makeInterned(kWorldPackage);
    if (tlox::COSPackage::getNamespace(name)) return;
    tlox::COSPackage* package = tlox::COSPackage::registerNamespace(name, describe, describe);
    using graphics::primitive::world::Group;
    using graphics::primitive::world::SceneNode;
    package->addClassInfo(new tlox::SimpleClassInfo<SceneNode>("SceneNode", "handle"));
    package->addClassInfo(new tlox::SimpleClassInfo<Group>("Group", kSceneNodeClass));
}

tlox::COSInterfacePtr createSceneNode(const char* shortName) {
    registerSceneClasses();
    tlox::COSPackage* package = tlox::COSPackage::getNamespace(makeInterned(kWorldPackage));
    tlox::COSClass* cls = tlox::COSClassPtrHelper::getObject(package->findClass(makeInterned(shortName), 0));
    if (!cls) zq::raise("VEXTAL:gq", "UnknownSceneClass");
    return tlox::createObject(cls);
}

}  // namespace gq
