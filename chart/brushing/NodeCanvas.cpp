// The test of the canvas that a scene node is drawn on.
#include "chart/brushing/NodeCanvas.h"

#include "chart/framework/ClassLookup.h"
#include "host/gqscene/Canvas.h"
#include "host/gqscene/CanvasUtils.h"
#include "host/gqscene/SceneNode.h"

namespace chart {

bool checkNodeCanvas(tlox::COSInterfacePtr node) {
    using graphics::primitive::canvas::Canvas;
    const graphics::primitive::world::SceneNode* sceneNode = gq::asSceneNode(node);
    if (!sceneNode) return false;
    const tlox::COSInterfacePtr canvasObject = gq::canvas_utils::getCanvas(sceneNode);
    const auto* canvas =
        static_cast<const Canvas*>(framework::libraryObjectOf(canvasObject.get(), Canvas::getClassInstance()));
    return canvas && !canvas->supportsFaceOffset();
}

}  // namespace chart
