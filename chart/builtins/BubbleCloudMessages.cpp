// The catalog texts of the bubble-cloud messages, added to the host's catalog when the library loads.
#include "chart/builtins/BubbleCloudMessages.h"

#include "host/foundation/MessageCatalog.h"

namespace {

const foundation::catalog::Entry kBubbleCloudMessages[] = {
    {"VEXTAL:bubbleCloud:InvalidRadii", "The radii must be a real double array."},
    {"VEXTAL:bubbleCloud:InvalidAspectRatio", "The aspect ratio must be a nonempty real double array."},
    {"VEXTAL:bubbleCloud:InvalidStartPositions",
     "The start positions must be a real 2-by-{0} double matrix."},
};
const foundation::catalog::Registrar kRegisterBubbleCloudMessages{kBubbleCloudMessages};

}  // namespace
