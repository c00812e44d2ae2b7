// The world marker set.
#include "host/gqscene/Marker.h"

#include "host/gqdatatypes/PrimitiveFilters.h"
#include "host/gqscene/Pickable.h"
#include "host/gqscene/WorldClasses.h"
#include "host/tlox/ClassTable.h"

namespace graphics::primitive::world {
namespace {

using namespace gq::world_type;
using M = Marker;

// Describes the marker set to the host and routes its typed setters. The class table pairs each
// host property name with the member that holds it, and the setters pass that same name, a value
// word and the client to setForClient rather than assigning the member. A property renamed in one
// place must therefore be renamed in the other. Reads through the getters or the public members
// see the stored value directly.
const tlox::ClassTable<Marker> kTable =
    tlox::ClassTable<Marker>(gq::kWorldPackage, "Marker")
        .superclass(&SceneNode::getClassInstance)
        .superclass(&graphics::mixin::Pickable::getClassInstance)
        .property<&M::vertexData>("VertexData", kVertexData)
        .property<&M::vertexIndices>("VertexIndices", kIndexData)
        .property<&M::style>("Style", "vextal.graphics.datatype.MarkerStyle")
        .property<&M::size>("Size", "vextal.graphics.datatype.PositiveVectorData")
        .property<&M::sizeBinding>("SizeBinding", kDataBinding)
        .modal<&M::lineWidth, &M::lineWidthMode>("LineWidth", kPositive)
        .property<&M::edgeColorData>("EdgeColorData", kColorData)
        .property<&M::edgeColorType>("EdgeColorType", kColorType)
        .property<&M::edgeColorBinding>("EdgeColorBinding", kDataBinding)
        .property<&M::faceColorData>("FaceColorData", kColorData)
        .property<&M::faceColorType>("FaceColorType", kColorType)
        .property<&M::faceColorBinding>("FaceColorBinding", kDataBinding)
        .property<&M::faceAlphaBinding>("FaceAlphaBinding", kDataBinding)
        .event("Hit");

}  // namespace

// The size has no initializer in the class, so each constructor has to give it its starting value
// of one element, [6]. A constructor added without this would leave the size default-constructed.
M::Marker() : size(graphics::datatype::convertPositiveToPositiveVector(6.0)) {}
M::Marker(tlox::COSInterface* object) : SceneNode(object), size(graphics::datatype::convertPositiveToPositiveVector(6.0)) {}

void M::setVertexData(const graphics::datatype::PrimitiveVertexData& v, ClientEnum c) {
    setForClient("VertexData", tlox::valueWord(v), c);
}
void M::setVertexIndices(const graphics::datatype::PrimitiveIndexData& v, ClientEnum c) {
    setForClient("VertexIndices", tlox::valueWord(v), c);
}
void M::setStyle(graphics::datatype::MarkerStyle v, ClientEnum c) {
    setForClient("Style", tlox::valueWord(v), c);
}
// Writes the sizes only and names no binding. With the starting object binding, sizes of [4 8 12]
// draw each marker at 4; one size per marker also needs setSizeBinding with discrete.
void M::setSize(const graphics::datatype::PositiveVectorData& v, ClientEnum c) {
    setForClient("Size", tlox::valueWord(v), c);
}
void M::setSizeBinding(graphics::datatype::DataBinding v, ClientEnum c) {
    setForClient("SizeBinding", tlox::valueWord(v), c);
}
// The one property the table pairs with a mode, which starts at auto beside a width of 0.5.
// Assigning the member directly would change the width and leave the mode as it was.
void M::setLineWidth(const graphics::datatype::Positive& v, ClientEnum c) {
    setForClient("LineWidth", tlox::valueWord(v), c);
}
// Carries the colour data alone. The type and the binding start at truecolor and none and have
// their own setters, so a new marker needs the binding set as well before its edge data is bound.
void M::setEdgeColorData(const graphics::datatype::PrimitiveColorData& v, ClientEnum c) {
    setForClient("EdgeColorData", tlox::valueWord(v), c);
}
void M::setEdgeColorType(graphics::datatype::ColorType v, ClientEnum c) {
    setForClient("EdgeColorType", tlox::valueWord(v), c);
}
void M::setEdgeColorBinding(graphics::datatype::DataBinding v, ClientEnum c) {
    setForClient("EdgeColorBinding", tlox::valueWord(v), c);
}
void M::setFaceColorData(const graphics::datatype::PrimitiveColorData& v, ClientEnum c) {
    setForClient("FaceColorData", tlox::valueWord(v), c);
}
void M::setFaceColorType(graphics::datatype::ColorType v, ClientEnum c) {
    setForClient("FaceColorType", tlox::valueWord(v), c);
}
void M::setFaceColorBinding(graphics::datatype::DataBinding v, ClientEnum c) {
    setForClient("FaceColorBinding", tlox::valueWord(v), c);
}

void M::setFaceAlphaBinding(graphics::datatype::DataBinding v, ClientEnum c) {
    setForClient("FaceAlphaBinding", tlox::valueWord(v), c);
}

// Only Marker and its C++ base SceneNode are named here. Pickable is a superclass in the class
// table but not a C++ base, so its part cannot come from a cast of this object.
void* M::partFor(tlox::COSInterned className) {
    return gq::levelPart<Marker, SceneNode>(this, className);
}

tlox::COSClass* M::getClassInstance() {
    return kTable.registered();
}

}  // namespace graphics::primitive::world
