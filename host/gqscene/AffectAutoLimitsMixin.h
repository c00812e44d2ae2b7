// The host mixin graphics::mixin::AffectAutoLimitsMixin ("vextal.graphics.mixin.AffectAutoLimitsMixin"):
// an object whose data take part in the axes' automatic limits; lifecycle hooks only.
#pragma once

#include "host/gqutils/HostMixin.h"

namespace graphics::mixin {

class AffectAutoLimitsMixin final : public gqutils::HostMixin<AffectAutoLimitsMixin> {
  public:
    static constexpr gqutils::HostMixinClass kClass{"vextal.graphics.mixin", "AffectAutoLimitsMixin",
                                                   "vextal.graphics.mixin.AffectAutoLimitsMixin"};
    using HostMixin::HostMixin;
};

}  // namespace graphics::mixin
