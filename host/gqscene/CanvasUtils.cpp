// The graphics core's error on named properties.
#include "host/gqscene/CanvasUtils.h"

#include "host/foundation/Exception.h"
#include "host/gqscene/Canvas.h"
#include "host/gqutils/Ancestor.h"

namespace gq::canvas_utils {
namespace {

// Looks up the canvas for a scene node and turns an array error into a user error that names the
// properties involved. PropertyError takes its cause from the caught exception and its argument
// from the joined names.
class PropertyError : public resource_core::BaseMsgID {
  public:
    PropertyError(const char* cause, std::string properties) : BaseMsgID("VEXTAL:gq", cause, 1) {
        setArg(0, std::move(properties));
    }
};

}  // namespace

tlox::COSInterfacePtr getCanvas(const graphics::primitive::world::SceneNode* node) {
    if (!node) return {};
    return gqutils::getAncestor(node->getCOSReference(), graphics::primitive::canvas::Canvas::getClassInstance(), true);
}

void throwPropertyException(const std::vector<std::string>& properties, const gui_objects::InvalidArrayException& cause) {
    std::string names;
    // The separator goes before each name but the first: "XData" and "YData" give "XData, YData".
    for (const std::string& p : properties) names += (names.empty() ? "" : ", ") + p;
    throw foundation::core::except::Exception<PropertyError>(PropertyError(cause.causeName(), std::move(names)));
}

}  // namespace gq::canvas_utils
