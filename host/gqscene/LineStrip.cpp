// The world line strip.
#include "host/gqscene/LineStrip.h"

#include "host/gqscene/Pickable.h"
#include "host/gqscene/WorldClasses.h"
#include "host/tlox/ClassTable.h"

namespace graphics::primitive::world {
namespace {

using namespace gq::world_type;
using L = LineStrip;

// Describes the line strip to the host's class system and passes property changes on to it. The
// table ties each property name to its field and, for three of the four, to a mode field beside
// it. The setters send a value under the same name through `setForClient`, together with the
// client that asked.
const tlox::ClassTable<LineStrip> kTable =
    tlox::ClassTable<LineStrip>(gq::kWorldPackage, "LineStrip")
        .superclass(&Geometry::getClassInstance)
        .superclass(&graphics::mixin::Pickable::getClassInstance)
        .modal<&L::lineWidth, &L::lineWidthMode>("LineWidth", kPositive)
        .property<&L::lineStyle>("LineStyle", "vextal.graphics.datatype.LineStyle")
        .modal<&L::lineJoin, &L::lineJoinMode>("LineJoin", "vextal.graphics.datatype.LineJoin")
        .modal<&L::alignVertexCenters, &L::alignVertexCentersMode>("AlignVertexCenters", kOnOff)
        .event("Hit");

}  // namespace

// Does not assign `lineWidth` here; the change travels by name, so the string must stay equal to
// the one in `kTable`.
void L::setLineWidth(const graphics::datatype::Positive& v, ClientEnum c) {
    setForClient("LineWidth", tlox::valueWord(v), c);
}
// The line style has no mode field, hence `property` rather than `modal` in the table.
void L::setLineStyle(graphics::datatype::LineStyle v, ClientEnum c) {
    setForClient("LineStyle", tlox::valueWord(v), c);
}
void L::setLineJoin(graphics::datatype::LineJoin v, ClientEnum c) {
    setForClient("LineJoin", tlox::valueWord(v), c);
}
void L::setAlignVertexCenters(bool on, ClientEnum c) {
    setForClient("AlignVertexCenters", tlox::valueWord(on), c);
}

void* L::partFor(tlox::COSInterned className) {
    return gq::levelPart<LineStrip, Geometry>(this, className);
}

tlox::COSClass* L::getClassInstance() {
    return kTable.registered();
}

}  // namespace graphics::primitive::world
