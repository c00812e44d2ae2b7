// Catalog texts of the data sources' subscript errors.
#include "host/foundation/MessageCatalog.h"

namespace {

// Supplies the wording of four subscript and variable-name errors, keyed by full identifier. The
// table has no direct caller here: the registrar object below receives it during static
// initialisation.
const foundation::catalog::Entry kEntries[] = {
    {"VEXTAL:graphics:chart:InvalidSubscriptValue",
     "Subscripts must be whole numbers within the range of the variables."},
    {"VEXTAL:graphics:chart:SubscriptOutOfBounds", "Subscript exceeds the number of variables."},
    {"VEXTAL:graphics:chart:VariableNotFound", "Unrecognized variable name '{0}'."},
    {"VEXTAL:table:InvalidVarSubscript",
     "Subscripting into a table using one subscript must use a variable name, a string array or "
     "cell array of variable names, or numeric positions."},
};

// Stays below the table, since objects in one source file are initialised in order.
const foundation::catalog::Registrar r{kEntries};

}  // namespace
