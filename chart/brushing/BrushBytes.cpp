// The brush bytes of a chart object.
#include "chart/brushing/BrushBytes.h"

#include <algorithm>
#include <cstddef>
#include <type_traits>

#include "chart/framework/HostArrayRoutines.h"
#include "host/gqscene/CanvasUtils.h"
#include "host/zq/zqMustBe.h"

namespace chart {
namespace {

// One class's conversion. Complex data are interleaved (real, imaginary): `Stride` 2 reads the
// real parts. The stride is a template argument so that each loop vectorises.
template <class T, std::size_t Stride>
void convert(const void* data, std::size_t count, std::uint8_t* out) {
    const T* in = static_cast<const T*>(data);
    for (std::size_t i = 0; i < count; ++i) {
        if constexpr (std::is_floating_point_v<T>)
            out[i] = lowByteOfTruncation(static_cast<double>(in[i * Stride]));
        else
            out[i] = static_cast<std::uint8_t>(in[i * Stride]);  // modulo 256, for signed types too
    }
}

using Conversion = void (*)(const void*, std::size_t, std::uint8_t*);

template <class T>
Conversion pick(bool complex) {
    return complex ? &convert<T, 2> : &convert<T, 1>;
}

// Null for a class without a conversion.
Conversion conversionFor(zqClassID id, bool complex) {
    switch (id) {
        case zqDOUBLE_CLASS: return pick<double>(complex);
        case zqSINGLE_CLASS: return pick<float>(complex);
        case zqINT8_CLASS: return pick<std::int8_t>(complex);
        case zqUINT8_CLASS: return pick<std::uint8_t>(complex);
        case zqINT16_CLASS: return pick<std::int16_t>(complex);
        case zqUINT16_CLASS: return pick<std::uint16_t>(complex);
        case zqINT32_CLASS: return pick<std::int32_t>(complex);
        case zqUINT32_CLASS: return pick<std::uint32_t>(complex);
        case zqINT64_CLASS: return pick<std::int64_t>(complex);
        case zqUINT64_CLASS: return pick<std::uint64_t>(complex);
        default: return nullptr;
    }
}

[[noreturn]] void throwBrushDataClassError() {
    gq::canvas_utils::throwPropertyException({"BrushData"}, gui_objects::InvalidArrayClassException());
}

}  // namespace

matrix::unique_array brushDataToUint8(const zqArray* brushData) {
    if (!brushData) throwBrushDataClassError();
    const Conversion conversion = conversionFor(arrayClassId(brushData), arrayIsComplex(brushData));
    if (!conversion) throwBrushDataClassError();
    const zqArray* full = zqMustBeFull(brushData);
    matrix::unique_array bytes(zqCreateNumericMatrix(arrayFirstDimension(full), zqGetN(full), zqUINT8_CLASS, zqREAL));
    // The input holds its element count; the output, made by the host's checked creator, holds
    // M*N. Both agree for every array the host makes.
    const std::size_t count = std::min(arrayElementCount(full), arrayElementCount(bytes.get()));
    if (count > 0) conversion(arrayData(full), count, static_cast<std::uint8_t*>(arrayData(bytes.get())));
    return bytes;
}

}  // namespace chart
