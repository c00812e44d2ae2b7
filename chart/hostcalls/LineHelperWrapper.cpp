// The line helper wrapper: each operation names its host-language function; production calls it
// through the host interpreter.
#include "chart/hostcalls/LineHelperWrapper.h"

#include "chart/hostcalls/WrapperSlot.h"
#include "host/interp/Interpreter.h"

namespace chart::q_interface {
namespace {

// Each line operation is reduced to a function name and handed, with its arguments unchanged, to
// the virtual callFunction, where production enters the interpreter and the null variant writes
// null outputs. The slot decides which implementation callers get. This prefix ends in a dot and
// is joined to the literal after it at compile time, so "incrementIndex" becomes
// "vextal.graphics.chart.interaction.dataannotatable.LineHelper.incrementIndex".
#define QVCHART_LINE_HELPER "vextal.graphics.chart.interaction.dataannotatable.LineHelper."

// Only the call itself is defined here; the operation names come from the base, so production and
// test variants deriving from it cannot differ in them.
class ProductionLineHelperWrapper final : public LineHelperWrapperBase {
  public:
    int callFunction(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[],
                     const char* functionName) override {
        return inCallFcn(nlhs, plhs, nrhs, prhs, functionName);
    }
};

using Slot = detail::WrapperSlot<LineHelperWrapper, ProductionLineHelperWrapper>;

}  // namespace

// The pattern of the operations below: the result of callFunction is returned as it is, and the
// counts and arrays are not checked here.
int LineHelperWrapperBase::incrementIndex(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]) {
    return callFunction(nlhs, plhs, nrhs, prhs, QVCHART_LINE_HELPER "incrementIndex");
}
int LineHelperWrapperBase::getDataDescriptors(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]) {
    return callFunction(nlhs, plhs, nrhs, prhs, QVCHART_LINE_HELPER "getDataDescriptors");
}
int LineHelperWrapperBase::getNearestIndex(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]) {
    return callFunction(nlhs, plhs, nrhs, prhs, QVCHART_LINE_HELPER "getNearestIndex");
}
int LineHelperWrapperBase::getNearestPoint(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]) {
    return callFunction(nlhs, plhs, nrhs, prhs, QVCHART_LINE_HELPER "getNearestPoint");
}
int LineHelperWrapperBase::getDisplayAnchorPoint(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]) {
    return callFunction(nlhs, plhs, nrhs, prhs, QVCHART_LINE_HELPER "getDisplayAnchorPoint");
}
int LineHelperWrapperBase::getReportedPosition(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]) {
    return callFunction(nlhs, plhs, nrhs, prhs, QVCHART_LINE_HELPER "getReportedPosition");
}
int LineHelperWrapperBase::getInterpolatedPoint(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]) {
    return callFunction(nlhs, plhs, nrhs, prhs, QVCHART_LINE_HELPER "getInterpolatedPoint");
}
int LineHelperWrapperBase::getInterpolatedPointInDataUnits(int nlhs, zqArray* plhs[], int nrhs,
                                                           zqArray* prhs[]) {
    return callFunction(nlhs, plhs, nrhs, prhs, QVCHART_LINE_HELPER "getInterpolatedPointInDataUnits");
}
int LineHelperWrapperBase::getEnclosedPoints(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]) {
    return callFunction(nlhs, plhs, nrhs, prhs, QVCHART_LINE_HELPER "getEnclosedPoints");
}
// This function lives outside the LineHelper class, so its full name is written out instead of
// using the prefix.
int LineHelperWrapperBase::setDatetimeDurationTickFormat(int nlhs, zqArray* plhs[], int nrhs,
                                                         zqArray* prhs[]) {
    return callFunction(nlhs, plhs, nrhs, prhs,
                        "vextal.graphics.chart.internal.setDatetimeDurationTickFormat");
}
// Also named in full, since it belongs to yet another package.
int LineHelperWrapperBase::qcodeConstructorChartLine(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]) {
    return callFunction(nlhs, plhs, nrhs, prhs,
                        "vextal.graphics.chart.primitive.internal.qcodeConstructorChartLine");
}

#undef QVCHART_LINE_HELPER

// The slot is typed on the interface, not on LineHelperWrapperBase, so an installed implementation
// may override the operations directly and need not have a callFunction.
LineHelperWrapper* getLineHelperWrapper() {
    return Slot::get();
}
void setLineHelperWrapper(LineHelperWrapper* wrapper) {
    Slot::install(wrapper);
}

// This single override silences all eleven operations, since the base routes each of them through
// it; the function name is ignored.
int test::NullLineHelperWrapper::callFunction(int nlhs, zqArray* plhs[], int, zqArray*[], const char*) {
    return detail::writeNullOutputs(nlhs, plhs);
}

}  // namespace chart::q_interface
