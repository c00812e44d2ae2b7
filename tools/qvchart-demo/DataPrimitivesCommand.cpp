// The demo's data-primitive command. It reaches the library only through the host's class
// registry, property sets and method calls, as the host language does.
#include "tools/qvchart-demo/DataPrimitivesCommand.h"

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "host/gqdatatypes/GraphicsDatatypes.h"
#include "host/tlox/COSClient.h"
#include "host/tlox/ObjectManager.h"
#include "host/tlox/ScriptClass.h"
#include "host/zq/matrix.h"
#include "tools/qvchart-demo/DemoText.h"

namespace demo {
namespace {

using graphics::datatype::AnyData;
using graphics::datatype::VectorData;
using matrix::unique_array;
using tlox::internal::makeInterned;

void setData(tlox::COSClass* cls, const tlox::COSInterfacePtr& chart, const std::string& property,
             std::vector<double> values) {
    // The row and the AnyData around it are locals, and the property value carries only the
    // address of the AnyData. Both must therefore stay in scope until setProperty returns.
    const unique_array row(zqCreateDoubleMatrix(1, values.size(), zqREAL));
    for (std::size_t k = 0; k < values.size(); ++k) zqGetPr(row.get())[k] = values[k];
    const AnyData data(row.get());
    chart->setProperty(COSGetPublicClient(), cls->findPropInfo(makeInterned(property)).get(),
                       tlox::COSValue::fromPointer(&data));
}

std::string cacheText(tlox::COSClass* cls, const tlox::COSInterfacePtr& chart, const std::string& channel) {
    // The cache property's name is built from the channel, so "X" reads XDataCache. An empty value
    // is passed on as null, which describeRow turns into "(none)".
    const tlox::COSValue v = chart->getProperty(COSGetPublicClient(),
                                                cls->findPropInfo(makeInterned(channel + "DataCache")).get());
    return describeRow(v.isEmpty() ? nullptr : v.as<const VectorData>()->getPtr());
}

// One subclass of `base` ("Data2D" or "Data3D") through its whole life.
bool runOne(const std::string& base, const std::vector<std::string>& channels) {
    // The base name serves twice: "Data2D" gives the registered class to look up and also the name
    // of the subclass, ConcreteData2D.
    const std::string baseName = "vextal.graphics.chart.primitive." + base;
    if (!tlox::findClassByName(makeInterned(baseName))) {
        std::fprintf(stderr, "qvchart-demo: %s is not registered\n", base.c_str());
        return false;
    }
    tlox::COSClass* cls = host::defineScriptClass({"gq2test", "Concrete" + base, {baseName}, {}, {}});
    const unique_array name(zqCreateString("XDataMode"));
    const unique_array mode(zqCreateString("manual"));
    // The constructor takes the name and its value as two separate inputs, in that order, hence
    // the count of 2 below. The holders keep both alive through the call.
    zqArray* pairs[2] = {name.get(), mode.get()};
    unique_array made(omConstructObjectWithClient(cls, 2, pairs, COSGetPublicClient()));
    const tlox::COSInterfacePtr chart = omGetArrayElement(made.get(), 0);
    // Read back straight after construction, before any data is set, so the printed mode shows
    // whether the name-value pair reached the object.
    const tlox::COSValue xMode =
        chart->getProperty(COSGetPublicClient(), cls->findPropInfo(makeInterned("XDataMode")).get());
    std::printf(
        "  constructed: %s object, XDataMode %s\n", zqGetClassName(made.get()),
        *xMode.as<const graphics::datatype::AutoManual>() == graphics::datatype::kManual ? "manual" : "auto");

    // Each channel gets numbers of its own size: X is 1 2 3, Y is 10 11 12 and Z is 100 101 102. A
    // cache filled from the wrong channel shows at once in the output.
    double first = 1;
    for (const std::string& channel : channels) {
        setData(cls, chart, channel + "Data", {first, first + 1, first + 2});
        first *= 10;
    }
    // A second loop, so that the caches are read only after all the channels have their data.
    for (const std::string& channel : channels)
        std::printf("  %sDataCache: %s\n", channel.c_str(), cacheText(cls, chart, channel).c_str());

    zqArray* outputs[1] = {nullptr};
    int nlhs = 0;
    // The constructed array is passed as the method's input directly, with no new wrapper, and
    // made keeps ownership of it.
    zqArray* self[1] = {made.get()};
    omCallMethod(cls, makeInterned("resetDataCacheProperties"), COSGetPublicClient(), nlhs, outputs, 1, self,
                 false);
    // The last channel is Y for Data2D and Z for Data3D. No data is set between the reset and this
    // read, so the row should match the one printed before.
    std::printf("  after resetDataCacheProperties, %sDataCache: %s (recomputed)\n", channels.back().c_str(),
                cacheText(cls, chart, channels.back()).c_str());
    // Ends the object explicitly while chart and made still refer to it. After this they may only
    // be released, not used to reach properties or methods.
    static_cast<tlox::COSObject*>(chart.get())->destroy();
    std::printf("  destroyed\n");
    return true;
}

}  // namespace

bool runDataPrimitivesCommand() {
    try {
        std::printf("Data2D:\n");
        // Each result is stored before the two are combined, so Data3D still runs when Data2D is
        // not registered. An exception from the first run does skip the second.
        const bool data2d = runOne("Data2D", {"X", "Y"});
        std::printf("Data3D:\n");
        const bool data3d = runOne("Data3D", {"X", "Y", "Z"});
        return data2d && data3d;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "qvchart-demo: data primitives failed: %s\n", e.what());
        return false;
    }
}

}  // namespace demo
