// The registration routine of each chart datatype: the datatype object in the package
// "vextal.graphics.chart.datatype", then its "any" and "asciiString" conversions, then its Java
// bridge converter, in this order. The registrar calls the 26 routines once each.
#pragma once

#include <concepts>

#include "chart/datatypes/EnumDatatypes.h"
#include "chart/datatypes/ShapedArrays.h"

namespace chart::datatypes {

template <class T>
requires ChartEnumeration<T>
void registerTypeConversions();

// Skips the datatype silently when its datatype object cannot be had.
template <class T>
requires std::derived_from<T, graphics::datatype::ArrayBase>
void registerTypeConversions();

}  // namespace chart::datatypes
