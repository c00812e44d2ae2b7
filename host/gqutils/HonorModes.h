// The honour-modes state of a graphics object (gqutils::GQHandle::shouldFanoutsHonorModes) and
// the guard that lends one object's state to another for a scope.
#pragma once

#include <optional>

#include "host/gqutils/GQHandle.h"

namespace gqutils {

// Not copyable: one guard restores one object once.
class ForceHonorModesScopeGuard {
  public:
    ForceHonorModesScopeGuard() = default;
    ForceHonorModesScopeGuard(const ForceHonorModesScopeGuard&) = delete;
    ForceHonorModesScopeGuard& operator=(const ForceHonorModesScopeGuard&) = delete;
    ~ForceHonorModesScopeGuard() { release(); }

    // `to` takes the honour-modes state of `from` until release (or the guard's end), when it
    // gets its own back. A second copyState releases the first.
    void copyState(const tlox::COSInterfacePtr& from, const tlox::COSInterfacePtr& to);
    void release();

  private:
    tlox::COSInterfacePtr target_;
    std::optional<bool> saved_;
};

}  // namespace gqutils
