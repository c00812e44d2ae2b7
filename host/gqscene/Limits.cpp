// The graphics core's limits utilities.
#include "host/gqscene/Limits.h"

#include "host/gqdatatypes/MinMaxArrayBase.h"

namespace gq {

gui_objects::DataExtents Limits::computeExtents(const zqArray* values) {
    return graphics::datatype::dataExtentsOf(values);
}

}  // namespace gq
