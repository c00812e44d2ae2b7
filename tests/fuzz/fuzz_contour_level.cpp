// Fuzzes generatecontourlevelImpl with X, Y, Z and levels of every class, shape, NaN/Inf and size.
#include "tests/fuzz/ContourFuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzzing::fuzzContour(data, size, &generatecontourlevelImpl);
}
