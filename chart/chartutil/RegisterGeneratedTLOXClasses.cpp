// The registrar's fixed order of class and datatype registrations.
#include "chart/chartutil/RegisterGeneratedTLOXClasses.h"

#include <array>

#include "chart/chartutil/ChartHelpers.h"
#include "chart/datatypes/ChartDatatypeRegistration.h"
#include "chart/mixins/ChartableMixin.h"
#include "chart/mixins/ChartableMixin2D.h"
#include "chart/mixins/DataAnnotatable/DataAnnotatable.h"
#include "chart/mixins/DataProperties/DataProperties.h"
#include "chart/mixins/SurfaceBrushable/SurfaceBrushable.h"
#include "chart/objects/AnnotationData.h"
#include "chart/objects/DataPrimitives/Data2D.h"
#include "chart/objects/DataPrimitives/Data3D.h"
#include "chart/objects/Line/Line.h"
#include "chart/objects/LineBrushing/LineBrushing.h"
#include "chart/objects/SurfaceBrushing/SurfaceBrushing.h"

namespace chart {
namespace {

// In order: ChartHelpers; the 26 chart datatypes (ArrowAlignmentType first, TipOrientationType
// last); Chartable, Chartable2D, AnnotationData, DataAnnotatable, DataProperties, Line,
// LineBrushing, SurfaceBrushable, Data3D, Data2D, SurfaceBrushing. Each class gains its row here
// when it is built.
using chart::datatypes::registerTypeConversions;
// Holds a compile-time table of 38 plain function pointers and, when a registrar object is
// constructed, calls each one from first to last. The functions take no arguments and return
// nothing, so no result comes back here and the order of the rows is all that this code decides.
// The same table is handed out as a read-only view, which lets a caller inspect the very order the
// constructor follows. A new class or datatype needs a row, and its place in the table is its
// place in the run.
constexpr auto kRegistrations = std::to_array<RegistrationFn>({
    &graphics::chart::internal::registerChartHelpersClass,
    // The 26 chart datatypes.
    &registerTypeConversions<specgraph::ArrowAlignmentType>,
    &registerTypeConversions<scribe::ArrowHeadType>,
    &registerTypeConversions<specgraph::BarLabelLocationType>,
    &registerTypeConversions<specgraph::BarLayoutType>,
    &registerTypeConversions<chart::BaseLineOrientation>,
    &registerTypeConversions<specgraph::BubbleLegendStyleType>,
    &registerTypeConversions<specgraph::BubbleLegendSizeOrderType>,
    &registerTypeConversions<scribe::ColorbarAxisLocationType>,
    &registerTypeConversions<scribe::ColorbarOrientationType>,
    &registerTypeConversions<scribe::ColorbarRulerLocationType>,
    &registerTypeConversions<scribe::ColorbarTickLength>,
    &registerTypeConversions<specgraph::HeatmapColorMethodType>,
    &registerTypeConversions<specgraph::HeatmapColorScalingType>,
    &registerTypeConversions<specgraph::InterceptAxisType>,
    &registerTypeConversions<specgraph::JitterMethodType>,
    &registerTypeConversions<specgraph::LabelHorizontalAlignmentType>,
    &registerTypeConversions<specgraph::LabelVerticalAlignmentType>,
    &registerTypeConversions<specgraph::LabelOrientationType>,
    &registerTypeConversions<scribe::LegendOrientationType>,
    &registerTypeConversions<specgraph::OverlayType>,
    &registerTypeConversions<scribe::ScribeLayoutType>,
    &registerTypeConversions<scribe::ScribeMoveModeType>,
    &registerTypeConversions<scribe::ScribePosition>,
    &registerTypeConversions<scribe::TipDirectionType>,
    &registerTypeConversions<scribe::TipInterpolationFactorType>,
    &registerTypeConversions<scribe::TipOrientationType>,
    // The data mixins.
    &graphics::mixin::registerChartableClass,
    &graphics::mixin::registerChartable2DClass,
    // Data-tip annotation: the event data before the mixin that sends it.
    &graphics::chart::eventdata::registerAnnotationDataClass,
    &graphics::chart::interaction::registerDataAnnotatableClass,
    &graphics::mixin::registerDataPropertiesClass,
    &graphics::chart::primitive::registerLineClass,
    &graphics::chart::interaction::registerLineBrushingClass,
    &graphics::chart::mixin::registerSurfaceBrushableClass,
    // The data primitives, Data3D first.
    &graphics::chart::primitive::registerData3DClass,
    &graphics::chart::primitive::registerData2DClass,
    // The surface's brushing overlay, last.
    &graphics::chart::interaction::registerSurfaceBrushingClass,
});

}  // namespace

// Keeps no record of an earlier run, so constructing a second registrar calls all 38 functions
// again.
RegisterGeneratedTLOXClasses::RegisterGeneratedTLOXClasses() {
    // An exception from one function leaves the constructor at once: earlier rows have run and
    // later rows are not reached. A throw in the second row, the first datatype, would leave just
    // the ChartHelpers function completed.
    for (RegistrationFn registerOne : kRegistrations) registerOne();
}

// Gives a view of the table, not a copy. The array has static storage, so the span stays valid
// after the call, and its const elements cannot be replaced through it.
std::span<const RegistrationFn> RegisterGeneratedTLOXClasses::registrations() {
    return kRegistrations;
}

}  // namespace chart
