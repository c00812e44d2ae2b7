// Numeric handles of graphics objects: the host's table from handle numbers to objects (per
// context, like class objects) and the conversion between "double" and
// "vextal.graphics.datatype.COSInterface" over it.
#pragma once

#include "host/tlox/COSDataType.h"
#include "host/tlox/COSInterfacePtr.h"

namespace graphics::datatype {

// Gives `object` the handle number `handle` in the current context; an empty reference takes
// the number away. The table holds a reference to each object that has a number.
void setObjectHandle(double handle, tlox::COSInterfacePtr object);

// `from` turns a handle number (a double value) into the object that has it, as a pointer the
// table keeps alive (null for a number no object has); `to` turns an object into its number
// (no value when it has none).
tlox::COSTypeConversion* objectHandleConversion();

}  // namespace graphics::datatype
