// The value filters from a chart object's settings to the form its child primitives take. Each
// sets the child's property through the child's own setter with client 0, as its class does
// (gqutils::setPropertyAsClass), whatever the child's modes; an empty or deleted child is left
// alone. Each call is recorded for drivers.
//
//   filter_LineStyleToPrimLineStyle       the named property (as "LineStyle"), a LineStyle
//   filter_MarkerStyleToPrimMarkerStyle   "Style", a MarkerStyle
//   filter_PositiveToPositiveVector       "Size", a PositiveVectorData of the one size
//   filter_RGBAColorToGeometryPrimitive   a colour: "ColorType" (truecolor, or truecoloralpha
//                                         below full alpha), "ColorData" (a 4-by-1 uint8 RGBA
//                                         column, each component round(255 c)), "ColorBinding"
//                                         object; none: "ColorData" an empty uint8 array and
//                                         "ColorBinding" none
#pragma once

#include <array>
#include <string>

#include "host/gqdatatypes/GraphicsArrays.h"
#include "host/gqdatatypes/GraphicsValues.h"
#include "host/gqdatatypes/HostDatatypes.h"
#include "host/tlox/COSInterface.h"
#include "host/util/Recorder.h"

namespace graphics::datatype {

void filter_LineStyleToPrimLineStyle(const tlox::COSInterfacePtr& child, const LineStyle& style, const char* property);
void filter_MarkerStyleToPrimMarkerStyle(const tlox::COSInterfacePtr& child, const MarkerStyle& style);
void filter_PositiveToPositiveVector(const tlox::COSInterfacePtr& child, const Positive& size);
void filter_RGBAColorToGeometryPrimitive(const tlox::COSInterfacePtr& child, const RGBAColor& color);

// The marker size as the sizes of a marker primitive: a 1-by-1 double.
PositiveVectorData convertPositiveToPositiveVector(const Positive& size);

// Red, green, blue and alpha in [0, 1] as an RGBA array of primitive colour data: a 4-by-1 uint8
// column, each component round(255 c) (clamped to [0, 1]); null gives an empty uint8 array.
PrimitiveRGBAData convertToRGBAData(const std::array<double, 4>* rgba);
// A colour as an RGBA array; a colour without numbers (none, automatic) gives the empty one.
template <class Tag>
PrimitiveRGBAData convertColorToRGBAData(const ColorValue<Tag>& color) {
    return convertToRGBAData(color.isColor() ? &color.rgba() : nullptr);
}

}  // namespace graphics::datatype

namespace host {
struct FilterCall {
    std::string filter;  // the filter's name
    const tlox::COSInterface* child;
};
Recorder<FilterCall>& filterCalls();
}  // namespace host
