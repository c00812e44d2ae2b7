// Raising a failure that a validation kept in an exception holder, as the host's error.
#pragma once

#include "host/foundation/ExceptionPtr.h"

// Throws the held exception (a copy of its own dynamic type) and never returns; a user error
// passes the host's legacy error path first. An empty holder is a caller's mistake and raises
// std::logic_error.
[[noreturn]] void zqReThrowException(const qvboost::exception_ptr& held);
