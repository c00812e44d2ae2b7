// Fuzzes the construction of objects of every registered class, and of a host-language subclass
// of each mixin, with name-value pairs from the class's own property table (now and then a name
// it lacks, or an odd count) and values of every class and shape, objects among them; then one
// set after construction, and a read of every property. Only errors with the system's own
// identifiers may come back. The classes are those registered when the run starts, so a
// class registered later is fuzzed without naming it here.
#include <string>
#include <vector>

#include "host/foundation/Exception.h"
#include "host/gqutils/GQHandle.h"
#include "host/interp/Interpreter.h"
#include "host/tlox/COSClient.h"
#include "host/tlox/ObjectManager.h"
#include "host/util/utUtil.h"
#include "tests/fuzz/FuzzedArrays.h"
#include "tests/fuzz/HostRecords.h"
#include "tests/fuzz/LoadedLibrary.h"
#include "tests/support/RegisteredClasses.h"

namespace {

struct FuzzedClass {
    tlox::COSClass* cls;
    std::vector<tlox::COSPropInfo*> properties;
};

const std::vector<FuzzedClass>& fuzzedClasses() {
    static const std::vector<FuzzedClass> classes = [] {
        fuzzing::initializeLibraryInOwnContext();
        std::vector<FuzzedClass> out;
        for (tlox::COSClass* cls : testing_support::classesToConstruct())
            out.push_back({cls, testing_support::propertyTable(cls)});
        return out;
    }();
    return classes;
}

void expectOwnIdentifier(const std::string& identifier) {
    if (identifier.rfind("VEXTAL:", 0) != 0) __builtin_trap();
}

// Runs `step`; an error must carry one of the system's identifiers: a message-ID error, or the
// host's simple exception with its fixed English text (the data-source classes raise those). An
// error of the host language passes on as it came (some properties are set through host-language
// functions, which the fuzzed host does not define).
template <class Step>
void allowingOwnErrors(Step&& step) {
    try {
        step();
    } catch (const foundation::core::except::IMsgIDException& e) {
        expectOwnIdentifier(e.identifier());
    } catch (const Vantorium::System::SimpleException& e) {
        expectOwnIdentifier(e.identifier());
    } catch (const Vantorium::QException::QExceptionEnvelope&) {
    }
}

tlox::COSInterfacePtr constructWithoutPairs(tlox::COSClass* cls) {
    tlox::COSInterfacePtr object;
    allowingOwnErrors([&] {
        const matrix::unique_array made(omConstructObjectWithClient(cls, 0, nullptr, COSGetPublicClient()));
        object = omGetArrayElement(made.get(), 0);
    });
    return object;
}

// A property name of the class (now and then a name it lacks, or no text at all).
matrix::unique_array nextName(fuzzing::ByteStream& in, const FuzzedClass& c) {
    const std::uint8_t choice = in.byte();
    if (choice % 16 == 15) return fuzzing::nextArray(in, 4);
    if (choice % 16 == 14 || c.properties.empty()) return matrix::unique_array(zqCreateString("NoSuchProperty"));
    return matrix::unique_array(zqCreateString(c.properties[choice % c.properties.size()]->getName().str().c_str()));
}

// A value of every class and shape, null and overflowing records included; now and then an
// array holding an object of one of the classes, or an empty object array.
matrix::unique_array nextValue(fuzzing::ByteStream& in) {
    const std::uint8_t choice = in.byte();
    if (choice % 8 != 7) return fuzzing::nextArray(in, 6);
    const FuzzedClass& of = fuzzedClasses()[in.byte() % fuzzedClasses().size()];
    const tlox::COSInterfacePtr object = choice & 0x80 ? constructWithoutPairs(of.cls) : tlox::COSInterfacePtr();
    return matrix::unique_array(object ? omCreateTLOXScalar(object) : omCreateTLOXEmpty(of.cls->getName()));
}

void readEveryProperty(const tlox::COSInterfacePtr& object, const FuzzedClass& c) {
    for (tlox::COSPropInfo* info : c.properties)
        allowingOwnErrors([&] {
            const tlox::COSValue value = object->getProperty(COSGetPublicClient(), info);
            info->releaseValue(object.get(), value);
        });
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzedClasses();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzzing::ForgetHostRecords forget;
    fuzzing::ByteStream in(data, size);
    const FuzzedClass& c = fuzzedClasses()[in.byte() % fuzzedClasses().size()];
    const std::uint8_t counts = in.byte();
    std::vector<matrix::unique_array> owned;
    for (int pair = 0; pair < counts % 4; ++pair) {
        owned.push_back(nextName(in, c));
        owned.push_back(nextValue(in));
    }
    if (counts & 0x80 && !owned.empty()) owned.pop_back();  // an odd count
    std::vector<zqArray*> args;
    for (const matrix::unique_array& a : owned) args.push_back(a.get());

    allowingOwnErrors([&] {
        const matrix::unique_array made(
            omConstructObjectWithClient(c.cls, static_cast<int>(args.size()), args.data(), COSGetPublicClient()));
        const tlox::COSInterfacePtr object = omGetArrayElement(made.get(), 0);
        readEveryProperty(object, c);
        const matrix::unique_array name = nextName(in, c), value = nextValue(in);
        zqArray* pair[2] = {name.get(), value.get()};
        allowingOwnErrors([&] { gqutils::GQHandle::setPVPairs(COSGetPublicClient(), object.get(), 2, pair); });
        readEveryProperty(object, c);
    });
    return 0;
}
