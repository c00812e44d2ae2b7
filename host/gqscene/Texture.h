// The world texture, graphics::primitive::world::Texture (host class
// "vextal.graphics.primitive.world.Texture", a SceneNode that is not drawn itself): the texels
// that a texture-mapped Quadrilateral looks its colours up in, uint8 columns (R, G, B, A) from
// texture coordinate 0 (the first) to 1 (the last). AlphaDataMapping says whether the fourth
// byte is the texel's alpha (scaled or direct) or is ignored (none: opaque texels).
#pragma once

#include "host/gqdatatypes/GraphicsArrays.h"
#include "host/gqscene/SceneNode.h"

namespace graphics::primitive::world {

class Texture final : public SceneNode {
  public:
    static constexpr const char* kClassName = "vextal.graphics.primitive.world.Texture";
    using ClientEnum = graphics::datatype::ClientEnum;

    Texture() = default;
    using SceneNode::SceneNode;

    const graphics::datatype::TextureColorData& getCData() const { return cdata; }
    void setCData(const graphics::datatype::TextureColorData& v, ClientEnum client);
    graphics::datatype::AutoManual getCDataMode() const { return cdataMode; }
    // Sets "CDataMode" as the class's own client: manual keeps the texels from being replaced
    // by the automatic ones of whoever made the texture.
    void setCDataMode(graphics::datatype::AutoManual mode);
    graphics::datatype::AlphaDataMapping getAlphaDataMapping() const { return alphaDataMapping; }
    void setAlphaDataMapping(graphics::datatype::AlphaDataMapping v, ClientEnum client);

    graphics::datatype::TextureColorData cdata;
    std::uint8_t cdataMode = graphics::datatype::kAuto;
    graphics::datatype::AlphaDataMapping alphaDataMapping = graphics::datatype::AlphaDataMapping::scaled;

    void* partFor(tlox::COSInterned className) override;
    static tlox::COSClass* getClassInstance();
};

}  // namespace graphics::primitive::world
