// The registrar's fixed order of class and datatype registrations.
#include "chart/chartutil/RegisterGeneratedTLOXClasses.h"

#include <array>

#include "chart/chartutil/ChartHelpers.h"

namespace chart {
namespace {

// In order: ChartHelpers; the 26 chart datatypes (ArrowAlignmentType first, TipOrientationType
// last); Chartable, Chartable2D, AnnotationData, DataAnnotatable, DataProperties, Line,
// LineBrushing, SurfaceBrushable, Data3D, Data2D, SurfaceBrushing. Each class gains its row here
// when it is built.
constexpr std::array<RegistrationFn, 1> kRegistrations{
    &graphics::chart::internal::registerChartHelpersClass,
};

}  // namespace

RegisterGeneratedTLOXClasses::RegisterGeneratedTLOXClasses() {
    for (RegistrationFn registerOne : kRegistrations) registerOne();
}

std::span<const RegistrationFn> RegisterGeneratedTLOXClasses::registrations() { return kRegistrations; }

}  // namespace chart
