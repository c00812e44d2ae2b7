// The brushing context-menu listener.
#include "chart/brushing/BrushContextMenuListener.h"

#include "chart/brushing/BrushingMessages.h"
#include "host/interp/Interpreter.h"
#include "host/tlox/ObjectManager.h"
#include "host/zq/matrix.h"

namespace chart {
namespace {

constexpr const char* kContextMenuFunction = "vextal.graphics.chart.primitive.brushingUtils.addBrushContextMenuCallback";

// A copy of the host value of `data`; the value itself goes back to the event data at once.
matrix::unique_array copyOfUserData(tlox::COSEventData* data) {
    zqArray* given = data ? data->getUserData() : nullptr;
    if (!given) return matrix::unique_array(zqCreateDoubleMatrix(0, 0, zqREAL));
    struct GiveBack {
        tlox::COSEventData* data;
        zqArray* given;
        ~GiveBack() { data->releaseUserData(given); }
    } const giveBack{data, given};
    return matrix::unique_array(zqDuplicateArray(given));
}

}  // namespace

void BrushContextMenuListenerOp::execute(tlox::COSInterface*, tlox::COSEventData* data) {
    const tlox::COSInterfacePtr overlay = target.lock();
    if (!overlay) return;
    const matrix::unique_array eventData = copyOfUserData(data);
    const matrix::unique_array targetArray(omCreateTLOXScalar(overlay));  // declared last: destroyed first
    zqArray* inputs[] = {targetArray.get(), eventData.get()};
    zqArray* noOutputs[1] = {nullptr};
    try {
        inCallFcn(0, noOutputs, 2, inputs, kContextMenuFunction);
    } catch (const Vantorium::QException::QExceptionEnvelope&) {
        warn(component_VEXTAL::catalog_gq::lineseriesNoMethodMessage());
    }
}

}  // namespace chart
