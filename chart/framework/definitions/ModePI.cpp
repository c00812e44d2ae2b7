// The mode info of a definition row.
#include "chart/framework/definitions/ModePI.h"

#include "chart/framework/definitions/DefinitionWord.h"
#include "chart/framework/definitions/PropertyStorage.h"

namespace gqutils {

namespace word = definition_word;

bool Mode_PI::isResetAllowed() const {
    return !word::has(getAttributeWord(), word::kNoReset);
}
bool Mode_PI::isCopyAllowed() const {
    return !word::has(getAttributeWord(), word::kNoCopy);
}
// Bit 8 has to be set for the mode to show, whereas the public info shows unless bit 7 is set.
bool Mode_PI::isVisible() const {
    return word::has(getAttributeWord(), word::kModeVisible);
}

// The pointer leads into the object's own storage, so it must not outlive `instance`.
std::uint8_t* Mode_PI::modeByte(void* instance) const {
    return &record_.storage(instance)->mode;
}

}  // namespace gqutils
