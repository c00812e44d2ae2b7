// The graphics system's update traversal.
#include "host/gqscene/UpdateTraversal.h"

#include <algorithm>

#include "host/foundation/Exception.h"
#include "host/gqscene/ForceUpdate.h"
#include "host/gqscene/Group.h"
#include "host/interp/Interpreter.h"
#include "host/util/utUtil.h"
#include "host/zq/zqErrors.h"

namespace gq {

UpdateTraversal::UpdateTraversal(SceneClient& client, UpdateState& state) : client_(client), state_(state) {
    host::setForceUpdateRunner([this](const tlox::COSInterfacePtr& object) {
        if (std::find(updating_.begin(), updating_.end(), object.get()) == updating_.end()) update(object);
    });
}

UpdateTraversal::~UpdateTraversal() {
    host::setForceUpdateRunner({});
}

void UpdateTraversal::update(const tlox::COSInterfacePtr& root) {
    // The state may have changed since the last pass (the axes' colour): the dirty tests of this
    // pass compare with what it holds now.
    prep_.referenceColor = state_.referenceColor;
    visit(root);
}

void UpdateTraversal::visit(const tlox::COSInterfacePtr& object) {
    graphics::primitive::world::SceneNode* node = asSceneNode(object);
    if (!node) return;
    node->testDirty(prep_);
    if (node->isDirty()) {
        node->clearDirty();
        updateNode(object, *node);
    }
    // The children as they are after the update, which may have made or removed some.
    if (const graphics::primitive::world::Group* group = asGroup(object)) {
        const std::vector<tlox::COSInterfacePtr> children = group->children();
        for (const tlox::COSInterfacePtr& child : children) visit(child);
    }
}

void UpdateTraversal::updateNode(const tlox::COSInterfacePtr& object,
                                 graphics::primitive::world::SceneNode& node) {
    updating_.push_back(object.get());
    struct Done {
        std::vector<const tlox::COSInterface*>& list;
        ~Done() { list.pop_back(); }
    } done{updating_};
    try {
        node.dependenciesConsumed(&state_);
        node.doUpdate(client_, state_);
    } catch (const foundation::core::except::IMsgIDException& e) {
        zqWarningAbout(object.get(), e);
    } catch (const Vantorium::System::SimpleException& e) {
        zqWarningAbout(object.get(), e.identifier(), e.what());
    } catch (const Vantorium::QException::QExceptionEnvelope& e) {
        zqWarningAbout(object.get(), e.identifier(), e.what());
    }
}

void updateScene(const tlox::COSInterfacePtr& root, SceneClient& client, UpdateState& state) {
    UpdateTraversal(client, state).update(root);
}

}  // namespace gq
