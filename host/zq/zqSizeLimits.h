// The host's array size limits, which every creator of an array keeps to (the string-array
// container too): the maximum element count and the maximum array size preference.
#pragma once

#include <cstddef>
#include <span>

#include "host/zq/zqArray.h"

namespace zq {
// The element count of new dimensions, after the host's size checks that every creator makes:
// past the host's maximum element count (2^48 - 1; a product that would wrap around passes it
// too) the size error "VEXTAL:pmaxsize"; elements of `bytesPerElement` each that would pass the
// maximum array size preference, "VEXTAL:array:SizeLimitExceeded". A zero dimension makes the
// count 0, however large the others.
zqIndex checkedElementCount(std::span<const zqIndex> dims, std::size_t bytesPerElement);
}  // namespace zq

namespace host {
// The host's maximum array size preference, in bytes (0, the default: none).
void setMaximumArrayBytes(std::size_t bytes);
}  // namespace host
