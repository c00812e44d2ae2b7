// Fuzzes layoutBubbleCloud with radii, ratios and start positions of every class and shape,
// null and overflowing ones included.
#include <cmath>

#include "chart/builtins/BubbleCloud.h"
#include "host/zq/Gateway.h"
#include "tests/fuzz/FuzzedArrays.h"
#include "tests/fuzz/HostRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzzing::ForgetHostRecords forget;
    fuzzing::ByteStream in(data, size);
    const int nlhs = in.byte() % 3;
    const int nrhs = in.byte() % 5;
    const fuzzing::Arrays inputs = fuzzing::nextArrays(in, nrhs, 24);
    const std::vector<const zqArray*>& raw = inputs.raw;
    // Layouts of up to 1000 circles (most of them zero radii past the end of the input) run
    // in milliseconds; more would only slow the runs down.
    if (!raw.empty() && raw[0] && zqGetNumberOfElements(raw[0]) > 1000) return 0;
    try {
        auto outputs = host::callBuiltin(&layoutBubbleCloud, nlhs, raw);
        // One centre per radius.
        if (!outputs.empty() && outputs[0] && nrhs >= 1 &&
            zqGetNumberOfElements(outputs[0].get()) != 2 * zqGetNumberOfElements(raw[0]))
            __builtin_trap();
    } catch (const host::UserError&) {
    }
    return 0;
}
