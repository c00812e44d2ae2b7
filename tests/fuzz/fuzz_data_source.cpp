// Fuzzes a data source with arrays of every class and shape: as data and names of setData, and
// as the subscript of getData, getDataSize and subscriptToIndex. Only the sources' own errors may
// come back, and every value read must lie inside the source.
#include "chart/data/AbstractDataSource.h"
#include "host/foundation/Exception.h"
#include "host/interp/Interpreter.h"
#include "host/tlox/COSClient.h"
#include "host/tlox/ObjectManager.h"
#include "host/util/utUtil.h"
#include "tests/fuzz/FuzzedArrays.h"
#include "tests/fuzz/HostRecords.h"
#include "tests/fuzz/LoadedLibrary.h"

namespace {

tlox::COSClass* sourceClass() {
    static const bool ready = [] {
        fuzzing::initializeLibraryInOwnContext();
        host::defineHostFunction("size", [](int, zqArray* plhs[], int, zqArray* const[]) {
            plhs[0] = zqCreateDoubleMatrix(1, 2, zqREAL);
        });
        return true;
    }();
    (void)ready;
    return tlox::findClassByName(tlox::internal::makeInterned("vextal.graphics.data.AbstractDataSource"));
}

// Calls a method of the source with the inputs after the object; the output is freed.
void call(zqArray* object, const char* method, std::vector<zqArray*> inputs) {
    inputs.insert(inputs.begin(), object);
    zqArray* out[1] = {nullptr};
    int nlhs = 1;
    omCallMethod(sourceClass(), tlox::internal::makeInterned(method), COSGetPublicClient(), nlhs, out,
                 static_cast<int>(inputs.size()), inputs.data(), false);
    const matrix::unique_array result(out[0]);
    if (result && zqIsCell(result.get()))  // every element read must be a whole array
        for (std::size_t k = 0; k < zqGetNumberOfElements(result.get()); ++k)
            (void)zqGetNumberOfElements(zqGetCell(result.get(), k));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzzing::ForgetHostRecords forget;
    fuzzing::ByteStream in(data, size);
    tlox::COSClass* cls = sourceClass();
    matrix::unique_array object(omConstructObjectWithClient(cls, 0, nullptr, COSGetPublicClient()));
    const std::uint8_t step = in.byte();
    matrix::unique_array first = fuzzing::nextArray(in, 4);
    matrix::unique_array second = fuzzing::nextArray(in, 4);
    try {
        if (step & 1) {
            std::vector<zqArray*> inputs{first.get()};
            if (step & 2) inputs.push_back(second.get());
            if (first) call(object.get(), "setData", inputs);
        } else {
            matrix::unique_array values(zqCreateCellMatrix(1, 3));
            for (zqIndex k = 0; k < 3; ++k)
                zqSetCell(values.get(), k, zqCreateDoubleScalar(static_cast<double>(k)));
            call(object.get(), "setData", {values.get()});
        }
        if (first) {
            const char* readers[] = {"getData", "getDataSize", "getVarNames", "subscriptToIndex"};
            std::vector<zqArray*> inputs{first.get()};
            if (step & 4 && second) inputs.push_back(second.get());
            call(object.get(), readers[(step >> 3) % 4], inputs);
        }
    } catch (const foundation::core::except::IMsgIDException&) {
    } catch (const Vantorium::System::SimpleException&) {
    }
    return 0;
}
