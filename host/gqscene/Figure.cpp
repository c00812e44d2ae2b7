// The figure.
#include "host/gqscene/Figure.h"

#include "host/tlox/ClassTable.h"

namespace ui {
namespace {

const tlox::ClassTable<Figure> kTable = tlox::ClassTable<Figure>("vextal.ui", "Figure")
                                            .superclass(&graphics::primitive::world::Group::getClassInstance)
                                            .property<&Figure::brushStyleMap>("BrushStyleMap", "any");

matrix::unique_array red() {
    matrix::unique_array map(zqCreateDoubleMatrix(1, 3, zqREAL));
    zqGetPr(map.get())[0] = 1.0;
    return map;
}

}  // namespace

Figure::Figure() : brushStyleMap(red()) {}
Figure::Figure(tlox::COSInterface* object) : Group(object), brushStyleMap(red()) {}

void Figure::setBrushStyleMap(const zqArray* map) {
    brushStyleMap.reset(map ? zqDuplicateArray(map) : nullptr);
}

void* Figure::partFor(tlox::COSInterned className) {
    return gq::levelPart<Figure, Group>(this, className);
}

tlox::COSClass* Figure::getClassInstance() {
    return kTable.registered();
}

}  // namespace ui
