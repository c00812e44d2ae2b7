// Catalog texts of the graphics utility library's value conversions ("VEXTAL:gq:dt_conv:...")
// and of its object-valued property errors.
#include "host/foundation/MessageCatalog.h"

namespace {

const foundation::catalog::Entry kEntries[] = {
    {"VEXTAL:gq:dt_conv:Matrix_to_HObject:BadHandle", "Value must be a handle."},
    {"VEXTAL:gq:dt_conv:Matrix_to_Point2d:BadValue", "Value must be a real numeric vector of two elements."},
    {"VEXTAL:gq:DeletedObject", "The value refers to a deleted object."},
    {"VEXTAL:gq:DeletedObjectDoubleHandle", "The handle number refers to a deleted object."},
    {"VEXTAL:gq:FailedZqArrayCreate", "Unable to create the array that holds the object."},
};

const foundation::catalog::Registrar r{kEntries};

}  // namespace
