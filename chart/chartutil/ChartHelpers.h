// The host class "vextal.graphics.chart.internal.ChartHelpers": three static queries on scene
// nodes (child extents, with or without one excluded child, and the nearest pickable ancestor).
#pragma once

#include "chart/framework/MessageIdErrors.h"
#include "chart/framework/PlainClass.h"

namespace VEXTAL::specgraph::ChartHelpers {
using MessageComponent = ::chart::MessageComponent<"VEXTAL:specgraph:ChartHelpers">;
QVCHART_MESSAGE(getChildExtentsInvalidNonScalarObject, 0);
QVCHART_MESSAGE(getChildExtentsInvalidNonHandleObject, 0);
QVCHART_MESSAGE(getChildExtentsInvalidObject, 0);
QVCHART_MESSAGE(getChildExtentsInvalidNonScalarExcludedObject, 0);
QVCHART_MESSAGE(getChildExtentsInvalidNonHandleExcludedObject, 0);
QVCHART_MESSAGE(getChildExtentsInvalidExcludedObject, 0);
QVCHART_MESSAGE(getPickableAncestorInvalidNonScalarObject, 0);
QVCHART_MESSAGE(getPickableAncestorInvalidNonHandleObject, 0);
QVCHART_MESSAGE(getPickableAncestorInvalidObject, 0);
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
