// The host graphics datatypes of chart and primitive properties: the datatype object of each
// value type (process-wide, found by full name in every type repository), its conversion with
// host arrays ("any"), and two datatypes without a value class of their own.
//
// Values travel as pointers to the value, except "double scalar", whose value word holds the
// double's bits, and "vextal.graphics.Graphics", whose values are host arrays of objects. A
// conversion from "any" gives a new value that the caller frees through the datatype, or
// refuses the array with "VEXTAL:gq:dt_conv:Matrix_to_<Name>:BadValue" (enumerations: the
// enumeration errors of host/gqdatatypes/EnumErrors.h); a conversion to "any" gives a new array.
#pragma once

#include <string_view>

#include "host/foundation/ExceptionPtr.h"
#include "host/gqdatatypes/GraphicsArrays.h"
#include "host/gqdatatypes/GraphicsEnumerations.h"
#include "host/gqdatatypes/GraphicsValues.h"
#include "host/tlox/COSDataType.h"

namespace graphics::datatype {

// For V an enumeration of GraphicsEnumerations.h, a value of GraphicsValues.h or of
// GraphicsArrays.h: its datatype (enumerations are GQTypedEnumStringType) and its conversion
// between "any" and the datatype.
template <class V>
tlox::COSDataType* datatypeOf();
template <class V>
tlox::COSTypeConversion* conversionOf();

// "double scalar": any double; from "any" a real numeric scalar.
tlox::COSDataType* doubleScalarType();
// "vextal.graphics.Graphics": a host array of graphics objects (or an empty array for none);
// copies are deep copies. Values need no conversion from "any".
tlox::COSDataType* graphicsObjectsType();

// The datatype of that full name, or null; the conversion ("any", that datatype), or null.
tlox::COSDataType* hostGraphicsDatatype(std::string_view name);
tlox::COSTypeConversion* hostGraphicsConversion(std::string_view datatypeName);

// The refusal of an array by the datatype of that full name.
qvboost::exception_ptr badValueError(const char* datatypeName);
[[noreturn]] void refuseValue(const char* datatypeName);

}  // namespace graphics::datatype
