// The Boost release the host's headers name `qvboost`, and how a host exception is kept in a
// `qvboost::exception_ptr` for later rethrow.
#pragma once

#include <boost/exception_ptr.hpp>
#include <boost/shared_ptr.hpp>

#include "host/foundation/Exception.h"

namespace qvboost {
using boost::exception_ptr;
using boost::rethrow_exception;
}  // namespace qvboost

namespace foundation::core::except {

// A holder of a heap copy of `e`; rethrowing it throws a copy of the same dynamic type.
inline qvboost::exception_ptr makeExceptionPtr(const IException& e) {
    return qvboost::exception_ptr(boost::shared_ptr<const boost::exception_detail::clone_base>(e.clone()));
}

}  // namespace foundation::core::except
