// The host's fundamental datatypes that every library finds by name: "any" (a value holds a
// host array), "handle" (a host array that designates an object, or none when empty) and
// "asciiString" (a value holds a narrow C text from the host allocator).
#pragma once

#include "host/tlox/COSDataType.h"

namespace tlox {

// The process-wide datatype "any": copies are deep copies, destroy frees the array.
COSDataType* anyType();
// The process-wide datatype "handle": array values like "any"; its default is a 0-by-0 double.
COSDataType* handleType();
// The process-wide datatype "asciiString": copies are new texts (utStrdup), destroy is utFree.
COSDataType* asciiStringType();
// The fundamental datatype of that name, or null.
COSDataType* fundamentalType(COSInterned name);

}  // namespace tlox
