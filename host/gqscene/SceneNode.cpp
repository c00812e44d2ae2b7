// Scene nodes of the graphics core.
#include "host/gqscene/SceneNode.h"

#include "host/tlox/COSPackage.h"
#include "host/tlox/SimpleClassInfo.h"
#include "host/zq/zqErrors.h"

namespace gq {
namespace {

using tlox::internal::makeInterned;

const char* describe(const char*) {
    return "World primitives";
}

}  // namespace

void SceneNode::addChild(const tlox::COSInterfacePtr& child) {
    SceneNode* node = asSceneNode(child);
    if (!node || node->parent_) zq::raise("VEXTAL:gq", "InvalidChild");
    // A node may not become a child of itself or of its own descendant: the tree stays a tree.
    for (const SceneNode* up = this; up; up = up->parent_)
        if (up == node) zq::raise("VEXTAL:gq", "InvalidChild");
    node->parent_ = this;
    children_.push_back(child);
}

void registerSceneClasses() {
    const tlox::COSInterned name = makeInterned("vextal.graphics.primitive.world");
    if (tlox::COSPackage::getNamespace(name)) return;
    tlox::COSPackage* package = tlox::COSPackage::registerNamespace(name, describe, describe);
    package->addClassInfo(new tlox::SimpleClassInfo<SceneNode>("SceneNode", "handle"));
    package->addClassInfo(new tlox::SimpleClassInfo<void>("Group", kSceneNodeClass));
}

tlox::COSInterfacePtr createSceneNode(const char* shortName) {
    registerSceneClasses();
    tlox::COSPackage* package =
        tlox::COSPackage::getNamespace(makeInterned("vextal.graphics.primitive.world"));
    tlox::COSClass* cls = tlox::COSClassPtrHelper::getObject(package->findClass(makeInterned(shortName), 0));
    if (!cls) zq::raise("VEXTAL:gq", "UnknownSceneClass");
    return tlox::createObject(cls);
}

SceneNode* asSceneNode(const tlox::COSInterfacePtr& object) {
    if (!object || object->isDeleted()) return nullptr;
    return static_cast<SceneNode*>(object->getLibraryObject(makeInterned(kSceneNodeClass)));
}

}  // namespace gq
