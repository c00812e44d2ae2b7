// The conversion between host arrays ("any") and the auto/manual mode: the texts "auto" and
// "manual" (char row or string scalar) and the numbers 0 and 1.
#pragma once

#include "host/tlox/COSDataType.h"

namespace graphics::datatype {

tlox::COSTypeConversion* autoManualConversion();

}  // namespace graphics::datatype
