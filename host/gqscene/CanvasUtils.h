// The graphics core's canvas utilities: the canvas a node is drawn on, and the error on named
// properties: an array error raised while a property's value was used becomes the user error
// "VEXTAL:gq:<cause>" ("VEXTAL:gq:InvalidArrayShape", "VEXTAL:gq:InvalidArrayClass",
// "VEXTAL:gq:InvalidArrayData") with the property names, joined by ", ", as its one argument.
#pragma once

#include <string>
#include <vector>

#include "host/guiobj/InvalidArrayException.h"
#include "host/tlox/COSInterfacePtr.h"

namespace graphics::primitive::world {
class SceneNode;
}

namespace gq::canvas_utils {

// The canvas (graphics::primitive::canvas::Canvas) that `node` is drawn on: the node itself when
// it is one, else its nearest ancestor that is; empty for none (or a null node).
tlox::COSInterfacePtr getCanvas(const graphics::primitive::world::SceneNode* node);

[[noreturn]] void throwPropertyException(const std::vector<std::string>& properties,
                                         const gui_objects::InvalidArrayException& cause);

}  // namespace gq::canvas_utils
