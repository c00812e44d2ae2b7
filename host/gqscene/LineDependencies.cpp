// The dependencies that a line's update consumes.
#include "host/gqscene/LineDependencies.h"

namespace gq {

std::uint32_t getLineDependenciesConsumed(graphics::datatype::LineDetailReduction reduction, double limit,
                                          std::size_t count) {
    const bool reduces = reduction != graphics::datatype::LineDetailReduction::none && static_cast<double>(count) > limit;
    return dependency::kTransform | (reduces ? dependency::kViewport : 0u);
}

}  // namespace gq
