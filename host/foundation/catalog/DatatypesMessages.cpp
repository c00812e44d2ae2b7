// Message texts of the datatype text conversions.
#include "host/foundation/MessageCatalog.h"

namespace {

const foundation::catalog::Entry kEntries[] = {
    {"VEXTAL:datatypes:ParseException", "Unable to convert the text to a value of type '{0}'."},
};
static const foundation::catalog::Registrar r{kEntries};

}  // namespace
