// The world marker set, graphics::primitive::world::Marker (host class
// "vextal.graphics.primitive.world.Marker", a SceneNode and a Pickable, not a Geometry): one
// marker of its style at each vertex (each indexed vertex when it has vertex indices), its size
// the first of its sizes (SizeBinding object) or one per marker (discrete), its edge drawn in its
// line width; edge and face colours are colour data with a type and a binding each, as a
// Geometry's (host/gqscene/Geometry.h). A pick of a marker is its "Hit" event.
#pragma once

#include "host/gqdatatypes/GraphicsArrays.h"
#include "host/gqdatatypes/GraphicsValues.h"
#include "host/gqscene/SceneNode.h"

namespace graphics::primitive::world {

class Marker final : public SceneNode {
  public:
    static constexpr const char* kClassName = "vextal.graphics.primitive.world.Marker";
    using ClientEnum = graphics::datatype::ClientEnum;

    Marker();
    explicit Marker(tlox::COSInterface* object);

    // The vertex data: where the markers sit, once a provider has delivered them.
    const graphics::datatype::PrimitiveVertexData& getVertexData() const { return vertexData; }
    void setVertexData(const graphics::datatype::PrimitiveVertexData& v, ClientEnum client);
    const graphics::datatype::PrimitiveIndexData& getVertexIndices() const { return vertexIndices; }
    void setVertexIndices(const graphics::datatype::PrimitiveIndexData& v, ClientEnum client);
    graphics::datatype::MarkerStyle getStyle() const { return style; }
    void setStyle(graphics::datatype::MarkerStyle v, ClientEnum client);
    const graphics::datatype::PositiveVectorData& getSize() const { return size; }
    void setSize(const graphics::datatype::PositiveVectorData& v, ClientEnum client);
    graphics::datatype::DataBinding getSizeBinding() const { return sizeBinding; }
    void setSizeBinding(graphics::datatype::DataBinding v, ClientEnum client);
    const graphics::datatype::Positive& getLineWidth() const { return lineWidth; }
    void setLineWidth(const graphics::datatype::Positive& v, ClientEnum client);
    void setEdgeColorData(const graphics::datatype::PrimitiveColorData& v, ClientEnum client);
    void setEdgeColorType(graphics::datatype::ColorType v, ClientEnum client);
    void setEdgeColorBinding(graphics::datatype::DataBinding v, ClientEnum client);
    void setFaceColorData(const graphics::datatype::PrimitiveColorData& v, ClientEnum client);
    void setFaceColorType(graphics::datatype::ColorType v, ClientEnum client);
    void setFaceColorBinding(graphics::datatype::DataBinding v, ClientEnum client);
    // How the alpha of the face colour data binds: none (the renderer takes the colour data's
    // alpha as they come) or object (one alpha for every marker). Held for readers; the SVG
    // writer paints the colour data's alpha either way.
    graphics::datatype::DataBinding getFaceAlphaBinding() const { return faceAlphaBinding; }
    void setFaceAlphaBinding(graphics::datatype::DataBinding v, ClientEnum client);
    // Whether the parent hands the markers to the host's parallel peer creation (many markers).
    bool getUseParallelPeerCreationSystem() const { return parallelPeers; }
    void setUseParallelPeerCreationSystem(bool on) { parallelPeers = on; }

    graphics::datatype::PrimitiveVertexData vertexData;
    graphics::datatype::PrimitiveIndexData vertexIndices;
    graphics::datatype::MarkerStyle style = graphics::datatype::MarkerStyle::circle;
    graphics::datatype::PositiveVectorData size;  // [6] on a new marker
    graphics::datatype::DataBinding sizeBinding = graphics::datatype::DataBinding::object;
    graphics::datatype::Positive lineWidth{0.5};
    std::uint8_t lineWidthMode = graphics::datatype::kAuto;
    graphics::datatype::PrimitiveColorData edgeColorData;
    graphics::datatype::ColorType edgeColorType = graphics::datatype::ColorType::truecolor;
    graphics::datatype::DataBinding edgeColorBinding = graphics::datatype::DataBinding::none;
    graphics::datatype::PrimitiveColorData faceColorData;
    graphics::datatype::ColorType faceColorType = graphics::datatype::ColorType::truecolor;
    graphics::datatype::DataBinding faceColorBinding = graphics::datatype::DataBinding::none;
    graphics::datatype::DataBinding faceAlphaBinding = graphics::datatype::DataBinding::none;
    bool parallelPeers = false;

    void* partFor(tlox::COSInterned className) override;
    static tlox::COSClass* getClassInstance();
};

}  // namespace graphics::primitive::world
