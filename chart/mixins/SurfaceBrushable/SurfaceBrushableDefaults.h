// The text-given defaults of SurfaceBrushable's colour, alpha and brush data: the values a new
// object starts with and the factory defaults of their properties.
#pragma once

#include "host/gqdatatypes/GraphicsArrays.h"
#include "host/tlox/COSDataType.h"

namespace graphics::chart::mixin {

// The 3-by-3 identity; "VEXTAL:datatypes:ParseException" ("SurfaceBrushable") when the text
// parser cannot read it.
graphics::datatype::SurfaceCData makeDefaultCData();
// The scalar 1 and the empty matrix; the datatype's empty value when the parser fails.
graphics::datatype::NumericOrLogicalMatrix makeDefaultAlphaData();
graphics::datatype::NumericMatrix makeDefaultBrushData();

// The same values copied through the property's datatype, as factory default builders.
tlox::COSValue cdataDefault(tlox::COSDataType* type);
tlox::COSValue alphaDataDefault(tlox::COSDataType* type);
tlox::COSValue brushDataDefault(tlox::COSDataType* type);

}  // namespace graphics::chart::mixin
