// The conversion between host arrays ("any") and the auto/manual mode: the texts "auto" and
// "manual" (char row or string scalar) and the numbers 0 and 1.
#pragma once

#include "host/tlox/COSDataType.h"

namespace graphics::datatype {

// The graphics conversion filed under (foreign, datatype), or null; the type repository falls
// back on it, so the conversion is found whenever a repository is asked.
tlox::COSTypeConversion* graphicsConversion(tlox::COSInterned foreign, tlox::COSInterned datatype);

}  // namespace graphics::datatype
