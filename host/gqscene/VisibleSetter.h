// How an update pass leaves a child primitive shown or hidden (gq::VisibleSetter): the pass says
// what the child is to be when it makes the setter, and the setter applies it, through the
// child's own setters with client 0, when the pass is done with it (its destructor):
//   - a needed child is visible when the pass said visible, and takes the owner's PickableParts;
//   - a child the pass marked invalid (`setInvalid`: its data cannot be drawn) is hidden and
//     not pickable, as is a child that is not needed;
//   - until `releaseErrorHandle`, the setter holds the child's error handle: a pass that leaves
//     early (an error) hides the child, whose data may be half made.
// Each application is recorded for drivers (host::visibleSetterApplications).
#pragma once

#include "host/gqdatatypes/GraphicsEnumerations.h"
#include "host/tlox/COSInterfacePtr.h"
#include "host/util/Recorder.h"

namespace graphics::primitive::world {
class SceneNode;
}

namespace gq {

class VisibleSetter {
  public:
    // `child` may be null (no child: the setter applies nothing).
    VisibleSetter(graphics::primitive::world::SceneNode* child, graphics::datatype::PickableParts parts,
                  bool visible, bool needed);
    VisibleSetter(const VisibleSetter&) = delete;  // one setter per child and pass
    VisibleSetter& operator=(const VisibleSetter&) = delete;
    ~VisibleSetter();

    void setInvalid() { invalid_ = true; }
    void releaseErrorHandle() { errorHandle_ = false; }

  private:
    tlox::COSInterfacePtr child_;
    graphics::datatype::PickableParts parts_;
    bool visible_;
    bool needed_;
    bool invalid_ = false;
    bool errorHandle_ = true;
};

}  // namespace gq

namespace host {
struct VisibleSetterApplication {
    const tlox::COSInterface* child;
    bool visible;                              // what the child was given
    graphics::datatype::PickableParts parts;   // what the child was given
    bool invalid;
    bool errorHandleHeld;                      // the pass never released it
};
Recorder<VisibleSetterApplication>& visibleSetterApplications();
}  // namespace host
