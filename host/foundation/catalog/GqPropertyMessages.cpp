// Catalog texts of the property errors that the host raises on its own ("VEXTAL:gq:...", the
// property name as argument).
#include "host/foundation/MessageCatalog.h"

namespace {

const foundation::catalog::Entry kEntries[] = {
    {"VEXTAL:gq:InvalidPropertyValue", "The value cannot be set as the property '{0}'."},
};

const foundation::catalog::Registrar r{kEntries};

}  // namespace
