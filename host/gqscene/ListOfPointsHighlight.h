// The selection highlight of a chart object, graphics::interactor::ListOfPointsHighlight (host
// class "vextal.graphics.interactor.ListOfPointsHighlight", a world SceneNode): a highlight
// square at each of its vertices, drawn over everything else while the object is selected.
#pragma once

#include "host/gqdatatypes/GraphicsArrays.h"
#include "host/gqscene/SceneNode.h"

namespace graphics::interactor {

class ListOfPointsHighlight final : public primitive::world::SceneNode {
  public:
    static constexpr const char* kClassName = "vextal.graphics.interactor.ListOfPointsHighlight";

    ListOfPointsHighlight() = default;
    using SceneNode::SceneNode;

    const graphics::datatype::PrimitiveVertexData& getVertexData() const { return vertexData; }
    void setVertexData(const graphics::datatype::PrimitiveVertexData& v, graphics::datatype::ClientEnum client);

    graphics::datatype::PrimitiveVertexData vertexData;

    void* partFor(tlox::COSInterned className) override;
    // The class, in the package "vextal.graphics.interactor", registered on demand; null while
    // no package can be had.
    static tlox::COSClass* getClassInstance();
};

}  // namespace graphics::interactor
