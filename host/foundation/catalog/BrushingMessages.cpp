// Catalog texts of the brushing overlays' messages.
#include "host/foundation/MessageCatalog.h"

namespace {

// Puts the brushing texts into the shared catalog during static initialisation. They hold no
// placeholders, so lookup returns them unchanged whatever arguments a message carries.
const foundation::catalog::Entry kEntries[] = {
    {"VEXTAL:gq:lineseriesNoMethod", "The brushing context menu could not be attached to the highlight."},
    {"VEXTAL:libqvchart:SurfaceBrushingImplBrushSize", "BrushData must have as many rows and columns as ZData."},
    {"VEXTAL:legacy_two_part:p64bitsize", "The data are too large: a size does not fit in 32 bits."},
};

const foundation::catalog::Registrar r{kEntries};

}  // namespace
