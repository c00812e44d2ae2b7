// The dependencies that a line's update consumes (gq): bits of the update traversal's state that,
// when they change, make the line redraw.
#pragma once

#include <cstddef>
#include <cstdint>

#include "host/gqdatatypes/GraphicsEnumerations.h"

namespace gq::dependency {
inline constexpr std::uint32_t kTransform = 0x1;  // the data space's transform and scales
inline constexpr std::uint32_t kViewport = 0x2;   // the viewport's size in pixels
}  // namespace gq::dependency

namespace gq {

// A line always depends on the transform; on the viewport too when its reduction keeps an
// envelope per pixel column, that is when the reduction is on and the `count` points exceed the
// limit.
std::uint32_t getLineDependenciesConsumed(graphics::datatype::LineDetailReduction reduction, double limit,
                                          std::size_t count);

}  // namespace gq
