// The shared body of the contour fuzz targets: X, Y, Z and the levels from the fuzzer's bytes,
// the call through the host gateway, and checks on the structure that comes back.
#pragma once

#include <cstring>
#include <string>

#include "chart/builtins/ContourEntryPoints.h"
#include "host/zq/Gateway.h"
#include "tests/fuzz/FuzzedArrays.h"
#include "tests/fuzz/HostRecords.h"

namespace fuzzing {

// Every strip start lies within the vertex list, and the list closes with its vertex count + 1.
inline void checkStrips(const zqArray* result, const char* vertices, const char* starts) {
    const zqArray* v = zqGetField(result, 0, vertices);
    const zqArray* s = zqGetField(result, 0, starts);
    if ((v == nullptr) != (s == nullptr)) __builtin_trap();
    if (!v) return;
    const auto* first = static_cast<const std::uint32_t*>(zqGetData(s));
    const std::size_t n = zqGetNumberOfElements(s);
    const std::size_t count = zqGetN(v);  // one point per column: x, y, z
    if (n < 2 || first[0] != 1 || first[n - 1] != count + 1) __builtin_trap();
    for (std::size_t k = 1; k < n; ++k)
        if (first[k] <= first[k - 1]) __builtin_trap();
}

inline int fuzzContour(const std::uint8_t* data, std::size_t size, host::BuiltinFn fn) {
    const ForgetHostRecords forget;
    ByteStream in(data, size);
    const int nlhs = in.byte() % 3;
    const std::uint8_t shape = in.byte();
    const int nrhs = shape % 4 == 0 ? shape % 7 : (fn == &generatecontourlevelImpl ? 4 : 5);
    const Arrays inputs = nextArrays(in, nrhs, 10);
    try {
        auto outputs = host::callBuiltin(fn, nlhs, inputs.raw);
        const zqArray* result = outputs.empty() ? nullptr : outputs[0].get();
        if (result && zqIsStruct(result)) {
            checkStrips(result, "LineVertices", "LineStripData");
            checkStrips(result, "TriangleVertices", "TriangleStripData");
        }
    } catch (const host::UserError&) {
    }
    return 0;
}

}  // namespace fuzzing
