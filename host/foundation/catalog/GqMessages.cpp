// Catalog texts of the graphics utility library's shared messages ("VEXTAL:gq:...").
#include "host/foundation/MessageCatalog.h"

namespace {

// Adds the shared graphics texts, on handles, scene nodes, property pairs and tasks, to the
// catalog. BadInitialValue and willberemoved expect a property name as argument 0; a message built
// without it would show "{0}" literally.
const foundation::catalog::Entry kEntries[] = {
    {"VEXTAL:gq:InvalidObjectHandle", "Invalid or deleted object."},
    {"VEXTAL:gq:BadInitialValue", "Unable to create the initial value of the property '{0}'."},
    {"VEXTAL:gq:NoPackage", "The class cannot be added: its package does not exist."},
    {"VEXTAL:gq:SetPVPairsFailed", "Setting the property values failed."},
    {"VEXTAL:gq:UnmatchedPVPairs", "Property names and values must come in pairs."},
    {"VEXTAL:gq:InvalidChild", "The object cannot become a child of this scene node."},
    {"VEXTAL:gq:willberemoved", "The property '{0}' will be removed in a future release."},
    {"VEXTAL:gq:InvalidSceneNode", "The object is not a scene node."},
    {"VEXTAL:gq:InvalidDimension", "The dimension must be 0, 1 or 2."},
    {"VEXTAL:gq:UnknownSceneClass", "No such scene node class."},
    {"VEXTAL:gq:InvalidTask", "The task is missing, has not run, or is not of the kind its reader expects."},
};

// Until this constructor has run, lookup knows none of these texts, so a message read earlier in
// static initialisation yields its identifier.
const foundation::catalog::Registrar r{kEntries};

}  // namespace
