// The graphics core's data primitive.
#include "host/gqscene/DataPrimitive.h"

#include "host/gqscene/GraphicsPickable.h"
#include "host/tlox/ClassTable.h"

namespace graphics::primitive {
namespace {

// Every data primitive is a GraphicsPickable: its PickableParts come from that part.
const tlox::ClassTable<Data> kTable = tlox::ClassTable<Data>("vextal.graphics.primitive", "Data")
                                          .superclass(&world::Group::getClassInstance)
                                          .superclass(&graphics::mixin::GraphicsPickable::getClassInstance);

}  // namespace

void Data::getHints(std::vector<std::shared_ptr<gq::hint::Hint>>&) {}

gui_objects::XYZDataExtents Data::doGetXYZDataExtents(const gui_objects::Matrix4x4d&,
                                                      const gui_objects::XYZDataConstraints&) {
    return {};
}

void* Data::partFor(tlox::COSInterned className) {
    return gq::levelPart<Data, Group>(this, className);
}

tlox::COSClass* Data::getClassInstance() {
    return kTable.registered();
}

}  // namespace graphics::primitive
