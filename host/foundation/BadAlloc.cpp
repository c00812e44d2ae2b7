// The host foundation's bad-allocation error.
#include "host/foundation/BadAlloc.h"

namespace foundation::core::except {

const char* BadAlloc::what() const noexcept {
    return "Out of memory.";
}

const BadAlloc& bad_alloc() {
    static const BadAlloc instance;
    return instance;
}

}  // namespace foundation::core::except
