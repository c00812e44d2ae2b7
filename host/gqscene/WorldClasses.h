// The package of the world scene, "vextal.graphics.primitive.world", with its classes
// "SceneNode" and "Group", and the making of new nodes of them.
#pragma once

#include "host/gqscene/Group.h"

namespace gq {

// Registers the package with "SceneNode" and "Group" in the current context (or the process)
// unless it is there already.
void registerSceneClasses();
// A new node of class "SceneNode" or "Group" (short names), registering the classes on demand.
tlox::COSInterfacePtr createSceneNode(const char* shortName);

}  // namespace gq
