// The framework's one liveness test: a set reference whose object is neither gone nor in its
// second state (torn down, or being loaded). Lifecycle hooks, stored notices, value filters and
// pass-through properties ask it.
#pragma once

#include "host/tlox/COSInterface.h"

namespace chart::framework {

inline bool isLive(const tlox::COSInterfacePtr& object) {
    return object && !object->isDeleted() && !object->isBeingDeleted();
}

}  // namespace chart::framework
