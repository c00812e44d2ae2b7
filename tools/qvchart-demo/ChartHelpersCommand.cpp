// The demo's ChartHelpers command. It reaches the library only through the host's class
// registry, as the host language does.
#include "tools/qvchart-demo/ChartHelpersCommand.h"

#include <cstdio>
#include <exception>

#include "host/foundation/Exception.h"
#include "host/gqscene/WorldClasses.h"
#include "host/tlox/COSClient.h"
#include "host/tlox/ObjectManager.h"
#include "host/zq/matrix.h"

namespace demo {
namespace {

using tlox::internal::makeInterned;

// Wraps the node in a host scalar, makes it the method's sole input and asks for one output. The
// returned holder owns that output, so the caller must keep the holder for as long as it uses the
// raw pointer.
matrix::unique_array callStatic(tlox::COSClass* cls, const char* method, const tlox::COSInterfacePtr& node) {
    matrix::unique_array in(omCreateTLOXScalar(node));
    zqArray* inputs[1] = {in.get()};
    // Starts null, so a call that stores nothing gives an empty holder, which printArray shows as
    // [].
    zqArray* outputs[1] = {nullptr};
    int nlhs = 1;
    omCallMethod(cls, makeInterned(method), COSGetPublicClient(), nlhs, outputs, 1, inputs, true);
    return matrix::unique_array(outputs[0]);
}

void printArray(const char* label, const zqArray* a) {
    std::printf("  %s:", label);
    // The null and empty test has to come first, as the later branches read from the array.
    // Objects are sorted out next, because the last branch reads its elements as doubles.
    if (!a || zqIsEmpty(a)) {
        std::printf(" []\n");
    } else if (omIsTLOX(a)) {
        std::printf(" %s object\n", zqGetClassName(a));
    } else {
        for (zqIndex i = 0; i < zqGetNumberOfElements(a); ++i) std::printf(" %g", zqGetPr(a)[i]);
        std::printf("\n");
    }
}

}  // namespace

bool runChartHelpersCommand() {
    tlox::COSClass* cls = tlox::findClassByName(makeInterned("vextal.graphics.chart.internal.ChartHelpers"));
    if (!cls) {
        std::fprintf(stderr, "qvchart-demo: ChartHelpers is not registered\n");
        return false;
    }
    try {
        std::printf("ChartHelpers:\n");
        // Built with no inputs and used just for its class name. The queries below go through the
        // class, not through this object.
        const matrix::unique_array made(omConstructObjectWithClient(cls, 0, nullptr, COSGetPublicClient()));
        std::printf("  constructed: %s object\n", zqGetClassName(made.get()));

        // A pickable figure-like group holding a line-like node and a group with one marker.
        const tlox::COSInterfacePtr figure = gq::createSceneNode("Group");
        const tlox::COSInterfacePtr line = gq::createSceneNode("SceneNode");
        const tlox::COSInterfacePtr group = gq::createSceneNode("Group");
        const tlox::COSInterfacePtr marker = gq::createSceneNode("SceneNode");
        gq::asSceneNode(figure)->pickable = true;
        // The two leaves get different extents, so the figure's printed answer shows which of them
        // went into it.
        gq::asSceneNode(line)->ownExtents = gq::Extents{0, 10, -1, 1, 0, 0};
        gq::asSceneNode(marker)->ownExtents = gq::Extents{2, 3, 4, 5, 0, 1};
        gq::asGroup(figure)->addChild(line);
        gq::asGroup(figure)->addChild(group);
        // The marker now sits two levels below the figure, so its ancestor query starts at the
        // bottom of the tree and the figure's starts at the top.
        gq::asGroup(group)->addChild(marker);

        // The temporary holder lives until the whole statement ends, so the raw pointer stays
        // valid while printArray reads it.
        printArray("getChildExtents(figure)", callStatic(cls, "getChildExtents", figure).get());
        printArray("getPickableAncestor(marker)", callStatic(cls, "getPickableAncestor", marker).get());
        printArray("getPickableAncestor(figure)", callStatic(cls, "getPickableAncestor", figure).get());
    } catch (const foundation::core::except::IMsgIDException& e) {
        std::fprintf(stderr, "qvchart-demo: %s: %s\n", e.identifier().c_str(), e.what());
        return false;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "qvchart-demo: %s\n", e.what());
        return false;
    }
    return true;
}

}  // namespace demo
