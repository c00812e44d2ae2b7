// The world line strip, graphics::primitive::world::LineStrip (host class
// "vextal.graphics.primitive.world.LineStrip", a Geometry and a Pickable): polylines through its
// vertices, one per strip of its strip data (all vertices when it has none), in its line width,
// style and join; with vertex indices the strips walk through the indexed vertices. A pick of
// the strip is its "Hit" event.
#pragma once

#include "host/gqscene/Geometry.h"

namespace graphics::primitive::world {

class LineStrip final : public Geometry {
  public:
    static constexpr const char* kClassName = "vextal.graphics.primitive.world.LineStrip";

    LineStrip() = default;
    using Geometry::Geometry;

    const graphics::datatype::Positive& getLineWidth() const { return lineWidth; }
    void setLineWidth(const graphics::datatype::Positive& v, ClientEnum client);
    graphics::datatype::LineStyle getLineStyle() const { return lineStyle; }
    void setLineStyle(graphics::datatype::LineStyle v, ClientEnum client);
    graphics::datatype::LineJoin getLineJoin() const { return lineJoin; }
    void setLineJoin(graphics::datatype::LineJoin v, ClientEnum client);
    bool getAlignVertexCenters() const { return alignVertexCenters; }
    void setAlignVertexCenters(bool on, ClientEnum client);
    // Whether the parent hands the strip to the host's parallel peer creation (large strips).
    bool getUseParallelPeerCreationSystem() const { return parallelPeers; }
    void setUseParallelPeerCreationSystem(bool on) { parallelPeers = on; }

    graphics::datatype::Positive lineWidth{0.5};
    std::uint8_t lineWidthMode = graphics::datatype::kAuto;
    graphics::datatype::LineStyle lineStyle = graphics::datatype::LineStyle::solid;
    graphics::datatype::LineJoin lineJoin = graphics::datatype::LineJoin::round;
    std::uint8_t lineJoinMode = graphics::datatype::kAuto;
    bool alignVertexCenters = false;
    std::uint8_t alignVertexCentersMode = graphics::datatype::kAuto;
    bool parallelPeers = false;

    void* partFor(tlox::COSInterned className) override;
    static tlox::COSClass* getClassInstance();
};

}  // namespace graphics::primitive::world
