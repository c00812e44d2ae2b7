// The world primitive that draws from vertex data, graphics::primitive::world::Geometry (host
// class "vextal.graphics.primitive.world.Geometry", a SceneNode): its vertices, strips and
// indices, its colour data with their type and binding, its normals and its lighting settings.
// LineStrip and Quadrilateral are Geometries; a Marker is not.
//
// Colour data follow ColorType: truecolor (1) and truecoloralpha (2) take uint8 columns
// (R, G, B, A; alpha counts only for truecoloralpha), texturemapped (0) takes texture
// coordinates into the primitive's texture. ColorBinding says what a column colours: none (0),
// the whole primitive (1), one strip segment or quad each (2), or one vertex each (3).
#pragma once

#include "host/gqdatatypes/GraphicsArrays.h"
#include "host/gqdatatypes/GraphicsValues.h"
#include "host/gqscene/SceneNode.h"

namespace graphics::primitive::world {

class Geometry : public SceneNode {
  public:
    static constexpr const char* kClassName = "vextal.graphics.primitive.world.Geometry";
    using ClientEnum = graphics::datatype::ClientEnum;

    Geometry() = default;
    using SceneNode::SceneNode;

    // The vertex data: what the node draws, once a provider has delivered them.
    const graphics::datatype::PrimitiveVertexData& getVertexData() const { return vertexData; }
    void setVertexData(const graphics::datatype::PrimitiveVertexData& v, ClientEnum client);
    const graphics::datatype::PrimitiveStripData& getStripData() const { return stripData; }
    void setStripData(const graphics::datatype::PrimitiveStripData& v, ClientEnum client);
    const graphics::datatype::PrimitiveIndexData& getVertexIndices() const { return vertexIndices; }
    void setVertexIndices(const graphics::datatype::PrimitiveIndexData& v, ClientEnum client);
    const graphics::datatype::PrimitiveColorData& getColorData() const { return colorData; }
    void setColorData(const graphics::datatype::PrimitiveColorData& v, ClientEnum client);
    graphics::datatype::ColorType getColorType() const { return colorType; }
    void setColorType(graphics::datatype::ColorType v, ClientEnum client);
    graphics::datatype::DataBinding getColorBinding() const { return colorBinding; }
    void setColorBinding(graphics::datatype::DataBinding v, ClientEnum client);
    graphics::datatype::DataBinding getNormalBinding() const { return normalBinding; }
    void setNormalBinding(graphics::datatype::DataBinding v, ClientEnum client);
    const graphics::datatype::PrimitiveNormalsData& getNormalData() const { return normalData; }
    void setNormalData(const graphics::datatype::PrimitiveNormalsData& v, ClientEnum client);
    void setAmbientStrength(const graphics::datatype::LightingStrength& v, ClientEnum client);
    void setDiffuseStrength(const graphics::datatype::LightingStrength& v, ClientEnum client);
    void setSpecularStrength(const graphics::datatype::LightingStrength& v, ClientEnum client);
    void setSpecularExponent(const graphics::datatype::Positive& v, ClientEnum client);
    void setSpecularColorReflectance(const graphics::datatype::LightingStrength& v, ClientEnum client);

    graphics::datatype::PrimitiveVertexData vertexData;
    graphics::datatype::PrimitiveStripData stripData;
    graphics::datatype::PrimitiveIndexData vertexIndices;
    graphics::datatype::PrimitiveColorData colorData;
    graphics::datatype::ColorType colorType = graphics::datatype::ColorType::truecolor;
    graphics::datatype::DataBinding colorBinding = graphics::datatype::DataBinding::none;
    graphics::datatype::DataBinding normalBinding = graphics::datatype::DataBinding::none;
    graphics::datatype::PrimitiveNormalsData normalData;
    graphics::datatype::LightingStrength ambientStrength{0.3};
    std::uint8_t ambientStrengthMode = graphics::datatype::kAuto;
    graphics::datatype::LightingStrength diffuseStrength{0.6};
    std::uint8_t diffuseStrengthMode = graphics::datatype::kAuto;
    graphics::datatype::LightingStrength specularStrength{0.9};
    std::uint8_t specularStrengthMode = graphics::datatype::kAuto;
    graphics::datatype::Positive specularExponent{10.0};
    std::uint8_t specularExponentMode = graphics::datatype::kAuto;
    graphics::datatype::LightingStrength specularColorReflectance{1.0};
    std::uint8_t specularColorReflectanceMode = graphics::datatype::kAuto;

    void* partFor(tlox::COSInterned className) override;
    static tlox::COSClass* getClassInstance();
};

}  // namespace graphics::primitive::world
