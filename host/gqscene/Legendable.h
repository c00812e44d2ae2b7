// The host mixin graphics::mixin::Legendable ("vextal.graphics.mixin.Legendable"): an object that
// shows in a legend under its display name. It answers the descriptive label from that name and
// takes label hints; both calls are recorded, and the driver's action may change the name.
#pragma once

#include <string>
#include <vector>

#include "host/gqutils/HostMixin.h"
#include "host/zq/zqArray.h"

namespace graphics::mixin {

class Legendable final : public gqutils::HostMixin<Legendable> {
  public:
    static constexpr gqutils::HostMixinClass kClass{"vextal.graphics.mixin", "Legendable",
                                                   "vextal.graphics.mixin.Legendable"};
    using HostMixin::HostMixin;

    const std::string& getDisplayName() const { return displayName_; }
    void setDisplayName(std::string name) { displayName_ = std::move(name); }

    // The display name as a new char row the caller owns, or null when it is empty. `object` is
    // the object as a host array, as the host passes it.
    zqArray* getDisplayNameForDescriptiveLabel(const zqArray* object);
    // Takes the channels' display names and the axes' hint structure; answers the display name
    // after the hints (this host keeps the name as it is: the driver's action may change it).
    std::string updateDisplayNameBasedOnLabelHintsHelper(const std::vector<std::string>& channels,
                                                         const std::vector<std::string>& displayNames,
                                                         const zqArray* hints);

  private:
    std::string displayName_;
};

}  // namespace graphics::mixin
