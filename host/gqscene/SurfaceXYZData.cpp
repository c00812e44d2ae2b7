// The graphics core's surface data primitive.
#include "host/gqscene/SurfaceXYZData.h"

#include "host/tlox/ClassTable.h"

namespace graphics::primitive {
namespace {

// The superclass is passed as a function rather than a class object, which lets the on-demand
// registration behind getClassInstance reach Data's class at the time it is needed.
const tlox::ClassTable<SurfaceXYZData> kTable =
    tlox::ClassTable<SurfaceXYZData>("vextal.graphics.primitive", "SurfaceXYZData")
        .superclass(&Data::getClassInstance);

}  // namespace

void* SurfaceXYZData::partFor(tlox::COSInterned className) {
    return gq::levelPart<SurfaceXYZData, Data>(this, className);
}

tlox::COSClass* SurfaceXYZData::getClassInstance() {
    return kTable.registered();
}

}  // namespace graphics::primitive
