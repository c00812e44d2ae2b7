// Catalog texts of the data-properties messages ("VEXTAL:graphics:chart:..." and the text
// messages "VEXTAL:string:...").
#include "host/foundation/MessageCatalog.h"

namespace {

// Registers the texts for refused chart data and text values. Where a text has placeholders, {0}
// is the property being set and {1} a further detail or a second property. With arguments "XData"
// and "XDataMode", MatrixToTableNotSupported reads: Unable to set 'XData' while 'XDataMode' is
// 'manual'.
const foundation::catalog::Entry kEntries[] = {
    {"VEXTAL:graphics:chart:ComplexNotSupported", "Complex values are not supported for '{0}'."},
    {"VEXTAL:graphics:chart:FailedToConvertToDouble", "Unable to convert the value of '{0}' to double."},
    {"VEXTAL:graphics:chart:MustBeVector", "'{0}' must be a vector."},
    {"VEXTAL:graphics:chart:NonScalarTableSubscript", "'{0}' must select exactly one table variable."},
    {"VEXTAL:graphics:chart:InvalidSubscriptForChannel", "Invalid value for '{0}': {1}"},
    {"VEXTAL:graphics:chart:MatrixToTableNotSupported", "Unable to set '{0}' while '{1}' is 'manual'."},
    {"VEXTAL:graphics:chart:TableToMatrixNotSupported", "Unable to set '{0}' while '{1}' selects table data."},
    {"VEXTAL:graphics:chart:InvalidSourceTable", "The source table must be a table or a data source."},
    {"VEXTAL:string:MissingNotSupported", "Missing string values are not supported."},
    {"VEXTAL:string:MustBeStringScalarOrCharacterVector", "Value must be a string scalar or a character vector."},
};

// The catalog copies both strings of each entry, so lookups do not refer back to this table.
const foundation::catalog::Registrar r{kEntries};

}  // namespace
