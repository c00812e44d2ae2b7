// The DataChanged event of data-tip annotation, as far as the data mixins send it: the test
// for an object of the DataAnnotatable class and the raise of "DataChanged" on it.
#pragma once

#include "host/tlox/COSInterfacePtr.h"

namespace graphics::chart::interaction {

inline constexpr const char* kDataAnnotatableClass = "vextal.graphics.chart.interaction.DataAnnotatable";

// True when the class DataAnnotatable is registered and the object is of it (or of a class
// derived from it).
bool isDataAnnotatable(const tlox::COSInterfacePtr& object);
// Raises the host event "DataChanged" on a live object through the public client; does nothing
// for an object that is gone. Errors of the event delivery pass on.
void sendDataChangedEvent(const tlox::COSInterfacePtr& object);

}  // namespace graphics::chart::interaction
