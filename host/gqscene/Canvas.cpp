// The canvas that draws a scene.
#include "host/gqscene/Canvas.h"

#include "host/tlox/ClassTable.h"

namespace graphics::primitive::canvas {
namespace {

// Ties Canvas to the host class system: the table names the class and its superclass,
// getClassInstance returns the registered class, and partFor hands lookups by class name to
// gq::levelPart.
const tlox::ClassTable<Canvas> kTable = tlox::ClassTable<Canvas>("vextal.graphics.primitive.canvas", "Canvas")
                                            .superclass(&world::Group::getClassInstance);

}  // namespace

void* Canvas::partFor(tlox::COSInterned className) {
    return gq::levelPart<Canvas, Group>(this, className);
}

tlox::COSClass* Canvas::getClassInstance() {
    return kTable.registered();
}

}  // namespace graphics::primitive::canvas
