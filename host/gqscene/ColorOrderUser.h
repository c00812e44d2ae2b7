// The host mixin graphics::mixin::ColorOrderUser ("vextal.graphics.mixin.ColorOrderUser"): an
// object whose automatic colour, line style and marker come from the axes' series orders during
// an update. The series with index s (1-based) takes entry (s - 1) mod k of an order of k
// entries: the colour order for its colour, the line-style order for its line style and marker.
// An apply sets the named property as the object's class does ("<P>_I"), and only while the
// property's mode "<P>Mode" is automatic, the update state offers an order and the object has a
// series index; otherwise the object keeps what it holds. Each apply is then recorded with the
// property it serves, and the driver's action may still change the property.
#pragma once

#include <cstdint>
#include <optional>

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

    // The object's place among the axes' series, 1-based; 0 (as made): none, no order applies.
    std::uint32_t getSeriesIndex() const { return seriesIndex_; }
    void setSeriesIndex(std::uint32_t index) { seriesIndex_ = index; }

    // `state` is the update pass's; null offers no order.
    void applyColor(const gq::UpdateState* state, const char* property);
    void applyLineStyle(const gq::UpdateState* state, const char* property);
    void applyMarker(const gq::UpdateState* state, const char* property);

  private:
    // The entry of an order of `size` entries that `property` takes now, or none.
    std::optional<std::size_t> entryFor(const char* property, std::size_t size) const;

    std::uint32_t seriesIndex_ = 0;
};

}  // namespace graphics::mixin
