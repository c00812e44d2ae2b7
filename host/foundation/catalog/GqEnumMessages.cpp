// Message texts of the graphics datatype library's enumeration errors.
#include "host/foundation/MessageCatalog.h"

namespace {

// Registers the enumeration errors. Argument 0 is the type's name in the first two texts but the
// refused value in InvalidEnumValue; {1} is the list of accepted values.
const foundation::catalog::Entry kEntries[] = {
    {"VEXTAL:gq:InvalidEnumValueFor",
     "Value of type '{0}' must be a string scalar or character vector with one of these values: {1}."},
    {"VEXTAL:gq:InvalidValue", "Invalid value for type '{0}': the text is empty."},
    {"VEXTAL:gq:InvalidEnumValue", "'{0}' is not a valid value. Use one of these values: {1}."},
};
static const foundation::catalog::Registrar r{kEntries};

}  // namespace
