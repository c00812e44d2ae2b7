// The brushing coordinate wrapper: production calls the two "brushing.select" functions through
// the host interpreter.
#include "chart/hostcalls/BrushingWrapper.h"

#include "chart/hostcalls/WrapperSlot.h"
#include "host/interp/Interpreter.h"

namespace chart::q_interface {
namespace {

// Two coordinate functions share one replaceable wrapper, so installing another implementation
// swaps both at once. In production each method only adds the qualified function name and lets the
// interpreter fill the outputs.
class ProductionBrushingWrapper final : public BrushingWrapper {
  public:
    // The function is found by its name at run time, so a misspelt string here would still
    // compile.
    int transformCameraToFigCoord(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]) override {
        return inCallFcn(nlhs, plhs, nrhs, prhs, "brushing.select.transformCameraToFigCoord");
    }
    int translateToContainer(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]) override {
        return inCallFcn(nlhs, plhs, nrhs, prhs, "brushing.select.translateToContainer");
    }
};

using Slot = detail::WrapperSlot<BrushingWrapper, ProductionBrushingWrapper>;

}  // namespace

BrushingWrapper* getBrushingWrapper() {
    return Slot::get();
}
// The slot is shared by the whole library, so a replacement affects every later
// getBrushingWrapper() call.
void setBrushingWrapper(BrushingWrapper* wrapper) {
    Slot::install(wrapper);
}

// Both null methods ignore their inputs, so a caller has to cope with null outputs here.
int test::NullBrushingWrapper::transformCameraToFigCoord(int nlhs, zqArray* plhs[], int, zqArray*[]) {
    return detail::writeNullOutputs(nlhs, plhs);
}
int test::NullBrushingWrapper::translateToContainer(int nlhs, zqArray* plhs[], int, zqArray*[]) {
    return detail::writeNullOutputs(nlhs, plhs);
}

}  // namespace chart::q_interface
