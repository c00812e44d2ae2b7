// Fuzzes the reading of text arguments with arrays of every class and shape.
#include "chart/framework/HostArrayRoutines.h"
#include "host/foundation/Exception.h"
#include "tests/fuzz/FuzzedArrays.h"
#include "tests/fuzz/HostRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzzing::ForgetHostRecords forget;
    fuzzing::ByteStream in(data, size);
    const bool strict = in.byte() & 1;
    matrix::unique_array a = fuzzing::nextArray(in);
    try {
        std::u16string_view text = chart::readTextArgument(a.get(), strict);
        volatile std::size_t sum = 0;
        for (char16_t c : text) sum = sum + c;  // every character must be readable
    } catch (const foundation::core::except::IMsgIDException&) {
    }
    return 0;
}
