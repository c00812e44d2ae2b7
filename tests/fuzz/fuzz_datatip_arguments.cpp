// Fuzzes the argument checks of the data-tip queries and the reading of object-valued property
// values with arrays of every class and shape: each check answers or raises its own identifier,
// and nothing reads outside the array it is given.
#include <string>

#include "chart/datatips/DataTipArgumentChecks.h"
#include "chart/framework/ObjectPropConversion.h"
#include "host/foundation/Exception.h"
#include "tests/fuzz/FuzzedArrays.h"
#include "tests/fuzz/HostRecords.h"
#include "tests/fuzz/LoadedLibrary.h"

namespace {

namespace dt = graphics::chart::interaction;

// Runs a check; only its own identifier may come back.
template <class Check>
void expectOnly(Check check, const zqArray* a, const char* key) {
    try {
        check(a);
    } catch (const foundation::core::except::IMsgIDException& e) {
        if (e.identifier() != std::string("VEXTAL:specgraph:chartMixin:DataAnnotatable:") + key) __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::initializeLibraryInOwnContext();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzzing::ForgetHostRecords forget;
    fuzzing::ByteStream in(data, size);
    const matrix::unique_array a = fuzzing::nextArray(in);
    expectOnly(dt::checkIndex, a.get(), "InvalidIndex");
    expectOnly(dt::checkPixelPosition, a.get(), "InvalidPixelPosition");
    expectOnly(dt::checkPositionPolygon, a.get(), "InvalidPositionPolygon");
    expectOnly(dt::checkDirection, a.get(), "InvalidDirection");
    // A property value designates an object or none; bad values raise a message-ID error.
    try {
        (void)chart::valueToObjectProp(a.get());
    } catch (const foundation::core::except::IMsgIDException&) {
    }
    return 0;
}
