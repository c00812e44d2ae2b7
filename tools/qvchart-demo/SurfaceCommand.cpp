// The demo's surface command. It reaches the library only through the host's class registry and
// update pass, as the host does; the data caches are filled as the host's surface chart fills them.
#include "tools/qvchart-demo/SurfaceCommand.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <string>

#include "host/gqscene/Figure.h"
#include "host/gqscene/Group.h"
#include "host/gqscene/Marker.h"
#include "host/gqscene/Quadrilateral.h"
#include "host/gqscene/SceneClient.h"
#include "host/gqscene/SurfaceXYZData.h"
#include "host/gqscene/SvgWriter.h"
#include "host/gqscene/UpdateTraversal.h"
#include "host/gqscene/VertexOrder.h"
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

// A block of 12-by-10 vertices (11-by-9 cells) in style 2 and three lone vertices in style 1 past
// it: the highlights take the colour of the first brushed vertex in storage order, the block's.
unique_array sampleBrushData() {
    unique_array brush(zqCreateDoubleMatrix(kSide, kSide, zqREAL));
    double* b = zqGetPr(brush.get());
    for (std::size_t j = 30; j < 40; ++j)
        for (std::size_t i = 20; i < 32; ++i) b[i + j * kSide] = 2;
    for (const std::size_t k : {10 + 45 * kSide, 45 + 50 * kSide, 50 + 55 * kSide}) b[k] = 1;
    return brush;
}

// A figure whose brush styles are red and a bright blue.
tlox::COSInterfacePtr figureWithTwoStyles() {
    const tlox::COSInterfacePtr figure = tlox::createObject(ui::Figure::getClassInstance());
    const unique_array map(zqCreateDoubleMatrix(2, 3, zqREAL));
    const double rows[] = {1, 0, 0, 0.2, 0, 1};  // column-major: red (1, 0, 0), blue (0, 0.2, 1)
    std::copy(std::begin(rows), std::end(rows), zqGetPr(map.get()));
    partOf<ui::Figure>(figure)->setBrushStyleMap(map.get());
    return figure;
}

// The highlights the brushing overlay drew: quads and markers.
void printBrushing(const tlox::COSInterfacePtr& surface) {
    std::size_t quads = 0, markers = 0;
    for (const tlox::COSInterfacePtr& child : gq::asGroup(surface)->children())
        if (const auto* overlay = gq::asGroup(child))
            for (const tlox::COSInterfacePtr& highlight : overlay->children()) {
                if (const auto* q = partOf<graphics::primitive::world::Quadrilateral>(highlight))
                    quads += gq::quadsOf(*q).size();
                if (const auto* m = partOf<graphics::primitive::world::Marker>(highlight))
                    markers += zqGetNumberOfElements(m->getVertexIndices().getPtr());
            }
    std::printf("brushing: %zu quads, %zu markers\n", quads, markers);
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
    const tlox::COSInterfacePtr figure = figureWithTwoStyles();
    gq::asGroup(figure)->addChild(surface);
    const PropInfoPtr brushData = cls->findPropInfo(makeInterned("BrushData"));
    const gd::NumericMatrix brushed(sampleBrushData().get());
    surface->setProperty(COSGetPublicClient(), brushData.get(), tlox::COSValue::fromPointer(&brushed));

    gq::SceneClient client;
    gq::UpdateState state;
    state.transform = dataToWorld();
    gq::UpdateTraversal(client, state).update(figure);

    std::printf("children:\n");
    for (const tlox::COSInterfacePtr& child : gq::asGroup(surface)->children())
        if (const auto* node = gq::asSceneNode(child); node && !node->getDescription().empty())
            std::printf("  %s\n", node->getDescription().c_str());
    for (const tlox::COSInterfacePtr& child : gq::asGroup(surface)->children())
        if (const auto* face = partOf<graphics::primitive::world::Quadrilateral>(child))
            std::printf("Face: %zu vertices, %zu quads\n", zqGetN(face->getVertexData().getPtr()),
                        gq::quadsOf(*face).size());
    printBrushing(surface);

    gq::svg::View view;
    view.azimuth = -37.5;
    view.elevation = 30;
    const std::string svg = gq::svg::renderScene(figure, view);
    gq::asGroup(figure)->removeChild(surface);
    surface->deleteObject(COSGetPublicClient());
    return writeDocument(svgPath, svg) ? 0 : 1;
} catch (const std::exception& e) {
    std::fprintf(stderr, "qvchart-demo: surface: %s\n", e.what());
    return 1;
}

}  // namespace demo
