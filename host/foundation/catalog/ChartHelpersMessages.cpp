// Catalog texts of the ChartHelpers queries.
#include "host/foundation/MessageCatalog.h"

namespace {

// Supplies the refusal texts of getChildExtents and getPickableAncestor to the shared catalog.
// Separate entries tell apart a non-scalar value, a non-handle and a handle of the wrong kind, and
// getChildExtents has a second such set for its excluded object. No text takes an argument.
const foundation::catalog::Entry kEntries[] = {
    {"VEXTAL:specgraph:ChartHelpers:getChildExtentsInvalidNonScalarObject",
     "getChildExtents requires a scalar object."},
    {"VEXTAL:specgraph:ChartHelpers:getChildExtentsInvalidNonHandleObject",
     "getChildExtents requires a handle object."},
    {"VEXTAL:specgraph:ChartHelpers:getChildExtentsInvalidObject",
     "getChildExtents requires a graphics primitive object."},
    {"VEXTAL:specgraph:ChartHelpers:getChildExtentsInvalidNonScalarExcludedObject",
     "getChildExtents requires a scalar excluded object."},
    {"VEXTAL:specgraph:ChartHelpers:getChildExtentsInvalidNonHandleExcludedObject",
     "getChildExtents requires a handle excluded object."},
    {"VEXTAL:specgraph:ChartHelpers:getChildExtentsInvalidExcludedObject",
     "getChildExtents requires a graphics primitive excluded object."},
    {"VEXTAL:specgraph:ChartHelpers:getPickableAncestorInvalidNonScalarObject",
     "getPickableAncestor requires a scalar object."},
    {"VEXTAL:specgraph:ChartHelpers:getPickableAncestorInvalidNonHandleObject",
     "getPickableAncestor requires a handle object."},
    {"VEXTAL:specgraph:ChartHelpers:getPickableAncestorInvalidObject",
     "getPickableAncestor requires a graphics primitive object."},
};

// Nothing reads this object; it exists for its constructor, which adds the table. Without it,
// lookup would answer these messages with their bare identifiers.
const foundation::catalog::Registrar r{kEntries};

}  // namespace
