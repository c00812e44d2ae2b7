// Message texts of the shaped-array value types' failures and warning.
#include "host/foundation/MessageCatalog.h"

namespace {

// Registers what the shaped-array types say when they refuse or adjust a value. Size, type and
// range have separate entries, so the text tells which condition failed. ColorbarTickLengthScalar
// differs from the rest: it reports that the first of two values is used, not that the value is
// refused.
const foundation::catalog::Entry kEntries[] = {
    {"VEXTAL:gq:shaped_arrays:Sparse", "Value must not be sparse."},
    {"VEXTAL:gq:shaped_arrays:Complex", "Value must not be complex."},
    {"VEXTAL:gq:shaped_arrays:NaN", "Value must not contain NaN."},
    {"VEXTAL:gq:shaped_arrays:Inf", "Value must not contain Inf."},
    {"VEXTAL:gq:shaped_arrays:ColorbarTickLengthSize", "Value must be a scalar."},
    {"VEXTAL:gq:shaped_arrays:ColorbarTickLengthType", "Value must be a double or single scalar."},
    {"VEXTAL:gq:shaped_arrays:ColorbarTickLengthScalar",
     "Specifying two tick lengths is not supported; the first value is used."},
    {"VEXTAL:gq:shaped_arrays:ScribePositionSize", "Value must be a 1-by-4 vector."},
    {"VEXTAL:gq:shaped_arrays:ScribePositionType", "Value must be a double or single 1-by-4 vector."},
    {"VEXTAL:gq:shaped_arrays:TipInterpolationFactorTypeSize", "Value must be a scalar."},
    {"VEXTAL:gq:shaped_arrays:TipInterpolationFactorTypeType", "Value must be a double or single scalar."},
    {"VEXTAL:gq:shaped_arrays:TipInterpolationFactorTypeRange", "Value must be between 0 and 1."},
    {"VEXTAL:gq:shaped_arrays:IndexVectorType", "Index vector must be of type double."},
};
// The unnamed namespace already gives internal linkage, so `static` changes nothing here, and
// other files can reuse the names r and kEntries.
static const foundation::catalog::Registrar r{kEntries};

}  // namespace
