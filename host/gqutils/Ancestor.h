// The nearest ancestor of a scene object that is of a given class, through the scene tree's
// parents.
#pragma once

#include "host/tlox/COSClass.h"

namespace gqutils {

// The nearest object above `object` (from its parent up; `object` itself first when
// `includeSelf`) whose class is `cls` or derives from it; empty when there is none, when `cls` is
// null or when `object` is not a live scene node.
tlox::COSInterfacePtr getAncestor(const tlox::COSInterfacePtr& object, tlox::COSClass* cls, bool includeSelf);

}  // namespace gqutils
