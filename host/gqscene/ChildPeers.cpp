// Child peers of the graphics core.
#include "host/gqscene/ChildPeers.h"

#include <algorithm>

namespace gq {
namespace {

// Keeps the peers of an owner in an attachment on the owner itself, so no global table is needed.
// Registration creates the attachment on first use, while removal and lookup only use one that
// exists.
struct Peers final : tlox::ObjectAttachments::Attachment {
    std::vector<tlox::COSInterfacePtr> children;
};

bool isLive(const tlox::COSInterfacePtr& object) {
    return object && !object->isDeleted();
}

}  // namespace

void registerChildPeer(const tlox::COSInterfacePtr& owner, const tlox::COSInterfacePtr& child) {
    // Recording comes before the checks, so refused and repeated registrations are in the record
    // too.
    host::childPeerCalls().record({"register", owner.get(), child.get()});
    if (!isLive(owner) || !isLive(child)) return;
    Peers* peers = tlox::attachmentOf<Peers>(owner.get(), true);
    if (!peers || std::find(peers->children.begin(), peers->children.end(), child) != peers->children.end()) return;
    peers->children.push_back(child);
}

void unregisterChildPeer(const tlox::COSInterfacePtr& owner, const tlox::COSInterfacePtr& child) {
    host::childPeerCalls().record({"unregister", owner.get(), child.get()});
    // There is no test for deleted objects here, so a child deleted since its registration can
    // still be removed.
    if (Peers* peers = tlox::attachmentOf<Peers>(owner.get(), false)) std::erase(peers->children, child);
}

std::vector<tlox::COSInterfacePtr> childPeers(const tlox::COSInterfacePtr& owner) {
    const Peers* peers = tlox::attachmentOf<Peers>(owner.get(), false);
    // The caller gets a copy and can add or remove peers while walking it.
    return peers ? peers->children : std::vector<tlox::COSInterfacePtr>{};
}

}  // namespace gq

namespace host {
Recorder<ChildPeerCall>& childPeerCalls() {
    static Recorder<ChildPeerCall> r;
    return r;
}
}  // namespace host
