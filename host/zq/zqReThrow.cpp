// Raising a held failure as the host's error.
#include "host/zq/zqReThrow.h"

#include <stdexcept>

void zqReThrowException(const qvboost::exception_ptr& held) {
    if (!held) throw std::logic_error("zqReThrowException: no failure is held");
    qvboost::rethrow_exception(held);
    throw std::logic_error("zqReThrowException: the held failure did not throw");  // not reached
}
