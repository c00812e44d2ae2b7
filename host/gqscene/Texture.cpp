// The world texture.
#include "host/gqscene/Texture.h"

#include "host/gqscene/WorldClasses.h"
#include "host/tlox/ClassTable.h"

namespace graphics::primitive::world {
namespace {

using T = Texture;

// The name strings here are the ones the setters below pass to setForClient, so a rename must
// change both. CData is paired with cdataMode; AlphaDataMapping has no mode.
const tlox::ClassTable<Texture> kTable =
    tlox::ClassTable<Texture>(gq::kWorldPackage, "Texture")
        .superclass(&SceneNode::getClassInstance)
        .modal<&T::cdata, &T::cdataMode>("CData", "vextal.graphics.datatype.TextureColorData")
        .property<&T::alphaDataMapping>("AlphaDataMapping", "vextal.graphics.datatype.AlphaDataMapping");

}  // namespace

// Goes through the named property instead of assigning cdata, so that the caller's client value
// travels with the texels.
void T::setCData(const graphics::datatype::TextureColorData& v, ClientEnum c) {
    setForClient("CData", tlox::valueWord(v), c);
}
// The address is that of the by-value parameter, so it holds only until this call returns.
void T::setCDataMode(graphics::datatype::AutoManual mode) {
    setForClient("CDataMode", tlox::COSValue::fromPointer(&mode), graphics::datatype::PrivateClient);  // modes travel by address
}
void T::setAlphaDataMapping(graphics::datatype::AlphaDataMapping v, ClientEnum c) {
    setForClient("AlphaDataMapping", tlox::valueWord(v), c);
}

// The second template argument is the direct base, the same superclass that kTable declares.
void* T::partFor(tlox::COSInterned className) {
    return gq::levelPart<Texture, SceneNode>(this, className);
}

tlox::COSClass* T::getClassInstance() {
    return kTable.registered();
}

}  // namespace graphics::primitive::world
