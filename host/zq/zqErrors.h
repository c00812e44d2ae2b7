// The host array API's error side: the legacy error path, warnings, argument-count errors and
// the rejections of typed reads. Everything they do is recorded for tests (host/zq/Recorders.h).
#pragma once

#include <typeinfo>

#include "host/foundation/Exception.h"
#include "host/zq/zqArray.h"

namespace matrix::detail {

// Records the exception as the host's pending legacy error and returns.
void do_legacy_zq_error(const foundation::core::except::IUserException& e);

// The host's argument-count errors ("VEXTAL:maxlhs", "VEXTAL:maxrhs", "VEXTAL:minrhs").
[[noreturn]] void error_maxlhs();
[[noreturn]] void error_maxrhs();
[[noreturn]] void error_minrhs();

// Refusals of a typed read: a class that has no conversion, an array of the wrong shape, an
// identifier that names no class ("VEXTAL:zq:UnsupportedClass", "VEXTAL:zq:InvalidArrayShape",
// "VEXTAL:zq:InvalidClassId").
[[noreturn]] void rejectClassId(const std::type_info& reader, zqClassID classId);
[[noreturn]] void rejectArrayShape(const zqArray* a, const std::type_info& reader);
[[noreturn]] void rejectInvalidClassId(const std::type_info& reader, zqClassID classId);

}  // namespace matrix::detail

// Issues a warning with a message identifier and returns.
void zqWarningMsgId(const resource_core::BaseMsgID& msg);

namespace tlox {
class COSInterface;
}
// Issues a failure as a warning about `object` (a scene node whose update failed, say) and
// returns: the failure's identifier, its arguments (none for a failure without a message) and
// its text.
void zqWarningAbout(const tlox::COSInterface* object,
                    const foundation::core::except::IMsgIDException& failure);
void zqWarningAbout(const tlox::COSInterface* object, const std::string& identifier, const std::string& text);

// Raises the host's built-in error `number` (17: "VEXTAL:zq:BuiltinError17").
[[noreturn]] void zqErrMsg(int number);

// The host's own errors: an exception over a bare message key.
namespace zq {
using HostError = foundation::core::except::Exception<resource_core::BaseMsgID>;
[[noreturn]] void raise(const char* component, const char* key);
}  // namespace zq
