// The host mixins of objects that can be placed in axes: graphics::mixin::AxesParentable and its
// polar, geographic and map forms (package "vextal.graphics.mixin"); lifecycle hooks only.
#pragma once

#include "host/gqutils/HostMixin.h"

namespace graphics::mixin {

// Declares four mixin classes, one for each kind of axes, that differ only in their names. Each
// passes itself to gqutils::HostMixin as the template argument, describes its host class in a
// static kClass and inherits the base's constructors. They add no data or methods of their own.
class AxesParentable final : public gqutils::HostMixin<AxesParentable> {
  public:
    // The third text is the first two joined by a dot, so a renamed class or package must change
    // in both places.
    static constexpr gqutils::HostMixinClass kClass{"vextal.graphics.mixin", "AxesParentable",
                                                   "vextal.graphics.mixin.AxesParentable"};
    using HostMixin::HostMixin;
};

// This form does not derive from AxesParentable, so an object that fits both kinds of axes needs
// both mixins.
class PolarAxesParentable final : public gqutils::HostMixin<PolarAxesParentable> {
  public:
    static constexpr gqutils::HostMixinClass kClass{"vextal.graphics.mixin", "PolarAxesParentable",
                                                   "vextal.graphics.mixin.PolarAxesParentable"};
    using HostMixin::HostMixin;
};

class GeographicAxesParentable final : public gqutils::HostMixin<GeographicAxesParentable> {
  public:
    static constexpr gqutils::HostMixinClass kClass{"vextal.graphics.mixin", "GeographicAxesParentable",
                                                   "vextal.graphics.mixin.GeographicAxesParentable"};
    using HostMixin::HostMixin;
};

class MapAxesParentable final : public gqutils::HostMixin<MapAxesParentable> {
  public:
    static constexpr gqutils::HostMixinClass kClass{"vextal.graphics.mixin", "MapAxesParentable",
                                                   "vextal.graphics.mixin.MapAxesParentable"};
    using HostMixin::HostMixin;
};

}  // namespace graphics::mixin
