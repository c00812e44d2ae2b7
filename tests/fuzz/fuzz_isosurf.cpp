// Fuzzes isosurf with inputs of every class, shape, NaN/Inf and size through the host gateway,
// null and overflowing ones included.
#include "chart/builtins/Isosurface.h"
#include "host/zq/Gateway.h"
#include "tests/fuzz/FuzzedArrays.h"
#include "tests/fuzz/HostRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzzing::ForgetHostRecords forget;
    fuzzing::ByteStream in(data, size);
    const int nlhs = in.byte() % 5;
    const std::uint8_t shape = in.byte();
    const int nrhs = shape % 4 == 0 ? shape % 7 : 5;  // mostly the five inputs it takes
    const fuzzing::Arrays inputs = fuzzing::nextArrays(in, nrhs, 9);
    try {
        auto outputs = host::callBuiltin(&isosurf, nlhs, inputs.raw);
        // The faces must name vertices that exist.
        if (outputs.size() >= 2 && outputs[0] && outputs[1] && zqIsDouble(outputs[1].get())) {
            const double vertices = static_cast<double>(zqGetN(outputs[0].get()));  // 3-by-n
            const double* f = zqGetPr(outputs[1].get());
            for (std::size_t k = 0; k < zqGetNumberOfElements(outputs[1].get()); ++k)
                if (!(f[k] >= 1 && f[k] <= vertices)) __builtin_trap();
        }
    } catch (const host::UserError&) {
    }
    return 0;
}
