// How an update pass leaves a child primitive shown or hidden.
#include "host/gqscene/VisibleSetter.h"

#include "host/gqscene/SceneNode.h"

namespace gq {

VisibleSetter::VisibleSetter(graphics::primitive::world::SceneNode* child, graphics::datatype::PickableParts parts,
                             bool visible, bool needed)
    : child_(child ? child->getCOSReference() : tlox::COSInterfacePtr()), parts_(parts), visible_(visible), needed_(needed) {}

VisibleSetter::~VisibleSetter() {
    graphics::primitive::world::SceneNode* node = asSceneNode(child_);
    if (!node) return;
    const bool drawable = needed_ && !invalid_ && !errorHandle_;
    const bool visible = drawable && visible_;
    const graphics::datatype::PickableParts parts = drawable ? parts_ : graphics::datatype::PickableParts::none;
    host::visibleSetterApplications().record({child_.get(), visible, parts, invalid_, errorHandle_});
    // A destructor may run while an error leaves the pass: a set that fails leaves the child as
    // it was rather than raising a second error.
    try {
        node->setVisible(visible, graphics::datatype::PrivateClient);
        node->setPickableParts(parts, graphics::datatype::PrivateClient);
    } catch (...) {
    }
}

}  // namespace gq

namespace host {
Recorder<VisibleSetterApplication>& visibleSetterApplications() {
    static Recorder<VisibleSetterApplication> r;
    return r;
}
}  // namespace host
