// The one thrower of the contour errors.
#include "chart/builtins/ContourErrors.h"

namespace chart::contour_utils {

// Pairs each ContourError value with its message key and passes that key to throwLegacy. No case
// has a break, because throwLegacy must leave by throwing: if it returned, control would fall into
// the next case and raise the wrong error.
void throwContourError(ContourError error) {
    switch (error) {
        case ContourError::InvalidNumericMatrix:
            throwLegacy(VEXTAL::contour::InvalidNumericMatrix());
        case ContourError::SizeMismatch:
            throwLegacy(VEXTAL::contour::SizeMismatch());
        case ContourError::InvalidLevel:
            throwLegacy(VEXTAL::contour::InvalidLevel());
        case ContourError::ErrorProcessingContour:
            throwLegacy(VEXTAL::contour::ErrorProcessingContour());
        case ContourError::TooManyVertices:
            throwLegacy(VEXTAL::contour::TooManyVertices());
    }
    throwLegacy(VEXTAL::contour::ErrorProcessingContour());  // not reached: every enumerator is handled
}

}  // namespace chart::contour_utils
