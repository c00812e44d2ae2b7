// The conversions between host arrays ("any") and the plain values of chart properties: the data
// values AnyData and VectorData, the on/off switch and C texts ("asciiString"). Each `from`
// makes a new value that the caller frees through the datatype's destroy (the switch is a byte
// and needs no freeing), and refuses an array that is no such value with
// "VEXTAL:gq:dt_conv:Matrix_to_<type>:BadValue"; a null array converts to no value.
#pragma once

#include "host/tlox/COSDataType.h"

namespace graphics::datatype {

// Any array becomes an AnyData over a shared-data copy of it; `to` gives a shared-data copy of
// the held array (a 1-by-0 double when none is held).
tlox::COSTypeConversion* anyDataConversion();
// Numeric arrays of any class become a VectorData; `to` as for AnyData.
tlox::COSTypeConversion* vectorDataConversion();
// "on" and "off" (char row or string scalar), true and false, 1 and 0 (a real scalar) become the
// switch's byte; `to` gives the char row "on" or "off".
tlox::COSTypeConversion* onOffConversion();
// A char row (or 0-by-0 char) or a string scalar becomes a UTF-8 text from the host allocator;
// `to` gives it back as a char row.
tlox::COSTypeConversion* textConversion();

}  // namespace graphics::datatype
