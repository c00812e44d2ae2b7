// The host mixin graphics::mixin::GraphicsPickable ("vextal.graphics.mixin.GraphicsPickable"):
// which parts of an object can be picked (PickableParts), a superclass of every data primitive.
#pragma once

#include "host/gqdatatypes/GraphicsEnumerations.h"
#include "host/gqutils/HostMixin.h"

namespace graphics::mixin {

class GraphicsPickable final : public gqutils::HostMixin<GraphicsPickable> {
  public:
    static constexpr gqutils::HostMixinClass kClass{"vextal.graphics.mixin", "GraphicsPickable",
                                                   "vextal.graphics.mixin.GraphicsPickable"};
    using HostMixin::HostMixin;

    graphics::datatype::PickableParts getPickableParts() const { return parts_; }
    void setPickableParts(graphics::datatype::PickableParts parts) { parts_ = parts; }

    // The PickableParts of `object`'s GraphicsPickable part; the datatype's default when the
    // object has none (or is gone).
    static graphics::datatype::PickableParts pickablePartsOf(const tlox::COSInterfacePtr& object);

  private:
    graphics::datatype::PickableParts parts_ = defaultParts();
    static graphics::datatype::PickableParts defaultParts();
};

}  // namespace graphics::mixin
