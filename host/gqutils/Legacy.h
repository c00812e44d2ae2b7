// The host mixin graphics::internal::Legacy ("vextal.graphics.internal.Legacy"): it keeps the
// legacy type name that an object of a newer class answers to ("line", "surface").
#pragma once

#include <string>

#include "host/gqdatatypes/GraphicsDatatypes.h"
#include "host/gqutils/HostMixin.h"

namespace graphics::internal {

class Legacy final : public gqutils::HostMixin<Legacy> {
  public:
    static constexpr gqutils::HostMixinClass kClass{"vextal.graphics.internal", "Legacy",
                                                   "vextal.graphics.internal.Legacy"};
    using HostMixin::HostMixin;

    // Keeps `type` (null: none) as the legacy type; `client` says who sets it and is recorded
    // with the call's text.
    void setLegacyType(const char* type, graphics::datatype::ClientEnum client);
    const std::string& getLegacyType() const { return type_; }

  private:
    std::string type_;
};

}  // namespace graphics::internal
