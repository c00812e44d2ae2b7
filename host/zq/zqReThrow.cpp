// Raising a held failure as the host's error.
#include "host/zq/zqReThrow.h"

#include <stdexcept>

#include "host/zq/zqErrors.h"

void zqReThrowException(const qvboost::exception_ptr& held) {
    if (!held) throw std::logic_error("zqReThrowException: no failure is held");
    try {
        qvboost::rethrow_exception(held);
    } catch (const foundation::core::except::IUserException& e) {
        matrix::detail::do_legacy_zq_error(e);
        throw;
    }
    throw std::logic_error("zqReThrowException: the held failure did not throw");  // not reached
}
