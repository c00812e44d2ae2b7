// The demo's DataChanged command. It reaches the library only through the host's class
// registry, method calls and event listeners, as the host language does.
#include "tools/qvchart-demo/DataChangedCommand.h"

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "host/tlox/COSClient.h"
#include "host/tlox/COSEventData.h"
#include "host/tlox/ObjectManager.h"
#include "host/tlox/ScriptClass.h"
#include "host/zq/matrix.h"
#include "tools/qvchart-demo/DemoText.h"

namespace demo {
namespace {

using matrix::unique_array;
using tlox::internal::makeInterned;

constexpr const char* kDataProperties = "vextal.graphics.mixin.DataProperties";
constexpr const char* kDataAnnotatable = "vextal.graphics.chart.interaction.DataAnnotatable";

// Calls a hidden method of the chart's class with the chart as its first input; answers its
// first output when one is asked for.
unique_array callMethod(tlox::COSClass* cls, const tlox::COSInterfacePtr& chart, const char* method,
                        std::vector<zqArray*> arguments, int nlhs = 0) {
    // This wrapper owns the chart's host scalar and must stay alive until the call returns, since
    // the argument list holds only its raw pointer.
    const unique_array self(omCreateTLOXScalar(chart));
    // The list was passed by value, so adding the chart at the front does not touch the caller's.
    // The size passed on includes the chart: three arguments make four inputs.
    arguments.insert(arguments.begin(), self.get());
    zqArray* outputs[1] = {nullptr};
    omCallMethod(cls, makeInterned(method), COSGetPublicClient(), nlhs, outputs,
                 static_cast<int>(arguments.size()), arguments.data(), false);
    return unique_array(outputs[0]);
}

}  // namespace

bool runDataChangedCommand() {
    // Both classes must be present, since the script class below names the two of them as
    // superclasses.
    if (!tlox::findClassByName(makeInterned(kDataProperties)) ||
        !tlox::findClassByName(makeInterned(kDataAnnotatable))) {
        std::fprintf(stderr, "qvchart-demo: DataProperties or DataAnnotatable is not registered\n");
        return false;
    }
    try {
        std::printf("DataChanged:\n");
        tlox::COSClass* cls =
            host::defineScriptClass({"demo", "DataLine", {kDataProperties, kDataAnnotatable}, {}, {}});
        const unique_array made(omConstructObjectWithClient(cls, 0, nullptr, COSGetPublicClient()));
        const tlox::COSInterfacePtr chart = omGetArrayElement(made.get(), 0);
        std::printf("  constructed: %s object\n", zqGetClassName(made.get()));

        // The listener keeps a reference to this list, so it must not be called after the list is
        // gone.
        std::vector<std::string> received;
        // Added before the channels are linked, so an event raised by linking would be recorded
        // too and would count in the final result.
        static_cast<tlox::COSObject*>(chart.get())
            ->addListener(makeInterned("DataChanged"),
                          [&received](tlox::COSInterface*, tlox::COSInterned event, tlox::COSEventData* data) {
                              std::string line = event.str();
                              if (data) {
                                  // The user data is borrowed: its class name is copied into the
                                  // line first, and releaseUserData then gives it back. Null user
                                  // data is reported as "nothing".
                                  zqArray* value = data->getUserData();
                                  line += " with " + std::string(value ? zqGetClassName(value) : "nothing");
                                  line += " (EventName " + data->getEventName().str() + ", Source ";
                                  const tlox::COSInterfacePtr source = data->getSource();
                                  // The source is tested for null, and so is its class, before the
                                  // name is read; either one missing prints "none".
                                  line += source && source->getClass() ? source->getClass()->getName().str()
                                                                       : "none";
                                  line += ")";
                                  data->releaseUserData(value);
                              }
                              received.push_back(line);
                          });

        // X is the index data of Y (1 to numel(Y)) while its mode is auto; Y's mode is kept by
        // the mixin too, as a line chart links them.
        const unique_array xData(zqCreateString("XData")), x(zqCreateString("X"));
        const unique_array yData(zqCreateString("YData")), y(zqCreateString("Y"));
        const unique_array manage(zqCreateLogicalScalar(true));
        // The third input differs in kind between the two calls: for X it is the name of the
        // channel to index, for Y it is a logical.
        callMethod(cls, chart, "linkDataPropertyToChannel", {xData.get(), x.get(), y.get()});
        callMethod(cls, chart, "linkDataPropertyToChannel", {yData.get(), y.get(), manage.get()});

        const unique_array values(zqCreateDoubleMatrix(1, 4, zqREAL));
        const double ys[] = {10, 20, 15, 30};
        for (int k = 0; k < 4; ++k) zqGetPr(values.get())[k] = ys[k];
        // The one data change this command makes, and the one expected to raise the event. X is
        // never assigned, so with four Y values its index data should read 1 2 3 4.
        callMethod(cls, chart, "setDataPropertyValue", {y.get(), values.get()});

        // The result's temporary holder lives until the end of the statement, by which time
        // describeRow has copied the numbers into a string. The final 1 asks for an output, which
        // the calls above leave at the default of 0.
        const std::string yRow = describeRow(callMethod(cls, chart, "getDataPropertyValue", {y.get()}, 1).get());
        std::printf("  Y: %s\n", yRow.c_str());
        // Printed before X is read. An event raised by that read would not appear here but would
        // still count in the return value.
        for (const std::string& event : received) std::printf("  received: %s\n", event.c_str());
        const std::string xRow = describeRow(callMethod(cls, chart, "getDataPropertyValue", {x.get()}, 1).get());
        std::printf("  X (index data): %s\n", xRow.c_str());
        // Success means exactly one event. None, or two, gives false without an error message, so
        // the printed list is where to look for the cause.
        return received.size() == 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "qvchart-demo: DataChanged failed: %s\n", e.what());
        return false;
    }
}

}  // namespace demo
