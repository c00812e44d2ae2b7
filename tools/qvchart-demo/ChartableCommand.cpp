// The demo's Chartable command. It reaches the library only through the host's class registry
// and property sets, as the host language does.
#include "tools/qvchart-demo/ChartableCommand.h"

#include <cstdio>
#include <exception>

#include "host/gqdatatypes/GraphicsDatatypes.h"
#include "host/tlox/COSClient.h"
#include "host/tlox/ObjectManager.h"
#include "host/tlox/ScriptClass.h"
#include "host/util/utUtil.h"

namespace demo {
namespace {

using graphics::datatype::AnyData;
using tlox::internal::makeInterned;

constexpr const char* kChartable = "vextal.graphics.mixin.Chartable";

// Looks the name up on the class it is given, here the script-defined subclass, so the mixin's
// properties are reached through the class that inherits them.
tlox::COSPropInfo* property(tlox::COSClass* cls, const char* name) {
    return cls->findPropInfo(makeInterned(name)).get();
}

// An empty value gives null data, then null text, and prints as "(none)". The converted string
// belongs to this function, which frees it once it is printed.
void printData(const char* label, tlox::COSValue value) {
    const auto* data = value.isEmpty() ? nullptr : value.as<const AnyData>();
    char* text = data ? data->convert_to_string() : nullptr;
    std::printf("  %s: %s\n", label, text ? text : "(none)");
    utFree(text);
}

// The value must be non-empty and hold an AutoManual, as it is dereferenced at once. Whatever is
// not kManual reads as "auto".
const char* modeName(tlox::COSValue value) {
    return *value.as<const graphics::datatype::AutoManual>() == graphics::datatype::kManual ? "manual"
                                                                                            : "auto";
}

}  // namespace

bool runChartableCommand() {
    // Checked before the script class is defined, since that definition names the mixin as its
    // superclass.
    if (!tlox::findClassByName(makeInterned(kChartable))) {
        std::fprintf(stderr, "qvchart-demo: Chartable is not registered\n");
        return false;
    }
    try {
        std::printf("Chartable:\n");
        tlox::COSClass* cls = host::defineScriptClass({"demo", "LineLike", {kChartable}, {}, {}});
        const matrix::unique_array made(omConstructObjectWithClient(cls, 0, nullptr, COSGetPublicClient()));
        // Property reads and writes need the object itself rather than the host array around it,
        // so the single element is taken out here.
        const tlox::COSInterfacePtr chart = omGetArrayElement(made.get(), 0);
        std::printf("  constructed: %s object\n", zqGetClassName(made.get()));

        const matrix::unique_array y(zqCreateDoubleMatrix(1, 4, zqREAL));
        const double values[] = {10, 20, 15, 30};
        for (int k = 0; k < 4; ++k) zqGetPr(y.get())[k] = values[k];
        const AnyData yData(y.get());
        // The value carries the address of yData, so that local must outlive the call. Setting Y
        // comes before the reads below, which show how the object responds to it.
        chart->setProperty(COSGetPublicClient(), property(cls, "YData"), tlox::COSValue::fromPointer(&yData));

        printData("YData", chart->getProperty(COSGetPublicClient(), property(cls, "YData")));
        // The command sets neither mode and never assigns XData, so the modes and the X values
        // printed from here on come from the class itself.
        std::printf("  YDataMode: %s\n",
                    modeName(chart->getProperty(COSGetPublicClient(), property(cls, "YDataMode"))));
        printData("XData (automatic)", chart->getProperty(COSGetPublicClient(), property(cls, "XData")));
        std::printf("  XDataMode: %s\n",
                    modeName(chart->getProperty(COSGetPublicClient(), property(cls, "XDataMode"))));
        return true;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "qvchart-demo: Chartable failed: %s\n", e.what());
        return false;
    }
}

}  // namespace demo
