// The demo's line command. It reaches the library only through the host's class registry,
// property sets and method calls, as the host language does.
#include "tools/qvchart-demo/LineCommand.h"

#include <cstdio>
#include <exception>
#include <string>

#include "host/gqscene/Group.h"
#include "host/gqscene/SceneNode.h"
#include "host/tlox/COSClient.h"
#include "host/tlox/ObjectManager.h"
#include "host/zq/matrix.h"

namespace demo {
namespace {

using matrix::unique_array;
using tlox::internal::makeInterned;

constexpr const char* kLineClass = "vextal.graphics.chart.primitive.Line";

// Each property of the class that has a "<P>Mode" companion, with the mode it reads.
void printModes(tlox::COSClass* cls, const tlox::COSInterfacePtr& line) {
    for (tlox::COSPropInfo* info : cls->properties()) {
        const std::string name = info->getName().str();
        PropInfoPtr mode = cls->findPropInfo(makeInterned(name + "Mode"));
        if (!mode) continue;
        const tlox::COSValue v = line->getProperty(COSGetPublicClient(), mode.get());
        const auto* byte = v.as<const std::uint8_t>();
        std::printf("  %s: %s\n", name.c_str(), byte && *byte ? "manual" : "auto");
    }
}

void printLegendIcon(tlox::COSClass* cls, const unique_array& self) {
    int nlhs = 1;
    zqArray* outputs[1] = {nullptr};
    zqArray* inputs[1] = {self.get()};
    omCallMethod(cls, makeInterned("getLegendGraphic"), COSGetPublicClient(), nlhs, outputs, 1, inputs, false);
    const unique_array icon(outputs[0]);
    auto* group = static_cast<graphics::primitive::world::Group*>(gq::asSceneNode(zqGetObjectElement(icon.get(), 0)));
    std::printf("  legend icon: %s\n", group ? "a group of" : "none");
    if (!group) return;
    for (const tlox::COSInterfacePtr& child : group->children())
        if (const auto* node = gq::asSceneNode(child)) std::printf("    %s\n", node->getDescription().c_str());
}

}  // namespace

bool runLineCommand() {
    try {
        tlox::COSClass* cls = tlox::findClassByName(makeInterned(kLineClass));
        if (!cls) {
            std::fprintf(stderr, "qvchart-demo: %s is not registered\n", kLineClass);
            return false;
        }
        const unique_array width(zqCreateString("LineWidth")), two(zqCreateDoubleScalar(2.0));
        const unique_array marker(zqCreateString("MarkerSize")), nine(zqCreateDoubleScalar(9.0));
        zqArray* pairs[4] = {width.get(), two.get(), marker.get(), nine.get()};
        const unique_array made(omConstructObjectWithClient(cls, 4, pairs, COSGetPublicClient()));
        const tlox::COSInterfacePtr line = omGetArrayElement(made.get(), 0);
        std::printf("Line: constructed with LineWidth 2 and MarkerSize 9\n");
        printModes(cls, line);
        printLegendIcon(cls, made);
        static_cast<tlox::COSObject*>(line.get())->destroy();
        return true;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "qvchart-demo: line failed: %s\n", e.what());
        return false;
    }
}

}  // namespace demo
