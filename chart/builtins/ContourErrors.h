// The message keys of the contour built-ins ("VEXTAL:contour:*") and their one cold thrower.
#pragma once

#include "chart/framework/MessageIdErrors.h"

namespace VEXTAL::contour {
QVCHART_MESSAGE(InvalidNumericMatrix, "VEXTAL:contour", 0);
QVCHART_MESSAGE(SizeMismatch, "VEXTAL:contour", 0);
QVCHART_MESSAGE(InvalidLevel, "VEXTAL:contour", 0);
QVCHART_MESSAGE(ErrorProcessingContour, "VEXTAL:contour", 0);
// A strip index past the range of the uint32 strip data (the output would otherwise wrap).
QVCHART_MESSAGE(TooManyVertices, "VEXTAL:contour", 0);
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
