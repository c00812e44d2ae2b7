// Data values for tests: double matrices made from a list of values, and a short text that
// describes what a value holds ("none", or "MxN class:values") or what a call answered.
#pragma once

#include <string>
#include <vector>

#include "host/gqdatatypes/GraphicsDatatypes.h"

namespace testing_support {

using graphics::datatype::AnyData;
using graphics::datatype::VectorData;

// A real double matrix with the given values in storage order.
inline AnyData doubles(std::size_t m, std::size_t n, std::vector<double> values) {
    matrix::unique_array a(zqCreateDoubleMatrix(m, n, zqREAL));
    for (std::size_t k = 0; k < values.size(); ++k) zqGetPr(a.get())[k] = values[k];
    return AnyData(a.get());
}

// "none" for no array, else "MxN class:v1,v2,..." (doubles only list values).
inline std::string describe(const zqArray* a) {
    if (!a) return "none";
    std::string out = std::to_string(zqGetM(a)) + "x" + std::to_string(zqGetN(a)) + " " + zqGetClassName(a);
    if (zqIsDouble(a)) {
        out += ":";
        for (std::size_t k = 0; k < zqGetNumberOfElements(a); ++k) {
            if (k) out += ',';
            out += std::to_string(static_cast<int>(zqGetPr(a)[k]));
        }
    }
    return out;
}
inline std::string describe(const graphics::datatype::ArrayBase& v) {
    return describe(v.getPtr());
}

// The scalars of the outputs a host call answered, "_" for an empty slot: "1 _ _".
inline std::string describeOutputs(const std::vector<matrix::unique_array>& outputs) {
    std::string out;
    for (const matrix::unique_array& a : outputs)
        out += (out.empty() ? "" : " ") + (a ? std::to_string(static_cast<int>(zqGetScalar(a.get()))) : "_");
    return out;
}

}  // namespace testing_support
