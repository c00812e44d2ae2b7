// The message keys of `layoutBubbleCloud`: inputs it cannot read as radii, ratio or positions.
#pragma once

#include "chart/framework/MessageIdErrors.h"

namespace VEXTAL::bubbleCloud {
using MessageComponent = ::chart::MessageComponent<"VEXTAL:bubbleCloud">;
QVCHART_MESSAGE(InvalidRadii, 0);
QVCHART_MESSAGE(InvalidAspectRatio, 0);
// With the number of radii.
QVCHART_MESSAGE(InvalidStartPositions, 1);
}  // namespace VEXTAL::bubbleCloud
