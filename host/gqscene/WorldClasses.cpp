// The package of the world scene, and the tables of its two base classes.
#include "host/gqscene/WorldClasses.h"

#include "host/gqscene/Geometry.h"
#include "host/gqscene/LineStrip.h"
#include "host/gqscene/Marker.h"
#include "host/gqscene/Quadrilateral.h"
#include "host/gqscene/Texture.h"
#include "host/tlox/COSObject.h"
#include "host/tlox/COSPackage.h"
#include "host/tlox/ClassTable.h"
#include "host/zq/zqErrors.h"

namespace graphics::primitive::world {
namespace {

using namespace tlox::attribute;
using namespace gq::world_type;

// The parent goes with the tree, not with a reset or a copy of the node.
constexpr tlox::PropertyOptions kParentOptions{kNoReset | kNoCopy | kTransient, 0, 0, true};

// "Parent" and "Parent_I" share one getter and setter, so both names reach the same link; they
// differ only in their flags, dependent for the first and hidden for the second. "Clipping" is
// modal: it is tied to clippingMode as well as to its own value.
const tlox::ClassTable<SceneNode> kSceneNodeTable =
    tlox::ClassTable<SceneNode>(gq::kWorldPackage, "SceneNode")
        .superclass(&gqutils::GQHandle::getClassInstance)
        .accessor<&SceneNode::getParentValue, &SceneNode::setParentValue>(
            "Parent", kGraphics, {kParentOptions.word | kDependent, 0, 0, true})
        .accessor<&SceneNode::getParentValue, &SceneNode::setParentValue>(
            "Parent_I", kGraphics, {kParentOptions.word | kHidden, 0, 0, true})
        .property<&SceneNode::visible>("Visible", kOnOff)
        .property<&SceneNode::handleVisibility>("HandleVisibility", "vextal.graphics.datatype.HandleVisibility")
        .property<&SceneNode::description>("Description", "asciiString")
        .property<&SceneNode::hitTest>("HitTest", kOnOff)
        .property<&SceneNode::pickableParts>("PickableParts", "vextal.graphics.datatype.PickableParts")
        .modal<&SceneNode::clipping, &SceneNode::clippingMode>("Clipping", kOnOff)
        .property<&SceneNode::tag>("Tag", "any");

// Group adds no property of its own; what it offers comes through the SceneNode superclass.
const tlox::ClassTable<Group> kGroupTable =
    tlox::ClassTable<Group>(gq::kWorldPackage, "Group").superclass(&SceneNode::getClassInstance);

}  // namespace

tlox::COSClass* SceneNode::getClassInstance() {
    return kSceneNodeTable.registered();
}

tlox::COSClass* Group::getClassInstance() {
    return kGroupTable.registered();
}

}  // namespace graphics::primitive::world

namespace gq {

// The lookups are called for their effect alone: asking for a class object registers its table,
// and the answers are dropped. A class added to the package needs its lookup in this list, or
// createSceneNode may not find it by name.
void registerSceneClasses() {
    using namespace graphics::primitive::world;
    for (auto lookup : {&SceneNode::getClassInstance, &Group::getClassInstance, &Geometry::getClassInstance,
                        &LineStrip::getClassInstance, &Quadrilateral::getClassInstance, &Marker::getClassInstance,
                        &Texture::getClassInstance})
        lookup();
}

tlox::COSInterfacePtr createSceneNode(const char* shortName) {
    // Comes before the package lookup, since on first use neither the package nor its classes need
    // be there yet.
    registerSceneClasses();
    tlox::COSPackage* package = tlox::COSPackage::getNamespace(tlox::internal::makeInterned(kWorldPackage));
    // A missing package and an unknown name both leave cls null, so the one raise below covers
    // both and createObject is not reached with null.
    tlox::COSClass* cls =
        package ? tlox::COSClassPtrHelper::getObject(package->findClass(tlox::internal::makeInterned(shortName), 0))
                : nullptr;
    if (!cls) zq::raise("VEXTAL:gq", "UnknownSceneClass");
    return tlox::createObject(cls);
}

}  // namespace gq
