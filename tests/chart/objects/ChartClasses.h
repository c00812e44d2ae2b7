// The Line and the surface with both brushing overlays, registered in the current context with
// what they stand on.
#pragma once

#include "chart/mixins/SurfaceBrushable/SurfaceBrushable.h"
#include "chart/objects/LineBrushing/LineBrushing.h"
#include "chart/objects/SurfaceBrushing/SurfaceBrushing.h"
#include "tests/chart/objects/Line/LineFixture.h"

namespace testing_support {

inline void registerChartClasses() {
    registerLineClasses();
    graphics::chart::mixin::registerSurfaceBrushableClass();
    graphics::chart::interaction::registerLineBrushingClass();
    graphics::chart::interaction::registerSurfaceBrushingClass();
}

}  // namespace testing_support
