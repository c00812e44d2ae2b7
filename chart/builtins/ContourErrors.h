// The message keys of the contour built-ins ("VEXTAL:contour:*") and their one cold thrower.
#pragma once

#include "chart/framework/MessageIdErrors.h"

namespace VEXTAL::contour {
using MessageComponent = ::chart::MessageComponent<"VEXTAL:contour">;
QVCHART_MESSAGE(InvalidNumericMatrix, 0);
QVCHART_MESSAGE(SizeMismatch, 0);
QVCHART_MESSAGE(InvalidLevel, 0);
QVCHART_MESSAGE(ErrorProcessingContour, 0);
// A strip index past the range of the uint32 strip data (the output would otherwise wrap).
QVCHART_MESSAGE(TooManyVertices, 0);
}  // namespace VEXTAL::contour

namespace chart::contour_utils {

enum class ContourError {
    InvalidNumericMatrix,
    SizeMismatch,
    InvalidLevel,
    ErrorProcessingContour,
    TooManyVertices
};

// Raises the error in the legacy form: the host's legacy error path, then a thrown copy.
[[noreturn, gnu::cold]] void throwContourError(ContourError error);

}  // namespace chart::contour_utils
