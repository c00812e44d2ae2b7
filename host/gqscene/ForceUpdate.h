// The forced update of a scene object (graphics::primitive::world::SceneNode::forceUpdate): the
// object's pending update runs now, before a property is read. Each request is recorded; the
// update itself is run by the runner that the update traversal installs (none by default).
#pragma once

#include <functional>
#include <string>

#include "host/tlox/COSInterface.h"
#include "host/util/Recorder.h"

namespace gq {

// `scope` ("all") and `property` say what the caller is about to read; `flag` is the caller's.
void forceUpdate(const tlox::COSInterfacePtr& object, const char* scope, const char* property, bool flag);

}  // namespace gq

namespace host {
struct ForcedUpdate {
    const tlox::COSInterface* object;
    std::string scope;
    std::string property;
    bool flag;
};
Recorder<ForcedUpdate>& forcedUpdates();

// Runs the update of one object; installed by the update traversal or a driver. Empty: none.
using UpdateRunner = std::function<void(const tlox::COSInterfacePtr& object)>;
void setForceUpdateRunner(UpdateRunner runner);
}  // namespace host
