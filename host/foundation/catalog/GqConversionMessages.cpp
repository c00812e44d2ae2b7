// Catalog texts of the graphics utility library's value conversions ("VEXTAL:gq:dt_conv:...")
// and of its object-valued property errors.
#include "host/foundation/MessageCatalog.h"

namespace {

// Feeds the catalog with fixed texts for failed value conversions and for deleted or uncreatable
// objects. None names the property concerned, so a caller that knows it has to add it.
const foundation::catalog::Entry kEntries[] = {
    {"VEXTAL:gq:dt_conv:Matrix_to_HObject:BadHandle", "Value must be a handle."},
    {"VEXTAL:gq:dt_conv:Matrix_to_Point2d:BadValue", "Value must be a real numeric vector of two elements."},
    {"VEXTAL:gq:dt_conv:Matrix_to_VectorData:BadValue", "Value must be a numeric array."},
    {"VEXTAL:gq:dt_conv:Matrix_to_on_off:BadValue", "Value must be 'on' or 'off', true or false, 1 or 0."},
    {"VEXTAL:gq:dt_conv:Matrix_to_asciiString:BadValue", "Value must be a character vector or a string scalar."},
    {"VEXTAL:gq:DeletedObject", "The value refers to a deleted object."},
    {"VEXTAL:gq:DeletedObjectDoubleHandle", "The handle number refers to a deleted object."},
    {"VEXTAL:gq:FailedZqArrayCreate", "Unable to create the array that holds the object."},
};

// Keep each identifier in one table only: a later registration replaces an earlier one, and the
// order between source files is unspecified.
const foundation::catalog::Registrar r{kEntries};

}  // namespace
