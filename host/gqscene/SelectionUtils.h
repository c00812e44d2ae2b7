// Whether a chart object shows its selection highlight in an update (gq::selectionUtils).
#pragma once

#include "host/tlox/COSInterfacePtr.h"

namespace gq::selectionUtils {

// True when `object` is selected with its selection highlight on (its Selectable part), the view
// shows selection highlights (`highlightsShown`) and the pass does not draw for export
// (`exporting`). An object without a Selectable part is never highlighted.
bool isHighlighted(const tlox::COSInterfacePtr& object, bool highlightsShown, bool exporting);

}  // namespace gq::selectionUtils
