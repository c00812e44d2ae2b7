// The world primitive that draws from vertex data.
#include "host/gqscene/Geometry.h"

#include "host/gqscene/WorldClasses.h"
#include "host/tlox/ClassTable.h"

namespace graphics::primitive::world {
namespace {

using namespace gq::world_type;
using G = Geometry;

// Ties the members of Geometry to the host's class system. Each row of the table pairs a host
// property name and value type with a member; the lighting rows also name the mode member that
// goes with the value. The setters do not assign the members themselves: they turn the value into
// a word and pass it, under the name used in the table, to the inherited setForClient along with
// the calling client. A new property therefore needs a member, a row and a setter that agree on
// the name.
const tlox::ClassTable<Geometry> kTable =
    tlox::ClassTable<Geometry>(gq::kWorldPackage, "Geometry")
        .superclass(&SceneNode::getClassInstance)
        .property<&G::vertexData>("VertexData", kVertexData)
        .property<&G::stripData>("StripData", "vextal.graphics.datatype.PrimitiveStripData")
        .property<&G::vertexIndices>("VertexIndices", kIndexData)
        .property<&G::colorData>("ColorData", kColorData)
        .property<&G::colorType>("ColorType", kColorType)
        .property<&G::colorBinding>("ColorBinding", kDataBinding)
        .property<&G::normalBinding>("NormalBinding", kDataBinding)
        .property<&G::normalData>("NormalData", "vextal.graphics.datatype.PrimitiveNormalsData")
        .modal<&G::ambientStrength, &G::ambientStrengthMode>("AmbientStrength", kLightingStrength)
        .modal<&G::diffuseStrength, &G::diffuseStrengthMode>("DiffuseStrength", kLightingStrength)
        .modal<&G::specularStrength, &G::specularStrengthMode>("SpecularStrength", kLightingStrength)
        .modal<&G::specularExponent, &G::specularExponentMode>("SpecularExponent", kPositive)
        .modal<&G::specularColorReflectance, &G::specularColorReflectanceMode>("SpecularColorReflectance",
                                                                              kLightingStrength);

}  // namespace

// The name is a plain string that the compiler cannot check against the table, so renaming a
// property means changing both places.
void G::setVertexData(const graphics::datatype::PrimitiveVertexData& v, ClientEnum c) {
    setForClient("VertexData", tlox::valueWord(v), c);
}
void G::setStripData(const graphics::datatype::PrimitiveStripData& v, ClientEnum c) {
    setForClient("StripData", tlox::valueWord(v), c);
}
void G::setVertexIndices(const graphics::datatype::PrimitiveIndexData& v, ClientEnum c) {
    setForClient("VertexIndices", tlox::valueWord(v), c);
}
void G::setColorData(const graphics::datatype::PrimitiveColorData& v, ClientEnum c) {
    setForClient("ColorData", tlox::valueWord(v), c);
}
void G::setColorType(graphics::datatype::ColorType v, ClientEnum c) {
    setForClient("ColorType", tlox::valueWord(v), c);
}
// Colour data, type and binding arrive through separate calls. The binding starts at none and the
// type at truecolor, so a caller that delivers per-vertex colours has to set the binding as well
// as the data.
void G::setColorBinding(graphics::datatype::DataBinding v, ClientEnum c) {
    setForClient("ColorBinding", tlox::valueWord(v), c);
}
void G::setNormalBinding(graphics::datatype::DataBinding v, ClientEnum c) {
    setForClient("NormalBinding", tlox::valueWord(v), c);
}
void G::setNormalData(const graphics::datatype::PrimitiveNormalsData& v, ClientEnum c) {
    setForClient("NormalData", tlox::valueWord(v), c);
}
// Passes on the value alone; ambientStrengthMode is not written here. The same goes for the four
// lighting setters below and their modes.
void G::setAmbientStrength(const graphics::datatype::LightingStrength& v, ClientEnum c) {
    setForClient("AmbientStrength", tlox::valueWord(v), c);
}
void G::setDiffuseStrength(const graphics::datatype::LightingStrength& v, ClientEnum c) {
    setForClient("DiffuseStrength", tlox::valueWord(v), c);
}
void G::setSpecularStrength(const graphics::datatype::LightingStrength& v, ClientEnum c) {
    setForClient("SpecularStrength", tlox::valueWord(v), c);
}
void G::setSpecularExponent(const graphics::datatype::Positive& v, ClientEnum c) {
    setForClient("SpecularExponent", tlox::valueWord(v), c);
}
void G::setSpecularColorReflectance(const graphics::datatype::LightingStrength& v, ClientEnum c) {
    setForClient("SpecularColorReflectance", tlox::valueWord(v), c);
}

// The template arguments must follow the real inheritance: this class, then its direct base, the
// same one the table names as superclass.
void* G::partFor(tlox::COSInterned className) {
    return gq::levelPart<Geometry, SceneNode>(this, className);
}

// Depends on kTable, which is set up with this file's statics, so another file's static
// initialiser cannot count on it being built.
tlox::COSClass* G::getClassInstance() {
    return kTable.registered();
}

}  // namespace graphics::primitive::world
