// Message texts of the contour built-ins ("VEXTAL:contour:*").
#include "host/foundation/MessageCatalog.h"

namespace {

// Registers the contour texts at static initialisation, covering bad input matrices, a bad level
// and failures while strips are built. They are fixed sentences, so a message's arguments would
// not show in them.
const foundation::catalog::Entry kEntries[] = {
    {"VEXTAL:contour:InvalidNumericMatrix",
     "X, Y and Z must be real numeric matrices with at least two rows and two columns."},
    {"VEXTAL:contour:SizeMismatch", "X, Y and Z must be matrices of the same size."},
    {"VEXTAL:contour:InvalidLevel", "The contour level must be a numeric scalar."},
    {"VEXTAL:contour:ErrorProcessingContour",
     "Error processing the contour: a line strip changed its orientation."},
    {"VEXTAL:contour:TooManyVertices", "The contour has too many vertices for 32-bit strip indices."},
};
static const foundation::catalog::Registrar r{kEntries};

}  // namespace
