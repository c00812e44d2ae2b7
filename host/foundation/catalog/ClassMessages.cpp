// Catalog texts of the class-object system's own errors ("VEXTAL:class:...").
#include "host/foundation/MessageCatalog.h"

namespace {

const foundation::catalog::Entry kEntries[] = {
    {"VEXTAL:class:UndefinedMethod", "No such method for this class."},
    {"VEXTAL:class:MethodStaticMismatch", "The method is called as static where it is not, or the reverse."},
    {"VEXTAL:class:UndefinedEvent", "No such event for this class."},
    {"VEXTAL:class:InvalidProperty", "The class '{1}' has no property '{0}'."},
    // Not raised itself: the frame of a value that a property's datatype refused, in an error
    // that keeps the refusal's identifier.
    {"VEXTAL:class:PropertyValueRefused", "Error setting property '{0}' of class '{1}': {2}"},
    {"VEXTAL:class:MethodAccessDenied", "The method cannot be called from here."},
    {"VEXTAL:class:RequireClass", "The value must be an object of the class '{0}'."},
};

const foundation::catalog::Registrar r{kEntries};

}  // namespace
