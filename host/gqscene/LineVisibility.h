// Whether a line series draws its line at all: a line style or a colour of none hides it.
#pragma once

#include "host/gqdatatypes/GraphicsEnumerations.h"
#include "host/gqdatatypes/GraphicsValues.h"

namespace gq {

inline bool styleOrColorIsNone(graphics::datatype::LineStyle style, const graphics::datatype::RGBAColor& color) {
    return style == graphics::datatype::LineStyle::none || color.isNone();
}

}  // namespace gq
