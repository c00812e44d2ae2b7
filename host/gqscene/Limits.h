// The graphics core's limits utilities (gq::Limits): the extents of an array's values, as the
// colour and alpha limits of the axes fit them.
#pragma once

#include "host/guiobj/DataExtents.h"
#include "host/zq/zqArray.h"

namespace gq {

struct Limits {
    // The extents of the finite elements of `values` (null, empty or non-numeric: empty).
    static gui_objects::DataExtents computeExtents(const zqArray* values);
};

}  // namespace gq
