// The host foundation's bad-allocation error, thrown when the C run-time heap has nothing left.
#pragma once

#include <new>

namespace foundation::core::except {

class BadAlloc : public std::bad_alloc {
public:
    const char* what() const noexcept override;
};

// The object to throw (by copy) when an allocation fails.
const BadAlloc& bad_alloc();

}  // namespace foundation::core::except
