// Catalog texts of the host's graphics services: the refusals of the graphics value datatypes
// ("VEXTAL:gq:dt_conv:Matrix_to_<Name>:BadValue"), the errors on named properties
// ("VEXTAL:gq:<cause>", the names as argument) and the errors of setting a property by name.
#include "host/foundation/MessageCatalog.h"

namespace {

// Registers the texts for graphics values that were refused. The dt_conv entries are fixed
// sentences stating what the datatype accepts, and cannot name the property. The entries on array
// shape, class and data and on incompatible values take the property name or names as argument 0.
// UndefinedClass has another prefix than its neighbours, which does not matter: the catalog is one
// flat map keyed by the full identifier, so the file that holds an entry has no effect on finding
// it.
const foundation::catalog::Entry kEntries[] = {
    {"VEXTAL:gq:dt_conv:Matrix_to_Positive:BadValue", "Value must be a finite positive scalar."},
    {"VEXTAL:gq:dt_conv:Matrix_to_LightingStrength:BadValue", "Value must be a scalar between 0 and 1."},
    {"VEXTAL:gq:dt_conv:Matrix_to_MeshAlpha:BadValue",
     "Value must be a scalar between 0 and 1, 'flat', 'interp' or 'texturemap'."},
    {"VEXTAL:gq:dt_conv:Matrix_to_RGBAColor:BadValue",
     "Value must be a 1-by-3 or 1-by-4 vector of values between 0 and 1, or 'none'."},
    {"VEXTAL:gq:dt_conv:Matrix_to_RGBAutoNoneColor:BadValue",
     "Value must be a 1-by-3 or 1-by-4 vector of values between 0 and 1, 'auto' or 'none'."},
    {"VEXTAL:gq:dt_conv:Matrix_to_MarkerColor:BadValue",
     "Value must be a 1-by-3 vector of values between 0 and 1, 'none', 'auto' or 'flat'."},
    {"VEXTAL:gq:dt_conv:Matrix_to_MeshColor:BadValue",
     "Value must be a 1-by-3 or 1-by-4 vector of values between 0 and 1, 'none', 'flat', 'interp' or "
     "'texturemap'."},
    {"VEXTAL:gq:dt_conv:Matrix_to_IndexVector:BadValue", "Value must be a vector of positive whole numbers."},
    {"VEXTAL:gq:dt_conv:Matrix_to_PositiveVectorData:BadValue", "Value must be a vector of finite positive numbers."},
    {"VEXTAL:gq:dt_conv:Matrix_to_NumericMatrix:BadValue", "Value must be a real numeric matrix."},
    {"VEXTAL:gq:dt_conv:Matrix_to_NumericOrLogicalMatrix:BadValue", "Value must be a real numeric or logical matrix."},
    {"VEXTAL:gq:dt_conv:Matrix_to_SurfaceCData:BadValue",
     "Value must be a real numeric or logical m-by-n or m-by-n-by-3 array."},
    {"VEXTAL:gq:dt_conv:Matrix_to_SurfaceXYData:BadValue", "Value must be a real numeric vector or matrix."},
    {"VEXTAL:gq:dt_conv:Matrix_to_SurfaceVertexNormals:BadValue", "Value must be a real numeric m-by-n-by-3 array."},
    {"VEXTAL:gq:dt_conv:Matrix_to_UTF16String:BadValue", "Value must be a character vector or a string scalar."},
    {"VEXTAL:gq:dt_conv:Matrix_to_double_scalar:BadValue", "Value must be a real numeric scalar."},
    {"VEXTAL:gq:InvalidArrayShape", "The arrays of '{0}' have shapes that do not fit together."},
    {"VEXTAL:gq:InvalidArrayClass", "The value of '{0}' has a class that cannot be used."},
    {"VEXTAL:gq:InvalidArrayData", "The value of '{0}' holds data that cannot be used."},
    {"VEXTAL:gq:IncompatibleValue", "The value cannot be given to the property '{0}' of this object."},
    {"VEXTAL:class:UndefinedClass", "No such class."},
};

// The span covers the whole array, so a new row needs no count changed. Its identifier must match
// the message's component, a colon and its key exactly, letter case included; otherwise lookup
// returns the identifier in place of the text.
const foundation::catalog::Registrar r{kEntries};

}  // namespace
