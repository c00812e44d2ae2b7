// Dirty flags that a property set hands to a scene node's post-set step.
#pragma once

#include <cstdint>

namespace gqutils {
enum class DirtyFlags : std::uint32_t { none = 0, update = 1, bounds = 2 };
}  // namespace gqutils
