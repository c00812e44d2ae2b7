// The world quadrilateral mesh.
#include "host/gqscene/Quadrilateral.h"

#include "host/gqscene/Pickable.h"
#include "host/gqscene/WorldClasses.h"
#include "host/tlox/ClassTable.h"
#include "host/tlox/ObjectManager.h"

namespace graphics::primitive::world {
namespace {

using namespace gq::world_type;
using Q = Quadrilateral;

// Describes the quadrilateral mesh to the host on top of Geometry and the Pickable mixin, and
// routes its typed setters by property name. The two face offsets are each paired with a mode
// member, while the texture is held as a host array and unwrapped on reading.
const tlox::ClassTable<Quadrilateral> kTable =
    tlox::ClassTable<Quadrilateral>(gq::kWorldPackage, "Quadrilateral")
        .superclass(&Geometry::getClassInstance)
        .superclass(&graphics::mixin::Pickable::getClassInstance)
        .modal<&Q::faceOffsetFactor, &Q::faceOffsetFactorMode>("FaceOffsetFactor", kDouble)
        .modal<&Q::faceOffsetBias, &Q::faceOffsetBiasMode>("FaceOffsetBias", kDouble)
        .property<&Q::texture>("Texture", kGraphics, {tlox::attribute::kNoCopy, 0, 0, false})
        .event("Hit");

}  // namespace

void Q::setFaceOffsetFactor(double v, ClientEnum c) {
    setForClient("FaceOffsetFactor", tlox::valueWord(v), c);
}
void Q::setFaceOffsetBias(double v, ClientEnum c) {
    setForClient("FaceOffsetBias", tlox::valueWord(v), c);
}

// Gives the object only for an array of exactly one host object; null, another kind of array, an
// empty one or one of two elements gives an empty pointer. The null test must stay first, since
// the later calls read the array.
tlox::COSInterfacePtr Q::getTexture() const {
    const zqArray* a = texture.get();
    return a && omIsTLOX(a) && zqGetNumberOfElements(a) == 1 ? omGetArrayElement(a, 0) : tlox::COSInterfacePtr();
}
void Q::setTexture(const zqArray* textureArray, ClientEnum c) {
    setForClient("Texture", tlox::valueWord(textureArray), c);
}

void* Q::partFor(tlox::COSInterned className) {
    return gq::levelPart<Quadrilateral, Geometry>(this, className);
}

tlox::COSClass* Q::getClassInstance() {
    return kTable.registered();
}

}  // namespace graphics::primitive::world
