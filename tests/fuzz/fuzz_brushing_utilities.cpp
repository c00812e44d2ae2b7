// Fuzzes the brushing utilities on arrays of every class and shape (NaN, infinities, extremes,
// forged dimensions): brush bytes are one per element and agree with the truncation rule, brush
// colours read a style map only when it is one, and the surface grid mask always has m*n bits
// or none. Nothing may read outside an array or a mask.
#include <cstdint>

#include "chart/brushing/BrushBytes.h"
#include "chart/brushing/BrushColors.h"
#include "chart/brushing/SurfaceGridMask.h"
#include "host/foundation/vrk/Detail.h"
#include "tests/fuzz/FuzzedArrays.h"
#include "tests/fuzz/HostRecords.h"

namespace {

void check(bool condition) {
    if (!condition) __builtin_trap();
}

// The bytes of a numeric array, or null when it raises.
matrix::unique_array bytesOrNull(const zqArray* a) {
    try {
        return chart::brushDataToUint8(a);
    } catch (const foundation::core::except::IMsgIDException&) {
        return nullptr;
    }
}

void brushBytesAndColours(fuzzing::ByteStream& in) {
    const matrix::unique_array data = fuzzing::nextArray(in, 12);
    const matrix::unique_array bytes = bytesOrNull(data.get());
    if (bytes) {
        check(zqGetClassID(bytes.get()) == zqUINT8_CLASS && !zqIsComplex(bytes.get()));
        check(zqGetM(bytes.get()) == zqGetM(data.get()));
        if (zqGetClassID(data.get()) == zqDOUBLE_CLASS && !zqIsComplex(data.get()) &&
            zqGetNumberOfElements(bytes.get()) == zqGetNumberOfElements(data.get())) {
            const auto* b = static_cast<const std::uint8_t*>(zqGetData(bytes.get()));
            for (std::size_t k = 0; k < zqGetNumberOfElements(data.get()); ++k)
                check(b[k] == chart::lowByteOfTruncation(zqGetPr(data.get())[k]));
        }
    }
    const matrix::unique_array map = fuzzing::nextArray(in, 6);
    std::uint8_t rgb[3];
    chart::getBrushColor(static_cast<std::size_t>(in.bits()), map.get(), rgb);
    if (!chart::isBrushStyleMap(map.get())) check(rgb[0] == 255 && rgb[1] == 0 && rgb[2] == 0);
    if (bytes) {
        const std::size_t count = zqGetNumberOfElements(bytes.get());
        const auto* b = static_cast<const std::uint8_t*>(zqGetData(bytes.get()));
        chart::getBrushColor(b, count, map.get(), rgb);
        const std::size_t m = zqGetM(bytes.get());
        if (m > 0) chart::getBrushColor(b, count / m, in.byte() % m, m, map.get(), rgb);
    }
}

void gridMask(fuzzing::ByteStream& in) {
    const fuzzing::Arrays xyz = fuzzing::nextArrays(in, 3, 10);
    const chart::SurfaceGridMask g = chart::makeSurfaceGridMask(xyz.raw[0], xyz.raw[1], xyz.raw[2]);
    const std::size_t bits = g.nanHandler.getVertexMask().size();
    check(bits == 0 || bits == g.rows * g.cols);
    if (bits > 0) check(xyz.raw[2] && zqGetNumberOfElements(xyz.raw[2]) == bits);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static host::Context context;
    context.makeCurrent();
    const fuzzing::ForgetHostRecords forget;
    fuzzing::ByteStream in(data, size);
    brushBytesAndColours(in);
    gridMask(in);
    return 0;
}
