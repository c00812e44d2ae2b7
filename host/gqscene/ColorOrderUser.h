// The host mixin graphics::mixin::ColorOrderUser ("vextal.graphics.mixin.ColorOrderUser"): an
// object whose automatic colour, line style and marker come from the axes' colour order during
// an update. Each apply is recorded with the property it serves; the driver's action stands in
// for the colour order and may set the property.
#pragma once

#include "host/gqutils/HostMixin.h"

namespace gq {
struct UpdateState;
}  // namespace gq

namespace graphics::mixin {

class ColorOrderUser final : public gqutils::HostMixin<ColorOrderUser> {
  public:
    static constexpr gqutils::HostMixinClass kClass{"vextal.graphics.mixin", "ColorOrderUser",
                                                   "vextal.graphics.mixin.ColorOrderUser"};
    using HostMixin::HostMixin;

    // `state` is the update pass's (the colour order it offers is the action's to use).
    void applyColor(gq::UpdateState* state, const char* property) { apply("applyColor", state, property); }
    void applyLineStyle(gq::UpdateState* state, const char* property) { apply("applyLineStyle", state, property); }
    void applyMarker(gq::UpdateState* state, const char* property) { apply("applyMarker", state, property); }

  private:
    void apply(const char* operation, gq::UpdateState*, const char* property) {
        operationRan(operation, property ? property : "");
    }
};

}  // namespace graphics::mixin
