// The demo's line commands. They reach the library only through the host's class registry,
// property sets, method calls and update pass, as the host does.
#include "tools/qvchart-demo/LineCommand.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "host/gqscene/Figure.h"
#include "host/gqscene/Group.h"
#include "host/gqscene/LineStrip.h"
#include "host/gqscene/Marker.h"
#include "host/gqscene/SceneClient.h"
#include "host/gqscene/SceneNode.h"
#include "host/gqscene/SvgWriter.h"
#include "host/gqscene/UpdateTraversal.h"
#include "host/tlox/COSClient.h"
#include "host/tlox/ObjectManager.h"
#include "host/zq/matrix.h"
#include "tests/support/SplitMix64.h"
#include "tools/qvchart-demo/DemoText.h"
#include "tools/qvchart-demo/LineBrushLayers.h"

namespace demo {
namespace {

using matrix::unique_array;
using tlox::internal::makeInterned;

// Both commands look the class up by this full name and stop with a message when the registry does
// not know it.
constexpr const char* kLineClass = "vextal.graphics.chart.primitive.Line";

// Each property of the class that has a "<P>Mode" companion, with the mode it reads.
void printModes(tlox::COSClass* cls, const tlox::COSInterfacePtr& line) {
    // A property is listed only if the class also has its name plus "Mode": XData is printed when
    // XDataMode exists. A mode value that is absent or zero prints as auto, any other as manual.
    for (tlox::COSPropInfo* info : cls->properties()) {
        const std::string name = info->getName().str();
        PropInfoPtr mode = cls->findPropInfo(makeInterned(name + "Mode"));
        if (!mode) continue;
        const tlox::COSValue v = line->getProperty(COSGetPublicClient(), mode.get());
        const auto* byte = v.as<const std::uint8_t>();
        std::printf("  %s: %s\n", name.c_str(), byte && *byte ? "manual" : "auto");
    }
}

// Calls the Line's getLegendGraphic method with the object array as its only input, then lists the
// description of each child of the returned group that is a scene node.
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

// --- the drawn line ---

constexpr std::size_t kPoints = 1'000'000;
// One marker per 10,000 points gives 100 markers on the million-point walk.
constexpr std::size_t kMarkerStep = 10'000;
// The NaN gap: points [kGapBegin, kGapEnd), wide enough to see, between two markers.
constexpr std::size_t kGapBegin = 500'100, kGapEnd = 509'900;

template <class Part>
Part* partOf(const tlox::COSInterfacePtr& object) {
    return static_cast<Part*>(gq::partOfLiveObject(object, makeInterned(Part::kClassName)));
}

// Makes a real 1-by-n array owned by the caller, the shape used here for data, colours and marker
// indices alike.
unique_array row(std::size_t n) {
    return unique_array(zqCreateDoubleMatrix(1, n, zqREAL));
}

// The benchmarks' random walk: y_0 = 0, y_i = y_(i-1) + (u(i, 3) - 0.5) with u_0 = 0.5, x_i = i.
struct WalkData {
    unique_array x = row(kPoints), y = row(kPoints);
    // Starting from opposite infinities lets the first finite value set both bounds.
    double low = INFINITY, high = -INFINITY;  // of the finite y
    std::size_t finite = 0;
};

WalkData walkWithGap() {
    WalkData w;
    double* x = zqGetPr(w.x.get());
    double* y = zqGetPr(w.y.get());
    double sum = 0;
    for (std::size_t i = 0; i < kPoints; ++i) {
        // The first step is 0.5 - 0.5, which puts y_0 at 0. The sum also advances inside the gap,
        // so the walk resumes after it at the value it would have had without a gap.
        sum += (i == 0 ? 0.5 : testing_support::uniformAt(i, 3)) - 0.5;
        x[i] = static_cast<double>(i);
        y[i] = i >= kGapBegin && i < kGapEnd ? NAN : sum;
        // Gap points keep their x but stay out of the bounds and the count: 1,000,000 points less
        // 9,800 in the gap leave 990,200 finite ones.
        if (std::isnan(y[i])) continue;
        w.low = std::min(w.low, y[i]);
        w.high = std::max(w.high, y[i]);
        ++w.finite;
    }
    return w;
}

// The data box onto the viewport [0, 1]^2, with a margin.
gui_objects::Matrix4x4d dataToWorld(const WalkData& w) {
    // Maps x from 0..999999 onto 0.05..0.95, and y from low..high onto 0.1..0.9: at y = low the
    // scaled terms cancel and leave 0.1. The y scale is set first because the y offset reads it
    // back, and `high` must exceed `low` for the division. Entries not set here keep their default
    // values.
    gui_objects::Matrix4x4d t;
    t(0, 0) = 0.9 / static_cast<double>(kPoints - 1);
    t(0, 3) = 0.05;
    t(1, 1) = 0.8 / (w.high - w.low);
    t(1, 3) = 0.1 - w.low * t(1, 1);
    return t;
}

// Data without an array counts as zero columns; otherwise each column is one vertex.
std::size_t columnsOf(const graphics::datatype::ArrayBase& data) {
    const zqArray* a = data.getPtr();
    return a ? zqGetN(a) : 0;
}

// The legend icon drawn into a small picture of its own, set into the corner of `svg`.
void addLegendIcon(std::string& svg, tlox::COSClass* cls, const unique_array& self) {
    int nlhs = 1;
    zqArray* outputs[1] = {nullptr};
    zqArray* inputs[1] = {self.get()};
    omCallMethod(cls, makeInterned("getLegendGraphic"), COSGetPublicClient(), nlhs, outputs, 1, inputs, false);
    const unique_array icon(outputs[0]);
    const tlox::COSInterfacePtr group = zqGetObjectElement(icon.get(), 0);
    gq::svg::View view;
    view.width = 60;
    view.height = 30;
    std::string picture = gq::svg::renderScene(group, view);
    // The four characters replaced are the opening "<svg", so the picture must begin with exactly
    // that. The added x and y place it as a nested svg element at (30, 12) in the outer picture.
    picture.replace(0, 4, "<svg x=\"30\" y=\"12\" class=\"LegendIcon\"");
    // The frame follows the nested picture's closing tag, so it is in the outer picture's
    // coordinates and repeats the offset 30, 12 and the size 60 by 30.
    picture.append("<rect x=\"30\" y=\"12\" width=\"60\" height=\"30\" fill=\"none\" stroke=\"#888\"/>\n");
    // Searching from the end finds the outer document's closing tag, and inserting before it keeps
    // the icon inside the outer svg and drawn on top of the line.
    svg.insert(svg.rfind("</svg>"), picture);
    // The icon group is not attached to the figure, so it is deleted here on its own, once its
    // picture exists as text.
    group->deleteObject(COSGetPublicClient());
}

}  // namespace

// The try block spans the whole function body, so an exception from any step is reported on stderr
// and becomes exit code 1.
int runLineDrawCommand(const char* svgPath) try {
    tlox::COSClass* cls = tlox::findClassByName(makeInterned(kLineClass));
    if (!cls) {
        std::fprintf(stderr, "qvchart-demo: %s is not registered\n", kLineClass);
        return 1;
    }
    const WalkData w = walkWithGap();
    const unique_array indices = row(kPoints / kMarkerStep);
    // Marker indices count from 1: they run 1, 10001, ... 990001. Indices 500001 and 510001 are
    // the zero-based points 500000 and 510000, which lie on either side of the gap, so no marker
    // falls on a NaN.
    for (std::size_t k = 0; k < kPoints / kMarkerStep; ++k)
        zqGetPr(indices.get())[k] = static_cast<double>(1 + k * kMarkerStep);
    const unique_array blue = row(3), orange = row(3);
    std::copy_n(std::initializer_list<double>{0.0, 0.447, 0.741}.begin(), 3, zqGetPr(blue.get()));
    std::copy_n(std::initializer_list<double>{0.85, 0.325, 0.098}.begin(), 3, zqGetPr(orange.get()));
    const unique_array circle(zqCreateString("o")), width(zqCreateDoubleScalar(1.0)), size(zqCreateDoubleScalar(5.0));
    // `names` owns the name strings while `pairs` only borrows pointers, so both the names and the
    // value arrays must live until the object is constructed. Growing `names` moves the owners,
    // not the arrays they point to.
    std::vector<unique_array> names;
    std::vector<zqArray*> pairs;
    for (const auto& [name, value] :
         {std::pair{"XData", w.x.get()}, {"YData", w.y.get()}, {"Color", blue.get()}, {"LineWidth", width.get()},
          {"Marker", circle.get()}, {"MarkerSize", size.get()}, {"MarkerFaceColor", orange.get()},
          {"MarkerIndices", indices.get()}}) {
        names.emplace_back(zqCreateString(name));
        pairs.push_back(names.back().get());
        pairs.push_back(value);
    }
    // The constructor takes names and values alternately, so the eight properties make 16 entries.
    const unique_array made(
        omConstructObjectWithClient(cls, static_cast<int>(pairs.size()), pairs.data(), COSGetPublicClient()));
    const tlox::COSInterfacePtr line = omGetArrayElement(made.get(), 0);

    // The Line draws in a figure, as the host's lines do.
    const tlox::COSInterfacePtr figure = tlox::createObject(ui::Figure::getClassInstance());
    // The parent is set before the brush layers are added, so addLineBrushLayers finds this figure
    // above the Line and makes no second one; its result can be ignored.
    gq::asSceneNode(line)->setParent(figure, graphics::datatype::PublicClient);
    // Two brush layers, drawn by the same traversal over the Line.
    addLineBrushLayers(line);

    gq::SceneClient client;
    gq::svg::View view;
    // The update and the SVG view get the same 800-by-400 size, so the scene is updated for the
    // size it is drawn at.
    view.width = client.viewportWidth = 800;
    view.height = client.viewportHeight = 400;
    gq::UpdateState state;
    state.transform = dataToWorld(w);
    // Data, brushing and transform must all be in place by now, since the counts and the drawing
    // below read what this single pass leaves in the children.
    gq::UpdateTraversal(client, state).update(figure);

    std::size_t vertices = 0, strips = 0, markers = 0;
    for (const tlox::COSInterfacePtr& child : gq::asGroup(line)->children()) {
        if (const auto* edge = partOf<graphics::primitive::world::LineStrip>(child)) {
            vertices = columnsOf(edge->getVertexData());
            const zqArray* starts = edge->getStripData().getPtr();
            // Strip data holds one more entry than there are strips, so three entries mean two
            // strips. The test for an empty array keeps the unsigned subtraction from wrapping
            // round.
            strips = starts && zqGetNumberOfElements(starts) > 0 ? zqGetNumberOfElements(starts) - 1 : 0;
        } else if (const auto* marker = partOf<graphics::primitive::world::Marker>(child)) {
            markers = columnsOf(marker->getVertexData());
        }
    }
    std::printf("line: n %zu, kept points %zu, strips %zu, vertices %zu, markers %zu\n", kPoints, w.finite, strips,
                vertices, markers);
    // Must follow the update pass, which fills the layers' colours and vertices.
    printLineBrushLayers(line);

    // Both pictures are taken while the objects are alive: the legend icon is asked of the Line,
    // so the figure is deleted only afterwards. Writing the file needs nothing but the finished
    // text.
    std::string svg = gq::svg::renderScene(figure, view);
    addLegendIcon(svg, cls, made);
    figure->deleteObject(COSGetPublicClient());
    return writeDocument(svgPath, svg) ? 0 : 1;
} catch (const std::exception& e) {
    std::fprintf(stderr, "qvchart-demo: line: %s\n", e.what());
    return 1;
}

// Failures are caught here and answered as false, so the caller can go on with its own steps and
// shutdown.
bool runLineCommand() {
    try {
        tlox::COSClass* cls = tlox::findClassByName(makeInterned(kLineClass));
        if (!cls) {
            std::fprintf(stderr, "qvchart-demo: %s is not registered\n", kLineClass);
            return false;
        }
        const unique_array width(zqCreateString("LineWidth")), two(zqCreateDoubleScalar(2.0));
        const unique_array marker(zqCreateString("MarkerSize")), nine(zqCreateDoubleScalar(9.0));
        // The array only borrows the four values; their owners above stay alive through the
        // construction.
        zqArray* pairs[4] = {width.get(), two.get(), marker.get(), nine.get()};
        const unique_array made(omConstructObjectWithClient(cls, 4, pairs, COSGetPublicClient()));
        const tlox::COSInterfacePtr line = omGetArrayElement(made.get(), 0);
        std::printf("Line: constructed with LineWidth 2 and MarkerSize 9\n");
        printModes(cls, line);
        printLegendIcon(cls, made);
        // The Line has no parent here to delete it, so it is destroyed explicitly, after the modes
        // and the legend icon have been read from it.
        static_cast<tlox::COSObject*>(line.get())->destroy();
        return true;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "qvchart-demo: line failed: %s\n", e.what());
        return false;
    }
}

}  // namespace demo
