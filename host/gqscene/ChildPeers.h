// Child peers of the graphics core: the children that a parent object registers as drawn on its
// behalf. The registrations live with the parent and are dropped with it; each registration and
// removal is recorded for drivers.
#pragma once

#include <string>
#include <vector>

#include "host/tlox/COSInterface.h"
#include "host/util/Recorder.h"

namespace gq {

// Registers `child` as a peer of `owner` (once; a second registration changes nothing). Empty or
// deleted objects are left alone.
void registerChildPeer(const tlox::COSInterfacePtr& owner, const tlox::COSInterfacePtr& child);
// Removes the registration, when there is one.
void unregisterChildPeer(const tlox::COSInterfacePtr& owner, const tlox::COSInterfacePtr& child);
// The peers of `owner`, in registration order.
std::vector<tlox::COSInterfacePtr> childPeers(const tlox::COSInterfacePtr& owner);

}  // namespace gq

namespace host {
struct ChildPeerCall {
    std::string operation;  // "register" or "unregister"
    const tlox::COSInterface* owner;
    const tlox::COSInterface* child;
};
Recorder<ChildPeerCall>& childPeerCalls();
}  // namespace host
