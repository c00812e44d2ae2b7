// Catalog texts of the data-tip annotation ("VEXTAL:specgraph:chartMixin:DataAnnotatable:...").
#include "host/foundation/MessageCatalog.h"

namespace {

// Makes the data-tip texts available through the shared catalog, mostly one for each kind of
// refused input. Only MethodNotImplemented has a placeholder, so its message must carry the
// method's name as argument 0.
const foundation::catalog::Entry kEntries[] = {
    {"VEXTAL:specgraph:chartMixin:DataAnnotatable:InvalidIndex",
     "The data index must be a positive integer scalar of class double or single."},
    {"VEXTAL:specgraph:chartMixin:DataAnnotatable:InvalidPixelPosition",
     "The pixel position must be a real numeric vector of two elements."},
    {"VEXTAL:specgraph:chartMixin:DataAnnotatable:InvalidPositionPolygon",
     "The position polygon must be a 2-by-n numeric matrix of finite values with at least three columns."},
    {"VEXTAL:specgraph:chartMixin:DataAnnotatable:InvalidDirection",
     "The direction must be 'up', 'down', 'left' or 'right'."},
    {"VEXTAL:specgraph:chartMixin:DataAnnotatable:MethodNotImplemented",
     "The method '{0}' is not implemented by this object's class."},
    {"VEXTAL:specgraph:chartMixin:DataAnnotatable:InvalidBehaviorHelper",
     "The data cursor behavior helper could not be created."},
};

// Must follow kEntries; the table holds only pointers to literals and is ready before this
// constructor runs.
const foundation::catalog::Registrar r{kEntries};

}  // namespace
