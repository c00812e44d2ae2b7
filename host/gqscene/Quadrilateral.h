// The world quadrilateral mesh, graphics::primitive::world::Quadrilateral (host class
// "vextal.graphics.primitive.world.Quadrilateral", a Geometry and a Pickable): quad strips of
// vertex pairs with strip data, else one quad per four vertex indices (per four vertices when it
// has none), as host/gqscene/VertexOrder.h reads them; coloured by its colour data in their
// binding; texture-mapped colours look up its texture. Its face offset (GL-style: factor times
// the quad's depth slope plus bias, pushing it away from the viewer) lets lines and highlights
// at the same depth show over it. A pick of the mesh is its "Hit" event.
#pragma once

#include "host/gqscene/Geometry.h"
#include "host/zq/matrix.h"

namespace graphics::primitive::world {

class Quadrilateral final : public Geometry {
  public:
    static constexpr const char* kClassName = "vextal.graphics.primitive.world.Quadrilateral";

    Quadrilateral() = default;
    using Geometry::Geometry;

    double getFaceOffsetFactor() const { return faceOffsetFactor; }
    void setFaceOffsetFactor(double v, ClientEnum client);
    double getFaceOffsetBias() const { return faceOffsetBias; }
    void setFaceOffsetBias(double v, ClientEnum client);
    // The texture: a 1-by-1 object array of a world Texture, or none.
    tlox::COSInterfacePtr getTexture() const;
    void setTexture(const zqArray* textureArray, ClientEnum client);

    double faceOffsetFactor = 0.0;
    std::uint8_t faceOffsetFactorMode = graphics::datatype::kAuto;
    double faceOffsetBias = 0.0;
    std::uint8_t faceOffsetBiasMode = graphics::datatype::kAuto;
    matrix::unique_array texture;

    void* partFor(tlox::COSInterned className) override;
    static tlox::COSClass* getClassInstance();
};

}  // namespace graphics::primitive::world
