// The host mixin graphics::mixin::Selectable ("vextal.graphics.mixin.Selectable"): an object that
// can be selected; it has its lifecycle hooks only.
#pragma once

#include "host/gqutils/HostMixin.h"

namespace graphics::mixin {

class Selectable final : public gqutils::HostMixin<Selectable> {
  public:
    static constexpr gqutils::HostMixinClass kClass{"vextal.graphics.mixin", "Selectable",
                                                   "vextal.graphics.mixin.Selectable"};
    using HostMixin::HostMixin;
};

}  // namespace graphics::mixin
