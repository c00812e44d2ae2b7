// The message keys of `layoutBubbleCloud`: inputs it cannot read as radii, ratio or positions.
#pragma once

#include "chart/framework/MessageIdErrors.h"

namespace VEXTAL::bubbleCloud {
QVCHART_MESSAGE(InvalidRadii, "VEXTAL:bubbleCloud", 0);
QVCHART_MESSAGE(InvalidAspectRatio, "VEXTAL:bubbleCloud", 0);
// With the number of radii.
QVCHART_MESSAGE(InvalidStartPositions, "VEXTAL:bubbleCloud", 1);
}  // namespace VEXTAL::bubbleCloud
