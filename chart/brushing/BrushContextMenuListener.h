// The listener that a brushing overlay attaches to the "Hit" event of each highlight primitive:
// a pick asks the host language to show the brushing context menu for the overlay. The overlay
// owns its listeners, so a listener names it without holding it: an overlay whose last holder
// lets go is freed with its highlights and their listeners.
#pragma once

#include "host/tlox/COSInterfacePtr.h"
#include "host/tlox/COSListener.h"
#include "host/tlox/COSWeakInterfacePtr.h"

namespace chart {

class BrushContextMenuListenerOp final : public tlox::COSListenerOp {
  public:
    explicit BrushContextMenuListenerOp(const tlox::COSInterfacePtr& target) : target(target) {}

    // Calls "vextal.graphics.chart.primitive.brushingUtils.addBrushContextMenuCallback" with no
    // outputs and two inputs: the target as a 1-by-1 object array and a copy of the event data's
    // host value (an empty array for an event without data). An error of the host language
    // becomes the warning "VEXTAL:gq:lineseriesNoMethod"; any other error passes on. Both inputs
    // are destroyed on every path. Once the target has gone, nothing is called.
    void execute(tlox::COSInterface* source, tlox::COSEventData* data) override;

    // The object the host function receives: the overlay that made the listener. Named weakly on
    // purpose, not counted: the overlay owns its highlights and their listeners, so a counted
    // reference here would be a cycle that keeps the overlay (and all it holds) alive after its
    // last real holder has let go.
    const tlox::COSWeakInterfacePtr target;
};

}  // namespace chart
