// Differential fuzzing of the bubble layout: the indexed placement must place every circle where
// the plain rule does, bit for bit, for radii of every scale, any ratio and start positions.
#include "tests/fuzz/BubblePlacementInputs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::ByteStream in(data, size);
    // Up to 40 circles: enough for circles to be closed in and skipped, while the plain rule
    // (quartic in n) keeps a run near a millisecond.
    const fuzzing::BubbleLayoutInput layout = fuzzing::nextBubbleLayout(in, 40);
    if (fuzzing::firstDifferingCircle(layout) != layout.radii.size()) __builtin_trap();
    return 0;
}
