// The graphics system's update traversal: it walks a scene pre-order and brings every dirty
// node up to date. On each node it first asks `testDirty` (a node may mark itself dirty there);
// on a dirty node it clears the mark, asks `dependenciesConsumed` and runs `doUpdate`; then it
// visits the node's children, so a child (an overlay) redraws after its parent in the same pass.
// Invisible nodes are updated like the others: they decide themselves what to draw.
//
// One bad object does not blank the picture: an error that a node's update raises for the user
// (a message-ID error, the host's simple exception, an error of the host language) becomes the
// host's warning about that node (zqWarningAbout: its identifier, arguments and text, in
// host::warnings()) and the pass goes on with the node's children and the rest of the scene. The
// failed node keeps what its update left. Any other exception (a fault, memory running out) ends
// the pass and passes on; the nodes updated so far stay updated.
//
// While a traversal object lives it is the runner of forced updates (gq::forceUpdate): a forced
// update of an object runs the same steps on that object and its children, unless that object
// is being updated at that moment.
#pragma once

#include <vector>

#include "host/gqscene/SceneClient.h"
#include "host/gqscene/UpdateState.h"
#include "host/tlox/COSInterfacePtr.h"

namespace graphics::primitive::world {
class SceneNode;
}

namespace gq {

class UpdateTraversal {
  public:
    // `client` and `state` are handed to every node; both must outlive the traversal.
    UpdateTraversal(SceneClient& client, UpdateState& state);
    ~UpdateTraversal();  // no runner of forced updates any more
    UpdateTraversal(const UpdateTraversal&) = delete;
    UpdateTraversal& operator=(const UpdateTraversal&) = delete;

    // One pass over `root` and its descendants, its dirty tests given the reference colour that
    // the update state holds at its start.
    void update(const tlox::COSInterfacePtr& root);

  private:
    void visit(const tlox::COSInterfacePtr& object);
    // `dependenciesConsumed` and `doUpdate` of a dirty node; a user error becomes a warning.
    void updateNode(const tlox::COSInterfacePtr& object, graphics::primitive::world::SceneNode& node);

    SceneClient& client_;
    UpdateState& state_;
    PrepState prep_;
    std::vector<const tlox::COSInterface*> updating_;  // the nodes whose update is running
};

// One pass over `root` with its own traversal.
void updateScene(const tlox::COSInterfacePtr& root, SceneClient& client, UpdateState& state);

}  // namespace gq
