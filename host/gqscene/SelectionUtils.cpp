// Whether a chart object shows its selection highlight in an update.
#include "host/gqscene/SelectionUtils.h"

#include "host/gqscene/SceneNode.h"
#include "host/gqutils/Selectable.h"

namespace gq::selectionUtils {

bool isHighlighted(const tlox::COSInterfacePtr& object, bool highlightsShown, bool exporting) {
    if (!highlightsShown || exporting) return false;
    tlox::COSClass* cls = graphics::mixin::Selectable::getClassInstance();
    const auto* selectable =
        cls ? static_cast<const graphics::mixin::Selectable*>(partOfLiveObject(object, cls->getName())) : nullptr;
    return selectable && selectable->isSelected() && selectable->getSelectionHighlight();
}

}  // namespace gq::selectionUtils
