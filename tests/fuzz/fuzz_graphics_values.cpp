// Fuzzes the host graphics datatypes' conversions from host arrays, and back: every value made
// is copied, compared, written back as an array and freed.
#include <string>

#include "host/foundation/Exception.h"
#include "host/foundation/vrk/Detail.h"
#include "host/tlox/COSDataType.h"
#include "tests/fuzz/FuzzedArrays.h"
#include "tests/fuzz/HostRecords.h"

namespace {

// The first input byte picks a name here or, one past the end, "double scalar"; the following
// bytes make the array that goes through that type's conversion and its copy, compare and destroy
// calls. Each entry is appended to the "vextal.graphics.datatype." prefix and looked up in the
// repository, so a name without a registered type and a conversion from "any" traps as soon as it
// is picked.
const char* const kTypes[] = {
    "LineStyle",   "MarkerStyle",      "LineJoin",         "LineDetailReduction",  "HandleVisibility",
    "PickableParts", "CDataMapping",   "AlphaDataMapping", "MeshStyle",            "Lighting",
    "BackFaceLighting", "ColorType",   "DataBinding",      "Positive",             "LightingStrength",
    "MeshAlpha",   "RGBAColor",        "RGBAutoNoneColor", "MarkerColor",          "MeshColor",
    "IndexVector", "PositiveVectorData", "NumericMatrix",  "NumericOrLogicalMatrix", "SurfaceCData",
    "SurfaceXYData", "SurfaceVertexNormals", "UTF16String",
};
constexpr std::size_t kTypeCount = sizeof kTypes / sizeof kTypes[0];

tlox::COSInterned interned(const std::string& s) { return tlox::internal::makeInterned(s); }

}  // namespace

// Runs once before the first input. The context is static so that it stays current for every later
// run in the process.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static host::Context context;
    context.makeCurrent();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Declared first, so it is destroyed last, after `a` has freed the input array.
    const fuzzing::ForgetHostRecords forget;
    fuzzing::ByteStream in(data, size);
    // With 28 names the remainder runs from 0 to 28: a byte of 28 selects "double scalar", and 29
    // wraps to "LineStyle".
    const std::uint8_t pick = in.byte() % (kTypeCount + 1);
    const std::string name =
        pick == kTypeCount ? "double scalar" : std::string("vextal.graphics.datatype.") + kTypes[pick];
    tlox::COSDataType* type = tlox::COSTypeRepository::getType(interned(name));
    tlox::COSTypeConversion* arrays = tlox::COSTypeRepository::getConversion(interned("any"), interned(name));
    if (!type || !arrays) __builtin_trap();  // every one of these has both

    const matrix::unique_array a = fuzzing::nextArray(in);
    try {
        // An array the type refuses may throw here; only IMsgIDException is an accepted answer,
        // and any other exception ends the run.
        const tlox::COSValue value = arrays->from(tlox::COSValue::fromPointer(a.get()));
        const tlox::COSValue copy = type->copy(value);
        (void)type->isEqual(copy, value);  // unequal only for NaN data
        // `back` owns the array made from the copy, so it must be built before the copy is
        // destroyed.
        matrix::unique_array back(arrays->to(copy).as<zqArray>());
        type->destroy(copy);
        type->destroy(value);
    } catch (const foundation::core::except::IMsgIDException&) {
    }
    return 0;
}
