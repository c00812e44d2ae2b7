// The demo's surface command. It reaches the library only through the host's class registry and
// update pass, as the host does; the data caches are filled as the host's surface chart fills them.
#include "tools/qvchart-demo/SurfaceCommand.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <string>

#include "host/gqscene/Group.h"
#include "host/gqscene/Quadrilateral.h"
#include "host/gqscene/SceneClient.h"
#include "host/gqscene/SurfaceXYZData.h"
#include "host/gqscene/SvgWriter.h"
#include "host/gqscene/UpdateTraversal.h"
#include "host/tlox/COSClient.h"
#include "host/tlox/ObjectManager.h"
#include "host/tlox/ScriptClass.h"
#include "host/zq/matrix.h"
#include "tools/qvchart-demo/DemoText.h"

namespace demo {
namespace {

namespace gd = graphics::datatype;
using matrix::unique_array;
using tlox::internal::makeInterned;

constexpr std::size_t kSide = 60;  // grid points along x and along y
constexpr double kLow = -3, kHigh = 3;

template <class Part>
Part* partOf(const tlox::COSInterfacePtr& object) {
    return static_cast<Part*>(gq::partOfLiveObject(object, makeInterned(Part::kClassName)));
}

// z = sin(x) cos(y) e^(-(x^2 + y^2) / 10) over [-3, 3]^2: x one per column, y one per row.
void giveSampleGrid(graphics::primitive::SurfaceXYZData& surface) {
    const unique_array x(zqCreateDoubleMatrix(1, kSide, zqREAL)), y(zqCreateDoubleMatrix(1, kSide, zqREAL));
    const unique_array z(zqCreateDoubleMatrix(kSide, kSide, zqREAL));
    for (std::size_t k = 0; k < kSide; ++k)
        zqGetPr(x.get())[k] = zqGetPr(y.get())[k] = kLow + (kHigh - kLow) * static_cast<double>(k) / (kSide - 1);
    for (std::size_t j = 0; j < kSide; ++j)
        for (std::size_t i = 0; i < kSide; ++i) {
            const double xv = zqGetPr(x.get())[j], yv = zqGetPr(y.get())[i];
            zqGetPr(z.get())[i + j * kSide] = std::sin(xv) * std::cos(yv) * std::exp(-(xv * xv + yv * yv) / 10);
        }
    surface.XDataCache = gd::SurfaceXYData(x.get());
    surface.YDataCache = gd::SurfaceXYData(y.get());
    surface.ZDataCache = gd::NumericMatrix(z.get());
}

// The data box [-3, 3]^2 by [-1, 1] onto the world box [0, 1]^3.
gui_objects::Matrix4x4d dataToWorld() {
    gui_objects::Matrix4x4d t;
    const double s = 1 / (kHigh - kLow);
    t(0, 0) = t(1, 1) = s;
    t(0, 3) = t(1, 3) = -kLow * s;
    t(2, 2) = 0.5;
    t(2, 3) = 0.5;
    return t;
}

}  // namespace

int runSurfaceCommand(const char* svgPath) try {
    const std::string base = "vextal.graphics.chart.mixin.SurfaceBrushable";
    if (!tlox::findClassByName(makeInterned(base))) {
        std::fprintf(stderr, "qvchart-demo: SurfaceBrushable is not registered\n");
        return 1;
    }
    tlox::COSClass* cls = host::defineScriptClass({"gq2test", "ConcreteSurfaceBrushable", {base}, {}, {}});
    const unique_array made(omConstructObjectWithClient(cls, 0, nullptr, COSGetPublicClient()));
    const tlox::COSInterfacePtr surface = omGetArrayElement(made.get(), 0);
    auto* data = partOf<graphics::primitive::SurfaceXYZData>(surface);
    if (!data) {
        std::fprintf(stderr, "qvchart-demo: the surface has no data part\n");
        return 1;
    }
    giveSampleGrid(*data);
    std::printf("surface: sample grid %zu-by-%zu\n", kSide, kSide);

    gq::SceneClient client;
    gq::UpdateState state;
    state.transform = dataToWorld();
    gq::UpdateTraversal(client, state).update(surface);

    std::printf("children:\n");
    for (const tlox::COSInterfacePtr& child : gq::asGroup(surface)->children())
        if (const auto* node = gq::asSceneNode(child); node && !node->getDescription().empty())
            std::printf("  %s\n", node->getDescription().c_str());
    for (const tlox::COSInterfacePtr& child : gq::asGroup(surface)->children())
        if (const auto* face = partOf<graphics::primitive::world::Quadrilateral>(child))
            std::printf("Face: %zu vertices, %zu quads\n", zqGetN(face->getVertexData().getPtr()),
                        zqGetNumberOfElements(face->getVertexIndices().getPtr()) / 4);

    gq::svg::View view;
    view.azimuth = -37.5;
    view.elevation = 30;
    const std::string svg = gq::svg::renderScene(surface, view);
    surface->deleteObject(COSGetPublicClient());
    return writeDocument(svgPath, svg) ? 0 : 1;
} catch (const std::exception& e) {
    std::fprintf(stderr, "qvchart-demo: surface: %s\n", e.what());
    return 1;
}

}  // namespace demo
