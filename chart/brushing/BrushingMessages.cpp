// The messages of brushing and their throwers.
#include "chart/brushing/BrushingMessages.h"

#include <boost/numeric/conversion/cast.hpp>

namespace chart {

// The cast checks the range instead of truncating: 4294967295 passes, while 4294967296 raises the
// message error, so no caller gets a wrapped size.
std::uint32_t sizeTo32OrThrow(const std::uint64_t& size) {
    try {
        return boost::numeric_cast<std::uint32_t>(size);
    } catch (const boost::numeric::bad_numeric_cast&) {
        throwDirect(VEXTAL::legacy_two_part::p64bitsize());
    }
}

void throwBrushSizeError() {
    throwLegacy(VEXTAL::libqvchart::SurfaceBrushingImplBrushSize());
}

}  // namespace chart
