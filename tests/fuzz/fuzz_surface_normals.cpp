// Fuzzes the surface normals: face normals from any three arrays, then vertex normals from
// them (or from a fuzzed array) and the same Z.
#include "host/gqscene/SurfaceNormals.h"
#include "host/guiobj/InvalidArrayException.h"
#include "tests/fuzz/FuzzedArrays.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::ByteStream in(data, size);
    const fuzzing::Arrays xyz = fuzzing::nextArrays(in, 3, 12);
    const matrix::unique_array other = fuzzing::nextArray(in, 12);
    try {
        matrix::unique_array faces(gq::surface_utils::createSurfaceFaceNormals(xyz.raw[0], xyz.raw[1], xyz.raw[2]));
        matrix::unique_array vertices(gq::surface_utils::createSurfaceVertexNormals(faces.get(), xyz.raw[2]));
    } catch (const gui_objects::InvalidArrayException&) {
    }
    try {
        matrix::unique_array vertices(gq::surface_utils::createSurfaceVertexNormals(other.get(), xyz.raw[2]));
    } catch (const gui_objects::InvalidArrayException&) {
    }
    return 0;
}
