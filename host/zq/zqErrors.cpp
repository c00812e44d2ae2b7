// The host array API's error side.
#include "host/zq/zqErrors.h"

#include <string>

#include "host/foundation/MessageCatalog.h"
#include "host/zq/Recorders.h"

namespace host {

namespace {
// Splits at the last colon, so "VEXTAL:zq:InvalidClassId" gives "VEXTAL:zq". Without a colon the
// component is empty.
std::string componentOf(const std::string& identifier) {
    const std::size_t colon = identifier.rfind(':');
    return colon == std::string::npos ? std::string() : identifier.substr(0, colon);
}
// The counterpart of `componentOf`: the same identifier gives "InvalidClassId". Without a colon
// the whole identifier becomes the key, so no text is lost.
std::string keyOf(const std::string& identifier) {
    const std::size_t colon = identifier.rfind(':');
    return colon == std::string::npos ? identifier : identifier.substr(colon + 1);
}
}  // namespace

Warning::Warning(const resource_core::BaseMsgID& message, std::string warningText,
                 const tlox::COSInterface* about)
    : BaseMsgID(message), text(std::move(warningText)), object(about) {}

// Takes the text from the message catalog and names no object.
Warning::Warning(const resource_core::BaseMsgID& message)
    : Warning(message, foundation::catalog::lookup(message), nullptr) {}

// The text is used as passed, without a catalog lookup. The base gets the argument count first,
// and the body then fills the slots 0 to count - 1.
Warning::Warning(const std::string& identifier, const std::vector<resource_core::MsgArg>& args,
                 std::string warningText, const tlox::COSInterface* about)
    : BaseMsgID(componentOf(identifier), keyOf(identifier), args.size()),
      text(std::move(warningText)),
      object(about) {
    for (std::size_t i = 0; i < args.size(); ++i) setArg(i, args[i]);
}

// The recorder is built on the first call, and later calls return the same one, so what is
// recorded accumulates across callers.
Recorder<Warning>& warnings() {
    static Recorder<Warning> r;
    return r;
}

Recorder<std::string>& legacyErrors() {
    static Recorder<std::string> r;
    return r;
}

}  // namespace host

namespace {

// Each identifier is component and key joined by a colon, the form that `componentOf` and `keyOf`
// split. The placeholders {0} and {1} number the message arguments, so a changed text must keep to
// the argument order of the functions that raise it.
const foundation::catalog::Entry kHostMessages[] = {
    {"VEXTAL:maxlhs", "Too many output arguments."},
    {"VEXTAL:maxrhs", "Too many input arguments."},
    {"VEXTAL:minrhs", "Not enough input arguments."},
    {"VEXTAL:pmaxsize", "Maximum variable size allowed by the program is exceeded."},
    {"VEXTAL:array:SizeLimitExceeded", "The requested array exceeds the maximum array size preference."},
    {"VEXTAL:zq:UnsupportedClass", "Arrays of class {0} cannot be read as {1}."},
    {"VEXTAL:zq:InvalidArrayShape", "The array cannot be read as {0}: it is null, complex or sparse, or of another class."},
    {"VEXTAL:zq:InvalidClassId", "Invalid class identifier {0}."},
    {"VEXTAL:zq:BuiltinError17", "Built-in error {0}."},
};
// Registers the table during static initialisation. It stays below the table, as objects in one
// file are initialised in order of definition.
const foundation::catalog::Registrar kRegisterHostMessages{kHostMessages};

}  // namespace

namespace zq {

// For messages without arguments; those with placeholders go through `ArgMsg` or `Numbered`.
[[noreturn]] void raise(const char* component, const char* key) {
    throw HostError(resource_core::BaseMsgID(component, key));
}

namespace {

class ArgMsg : public resource_core::BaseMsgID {
public:
    // The count of 2 is fixed, so callers pass both arguments even when the text shows one.
    ArgMsg(const char* key, resource_core::MsgArg a, resource_core::MsgArg b)
        : BaseMsgID("VEXTAL:zq", key, 2) {
        setArg(0, std::move(a));
        setArg(1, std::move(b));
    }
};

}  // namespace
}  // namespace zq

namespace matrix::detail {

// Records the failure and returns instead of throwing. The pointer form of `dynamic_cast` gives
// null for an exception without an identifier, and its `what()` text is recorded then.
void do_legacy_zq_error(const foundation::core::except::IUserException& e) {
    const auto* withId = dynamic_cast<const foundation::core::except::IMsgIDException*>(&e);
    host::legacyErrors().record(withId ? withId->identifier() : std::string(e.what()));
}

void error_maxlhs() { zq::raise("VEXTAL", "maxlhs"); }
void error_maxrhs() { zq::raise("VEXTAL", "maxrhs"); }
void error_minrhs() { zq::raise("VEXTAL", "minrhs"); }

// The class number fills {0} and the reader's type name {1}. The spelling of `name()` depends on
// the compiler, so nothing should compare against it.
void rejectClassId(const std::type_info& reader, zqClassID classId) {
    throw zq::HostError(zq::ArgMsg("UnsupportedClass", static_cast<double>(classId), std::string(reader.name())));
}

// The array is not read, so null is fine here. The text uses only {0}; 0.0 just fills the second
// slot of `ArgMsg`.
void rejectArrayShape(const zqArray*, const std::type_info& reader) {
    throw zq::HostError(zq::ArgMsg("InvalidArrayShape", std::string(reader.name()), 0.0));
}

// The text shows only the class number, {0}; the reader's name travels along as the second
// argument.
void rejectInvalidClassId(const std::type_info& reader, zqClassID classId) {
    throw zq::HostError(zq::ArgMsg("InvalidClassId", static_cast<double>(classId), std::string(reader.name())));
}

}  // namespace matrix::detail

void zqWarningMsgId(const resource_core::BaseMsgID& msg) { host::warnings().record(host::Warning(msg)); }

// Carries over the identifier, arguments and finished text of a caught failure, so it is recorded
// as a warning and not rethrown.
void zqWarningAbout(const tlox::COSInterface* object,
                    const foundation::core::except::IMsgIDException& failure) {
    host::warnings().record(
        host::Warning(failure.identifier(), failure.message().args(), failure.messageText(), object));
}

void zqWarningAbout(const tlox::COSInterface* object, const std::string& identifier,
                    const std::string& text) {
    host::warnings().record(host::Warning(identifier, {}, text, object));
}

// The number is part of the key and also the argument: 17 gives "VEXTAL:zq:BuiltinError17" with 17
// for {0}.
void zqErrMsg(int number) {
    resource_core::BaseMsgID msg("VEXTAL:zq", "BuiltinError" + std::to_string(number), 1);
    struct Numbered : resource_core::BaseMsgID {
        Numbered(const resource_core::BaseMsgID& m, int n) : BaseMsgID(m) { setArg(0, static_cast<double>(n)); }
    };
    throw zq::HostError(Numbered(msg, number));
}
