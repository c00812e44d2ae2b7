// The graphics core's error on named properties: an array error raised while a property's value
// was used becomes the user error "VEXTAL:gq:<cause>" ("VEXTAL:gq:InvalidArrayShape",
// "VEXTAL:gq:InvalidArrayClass", "VEXTAL:gq:InvalidArrayData") with the property names, joined by
// ", ", as its one argument.
#pragma once

#include <string>
#include <vector>

#include "host/guiobj/InvalidArrayException.h"

namespace gq::canvas_utils {

[[noreturn]] void throwPropertyException(const std::vector<std::string>& properties,
                                         const gui_objects::InvalidArrayException& cause);

}  // namespace gq::canvas_utils
