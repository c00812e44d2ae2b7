// The selection highlight of a chart object.
#include "host/gqscene/ListOfPointsHighlight.h"

#include "host/gqscene/WorldClasses.h"
#include "host/tlox/ClassTable.h"

namespace graphics::interactor {
namespace {

// Ties the highlight's vertex data to its host property through a class table on top of the world
// SceneNode. The typed setter passes the property name and a value word to setForClient instead of
// assigning the field, so the name must be spelled the same in the setter and in the table.
const tlox::ClassTable<ListOfPointsHighlight> kTable =
    tlox::ClassTable<ListOfPointsHighlight>("vextal.graphics.interactor", "ListOfPointsHighlight")
        .superclass(&primitive::world::SceneNode::getClassInstance)
        .property<&ListOfPointsHighlight::vertexData>("VertexData", gq::world_type::kVertexData);

}  // namespace

void ListOfPointsHighlight::setVertexData(const graphics::datatype::PrimitiveVertexData& v,
                                          graphics::datatype::ClientEnum c) {
    setForClient("VertexData", tlox::valueWord(v), c);
}

void* ListOfPointsHighlight::partFor(tlox::COSInterned className) {
    return gq::levelPart<ListOfPointsHighlight, SceneNode>(this, className);
}

tlox::COSClass* ListOfPointsHighlight::getClassInstance() {
    return kTable.registered();
}

}  // namespace graphics::interactor
