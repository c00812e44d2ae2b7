// The host mixin Legendable.
#include "host/gqscene/Legendable.h"

namespace graphics::mixin {

// Answers legend names from the stored display name, reporting each call through operationRan
// first. The name is read after that report, so a change made by the driver's action is already in
// the answer.
zqArray* Legendable::getDisplayNameForDescriptiveLabel(const zqArray*) {
    operationRan("getDisplayNameForDescriptiveLabel", displayName_);
    return displayName_.empty() ? nullptr : zqCreateString(displayName_.c_str());
}

std::string Legendable::updateDisplayNameBasedOnLabelHintsHelper(const std::vector<std::string>& channels,
                                                                 const std::vector<std::string>& displayNames,
                                                                 const zqArray*) {
    std::string argument;
    // Channels X and Y with the single name a give "X=a;Y="; surplus names are ignored.
    for (std::size_t i = 0; i < channels.size(); ++i)
        argument += (i ? ";" : "") + channels[i] + "=" + (i < displayNames.size() ? displayNames[i] : "");
    operationRan("updateDisplayNameBasedOnLabelHintsHelper", argument);
    return displayName_;
}

}  // namespace graphics::mixin
