// The messages of brushing: the context-menu warning, the surface overlay's size error, the
// 32-bit size error of strip and index data, and their throwers.
#pragma once

#include <cstdint>

#include "chart/framework/MessageIdErrors.h"

namespace component_VEXTAL::catalog_gq {

// The warning "VEXTAL:gq:lineseriesNoMethod": the host function that attaches the brushing
// context menu failed.
class lineseriesNoMethodMessage : public resource_core::BaseMsgID {
public:
    lineseriesNoMethodMessage() : BaseMsgID("VEXTAL:gq", "lineseriesNoMethod", 0) {}
};

}  // namespace component_VEXTAL::catalog_gq

namespace VEXTAL::libqvchart {
using MessageComponent = ::chart::MessageComponent<"VEXTAL:libqvchart">;
QVCHART_MESSAGE(SurfaceBrushingImplBrushSize, 0);
}  // namespace VEXTAL::libqvchart

namespace VEXTAL::legacy_two_part {
using MessageComponent = ::chart::MessageComponent<"VEXTAL:legacy_two_part">;
QVCHART_MESSAGE(p64bitsize, 0);
}  // namespace VEXTAL::legacy_two_part

namespace chart {

// `size` as a 32-bit value; above 2^32 - 1 "VEXTAL:legacy_two_part:p64bitsize" (thrown at once).
std::uint32_t sizeTo32OrThrow(const std::uint64_t& size);

// "VEXTAL:libqvchart:SurfaceBrushingImplBrushSize": BrushData and ZData differ in size. Goes
// through the host's legacy error path, then is thrown.
[[noreturn]] void throwBrushSizeError();

}  // namespace chart
