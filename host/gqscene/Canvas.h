// The canvas that draws a scene, graphics::primitive::canvas::Canvas (host class
// "vextal.graphics.primitive.canvas.Canvas", a world Group): the charts below it are drawn by its
// renderer. It answers one question of that renderer that drivers set: whether it honours face
// offsets, so that a face drawn over a face at the same depth shows (true on a new canvas). A
// renderer that does not shows brushed faces as markers.
#pragma once

#include "host/gqscene/Group.h"

namespace graphics::primitive::canvas {

class Canvas final : public world::Group {
  public:
    static constexpr const char* kClassName = "vextal.graphics.primitive.canvas.Canvas";

    Canvas() = default;
    using Group::Group;

    bool supportsFaceOffset() const { return supportsFaceOffset_; }
    void setSupportsFaceOffset(bool on) { supportsFaceOffset_ = on; }

    void* partFor(tlox::COSInterned className) override;
    // The class, in the package "vextal.graphics.primitive.canvas", registered on demand; null
    // while no package can be had.
    static tlox::COSClass* getClassInstance();

  private:
    bool supportsFaceOffset_ = true;
};

}  // namespace graphics::primitive::canvas
