// The honour-modes state of graphics objects.
#include "host/gqutils/HonorModes.h"

namespace gqutils {
namespace {

// Whether an object's fan-outs honour modes is kept as an attachment on the object. One that has
// no attachment reads as false, the same as the default here.
struct HonorModes final : tlox::ObjectAttachments::Attachment {
    bool honor = false;
};

}  // namespace

bool GQHandle::shouldFanoutsHonorModes(const tlox::COSInterfacePtr& object) {
    const HonorModes* state = tlox::attachmentOf<HonorModes>(object.get(), false);
    return state && state->honor;
}

void GQHandle::setFanoutsHonorModes(const tlox::COSInterfacePtr& object, bool honor) {
    if (HonorModes* state = tlox::attachmentOf<HonorModes>(object.get(), true)) state->honor = honor;
}

void ForceHonorModesScopeGuard::copyState(const tlox::COSInterfacePtr& from, const tlox::COSInterfacePtr& to) {
    // Comes before anything is saved: if the same object were the target twice in a row, saved_
    // would otherwise take the lent state as the object's own. It runs even when `to` is null.
    release();
    if (!to) return;
    saved_ = GQHandle::shouldFanoutsHonorModes(to);
    target_ = to;
    GQHandle::setFanoutsHonorModes(to, GQHandle::shouldFanoutsHonorModes(from));
}

void ForceHonorModesScopeGuard::release() {
    // Tests whether a state was saved, not its value, so a saved false is restored too and a
    // second release does nothing.
    if (saved_) GQHandle::setFanoutsHonorModes(target_, *saved_);
    saved_.reset();
    target_.reset();
}

}  // namespace gqutils
