// The axes' consumer of label hints.
#include "host/gqscene/HintConsumer.h"

namespace graphics::axis {

// Holds the three channel display names as one host structure; setting them replaces the whole
// structure, and readers get duplicates. Filling it here means names_ is set from the start.
HintConsumer::HintConsumer() {
    setChannelDisplayNames("", "", "");
}

zqArray* HintConsumer::getChannelDisplayNamesStruct() const {
    return zqDuplicateArray(names_.get());
}

void HintConsumer::setChannelDisplayNames(const char* x, const char* y, const char* z) {
    const char* fields[] = {"X", "Y", "Z"};
    matrix::unique_array names(zqCreateStructMatrix(1, 1, 3, fields));
    zqSetField(names.get(), 0, "X", zqCreateString(x));
    zqSetField(names.get(), 0, "Y", zqCreateString(y));
    zqSetField(names.get(), 0, "Z", zqCreateString(z));
    // The old structure is replaced only once the new one is filled.
    names_ = std::move(names);
}

}  // namespace graphics::axis
