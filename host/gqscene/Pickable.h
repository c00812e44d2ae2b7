// The host mixin graphics::mixin::Pickable ("vextal.graphics.mixin.Pickable") of the world
// primitives that answer picks (LineStrip, Quadrilateral, Marker): its one setting says whether
// the primitive takes part in picking (its scene node's pickable flag); a pick of such a
// primitive is delivered as its "Hit" event. Each set is recorded with the mixin's operations.
#pragma once

#include "host/gqutils/HostMixin.h"

namespace graphics::mixin {

class Pickable final : public gqutils::HostMixin<Pickable> {
  public:
    static constexpr gqutils::HostMixinClass kClass{"vextal.graphics.mixin", "Pickable",
                                                   "vextal.graphics.mixin.Pickable"};
    using HostMixin::HostMixin;

    void setPickable(bool on);
    bool isPickable() const;

    // The Pickable part of a live host object, or null.
    static Pickable* of(const tlox::COSInterfacePtr& object);
};

}  // namespace graphics::mixin
