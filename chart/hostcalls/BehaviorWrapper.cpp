// The behaviour lookup wrapper: production calls "gqgetbehavior" through the host interpreter.
#include "chart/hostcalls/BehaviorWrapper.h"

#include "chart/hostcalls/WrapperSlot.h"
#include "host/interp/Interpreter.h"

namespace chart::q_interface {
namespace {

// Lookups reach the host through whichever wrapper the slot holds: this class is the slot's
// production choice, and the get and set functions below are thin fronts for that one shared slot.
class ProductionBehaviorWrapper final : public BehaviorWrapper {
  public:
    // Arguments pass through untouched, and the interpreter's result goes back to the caller as it
    // is.
    int call(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]) override {
        return inCallFcn(nlhs, plhs, nrhs, prhs, "gqgetbehavior");
    }
};

using Slot = detail::WrapperSlot<BehaviorWrapper, ProductionBehaviorWrapper>;

}  // namespace

BehaviorWrapper* getBehaviorWrapper() {
    return Slot::get();
}
void setBehaviorWrapper(BehaviorWrapper* wrapper) {
    Slot::install(wrapper);
}

// The inputs are ignored; only the output count and array matter.
int test::NullBehaviorWrapper::call(int nlhs, zqArray* plhs[], int, zqArray*[]) {
    return detail::writeNullOutputs(nlhs, plhs);
}

}  // namespace chart::q_interface
