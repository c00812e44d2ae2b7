// The host array API's requirements.
#include "host/zq/zqMustBe.h"

#include <string>

#include "host/foundation/MessageCatalog.h"
#include "host/zq/zqErrors.h"

namespace {

// Each identifier must equal the component and key raised below, joined by a colon. MustBeClass
// fills {0} and {1} through setArg(0) and setArg(1).
const foundation::catalog::Entry kEntries[] = {
    {"VEXTAL:zq:MustBeClass", "Value of class {0} must be of class {1}."},
    {"VEXTAL:zq:MustBeFull", "Value must be a full array, not a sparse one."},
};
const foundation::catalog::Registrar kRegister{kEntries};

class MustBeClass : public resource_core::BaseMsgID {
  public:
    MustBeClass(std::string given, std::string required) : BaseMsgID("VEXTAL:zq", "MustBeClass", 2) {
        setArg(0, std::move(given));
        setArg(1, std::move(required));
    }
};

// The name of a class identifier, as zqGetClassName gives it for arrays of that class.
std::string classNameOf(zqClassID classId) {
    static const char* const kNames[] = {"unknown", "cell",   "struct", "logical", "char",           "void",
                                         "double",  "single", "int8",   "uint8",   "int16",          "uint16",
                                         "int32",   "uint32", "int64",  "uint64",  "function_handle"};
    const auto i = static_cast<std::size_t>(classId);
    // The identifier's numeric value is the index, so the order of kNames must follow zqClassID. A
    // value past the table, or a negative one, which becomes a huge size_t, gives "unknown".
    return i < std::size(kNames) ? kNames[i] : "unknown";
}

}  // namespace

const zqArray* zqMustBe(const zqArray* a, zqClassID classId) {
    // The null test comes first, so a null array never reaches zqGetClassID; it is refused below
    // under the class name "none".
    if (a && zqGetClassID(a) == classId) return a;
    throw zq::HostError(MustBeClass(a ? zqGetClassName(a) : "none", classNameOf(classId)));
}

const zqArray* zqMustBeFull(const zqArray* a) {
    if (a && !zqIsSparse(a)) return a;
    zq::raise("VEXTAL:zq", "MustBeFull");
}
