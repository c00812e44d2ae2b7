// The host class "vextal.graphics.chart.internal.ChartHelpers": three static queries on scene
// nodes (child extents, with or without one excluded child, and the nearest pickable ancestor).
#pragma once

#include "chart/framework/MessageIdErrors.h"
#include "chart/framework/PlainClass.h"

namespace VEXTAL::specgraph::ChartHelpers {
QVCHART_MESSAGE(getChildExtentsInvalidNonScalarObject, "VEXTAL:specgraph:ChartHelpers", 0);
QVCHART_MESSAGE(getChildExtentsInvalidNonHandleObject, "VEXTAL:specgraph:ChartHelpers", 0);
QVCHART_MESSAGE(getChildExtentsInvalidObject, "VEXTAL:specgraph:ChartHelpers", 0);
QVCHART_MESSAGE(getChildExtentsInvalidNonScalarExcludedObject, "VEXTAL:specgraph:ChartHelpers", 0);
QVCHART_MESSAGE(getChildExtentsInvalidNonHandleExcludedObject, "VEXTAL:specgraph:ChartHelpers", 0);
QVCHART_MESSAGE(getChildExtentsInvalidExcludedObject, "VEXTAL:specgraph:ChartHelpers", 0);
QVCHART_MESSAGE(getPickableAncestorInvalidNonScalarObject, "VEXTAL:specgraph:ChartHelpers", 0);
QVCHART_MESSAGE(getPickableAncestorInvalidNonHandleObject, "VEXTAL:specgraph:ChartHelpers", 0);
QVCHART_MESSAGE(getPickableAncestorInvalidObject, "VEXTAL:specgraph:ChartHelpers", 0);
}  // namespace VEXTAL::specgraph::ChartHelpers

namespace graphics::chart::internal {

class ChartHelpers : public ::chart::framework::PlainClass<ChartHelpers> {
  public:
    static const ::chart::framework::ClassDescription& definition();

    // Each takes the method's inputs and returns a new array: the answer, or an empty 0-by-0
    // double when the object argument is empty.
    static zqArray* getChildExtentsImpl(const zqArray* object);
    static zqArray* getChildExtentsWithExclusionImpl(const zqArray* object, const zqArray* excluded);
    static zqArray* getPickableAncestorImpl(const zqArray* object);
};

// Registers the class into its package; called only by the library's registrar.
void registerChartHelpersClass();

}  // namespace graphics::chart::internal
