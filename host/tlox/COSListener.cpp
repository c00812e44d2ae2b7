// Listeners of host events.
#include "host/tlox/COSListener.h"

#include "host/tlox/COSObject.h"

namespace tlox {

COSListener* COSListener::createListener(COSListenerOp* op) {
    return new COSListener(op);
}

COSListener::~COSListener() {
    detach();
}

void COSListener::attach(const COSInterfacePtr& source, COSInterned event) {
    detach();
    auto* object = dynamic_cast<COSObject*>(source.get());
    if (!object) return;
    // A delivery already under way may still reach this entry after the listener is gone: the
    // entry holds the operation weakly and then does nothing.
    std::weak_ptr<COSListenerOp> op = op_;
    token_ = object->addListener(event, [op](COSInterface* from, COSInterned, COSEventData* data) {
        if (const std::shared_ptr<COSListenerOp> live = op.lock()) live->execute(from, data);
    });
    source_ = source;
}

void COSListener::detach() {
    if (auto* object = dynamic_cast<COSObject*>(source_.get())) object->removeListener(token_);
    source_.reset();
    token_ = 0;
}

}  // namespace tlox
