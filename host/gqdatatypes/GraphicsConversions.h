// The conversions that the graphics datatype library brings to every type repository.
#pragma once

#include "host/tlox/COSDataType.h"

namespace graphics::datatype {

// The graphics conversion filed under (foreign, datatype), or null; the type repository falls
// back on it, so the conversion is found whenever a repository is asked:
//   "any"    -> "vextal.graphics.datatype.AnyData", "...VectorData", "...on_off", "asciiString"
//   "any"    -> "vextal.graphics.datatype.AutoManual"
//   "any"    -> "vextal.graphics.datatype.Point2d"
//   "double" -> "vextal.graphics.datatype.COSInterface" (numeric handles of objects)
tlox::COSTypeConversion* graphicsConversion(tlox::COSInterned foreign, tlox::COSInterned datatype);

}  // namespace graphics::datatype
