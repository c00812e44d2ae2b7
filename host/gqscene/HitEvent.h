// A pick of a world primitive, delivered as the primitive's "Hit" event (LineStrip,
// Quadrilateral, Marker): the event data name the primitive, the point hit and the mouse button.
// Drivers fire it as the user's click would.
#pragma once

#include <array>

#include "host/tlox/COSEventData.h"

namespace gq {

class HitEventData final : public tlox::COSEventData {
  public:
    HitEventData(tlox::COSInterfacePtr source, std::array<double, 3> point, int button)
        : source_(std::move(source)), point_(point), button_(button) {}

    tlox::COSInterned getEventName() const override;
    tlox::COSInterfacePtr getSource() const override { return source_; }
    tlox::COSEventData* clone() const override { return new HitEventData(source_, point_, button_); }
    // A new 1-by-1 structure: "Source" (the primitive as a 1-by-1 object array),
    // "IntersectionPoint" (1-by-3 double) and "Button" (double).
    zqArray* getUserData() override;

    const std::array<double, 3>& point() const { return point_; }
    int button() const { return button_; }

  private:
    tlox::COSInterfacePtr source_;
    std::array<double, 3> point_;
    int button_;
};

// Delivers a pick of `primitive` at `point` (world coordinates) to the listeners of its "Hit"
// event. A primitive whose class has no such event raises "VEXTAL:class:UndefinedEvent"; an empty
// or deleted one is left alone.
void firePick(const tlox::COSInterfacePtr& primitive, std::array<double, 3> point, int button = 1);

}  // namespace gq
