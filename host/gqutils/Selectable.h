// The host mixin graphics::mixin::Selectable ("vextal.graphics.mixin.Selectable"): an object that
// can be selected, with its lifecycle hooks and two states that drivers set as the user's
// selection would: selected (false at first) and whether a selected object shows its selection
// highlight (true at first).
#pragma once

#include "host/gqutils/HostMixin.h"

namespace graphics::mixin {

class Selectable final : public gqutils::HostMixin<Selectable> {
  public:
    static constexpr gqutils::HostMixinClass kClass{"vextal.graphics.mixin", "Selectable",
                                                   "vextal.graphics.mixin.Selectable"};
    using HostMixin::HostMixin;

    bool isSelected() const { return selected_; }
    void setSelected(bool on) { selected_ = on; }
    bool getSelectionHighlight() const { return highlight_; }
    void setSelectionHighlight(bool on) { highlight_ = on; }

  private:
    bool selected_ = false;
    bool highlight_ = true;
};

}  // namespace graphics::mixin
