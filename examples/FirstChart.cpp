// A first driver of the chart library, playing the host as the README's "Using the library from
// your own program" shows: it loads libqvchart.so, draws a Line of 100 000 points with markers
// and NaN gaps into a figure, sets a property after construction, shows what a misspelt name
// answers, draws a surface, and joins the contour lines of a 200-by-200 grid.
//
//   first_chart [output folder]    writes line.svg and surface.svg there (default: the current one)
//
// The README quotes the parts between the "readme" marks; a test keeps the two in step.
// [readme:includes]
#include <dlfcn.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "host/foundation/Exception.h"
#include "host/foundation/vrk/Detail.h"
#include "host/gqscene/Figure.h"
#include "host/gqscene/Group.h"
#include "host/gqscene/LineStrip.h"
#include "host/gqscene/SceneClient.h"
#include "host/gqscene/SurfaceXYZData.h"
#include "host/gqscene/SvgWriter.h"
#include "host/gqscene/UpdateTraversal.h"
#include "host/gqutils/GQHandle.h"
#include "host/tlox/COSClient.h"
#include "host/tlox/ObjectManager.h"
#include "host/tlox/ScriptClass.h"
#include "host/zq/Gateway.h"
#include "host/zq/Recorders.h"
#include "host/zq/matrix.h"
// [readme:end]

namespace {

using matrix::unique_array;
using tlox::internal::makeInterned;

unique_array text(const char* s) {
    return unique_array(zqCreateString(s));
}
unique_array number(double v) {
    return unique_array(zqCreateDoubleScalar(v));
}
unique_array row(const std::vector<double>& values) {
    unique_array a(zqCreateDoubleMatrix(1, values.size(), zqREAL));
    for (std::size_t k = 0; k < values.size(); ++k) zqGetPr(a.get())[k] = values[k];
    return a;
}

// Writes `document` to `path`; a file it cannot write is named on stderr with the reason.
bool writeFile(const std::string& path, const std::string& document) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    bool written = file && std::fwrite(document.data(), 1, document.size(), file) == document.size();
    int error = errno;
    if (file && std::fclose(file) != 0 && written) {
        written = false;
        error = errno;
    }
    if (!written) {
        std::fprintf(stderr, "first_chart: cannot write %s: %s\n", path.c_str(), std::strerror(error));
        return false;
    }
    std::printf("wrote %s\n", path.c_str());
    return true;
}

// The three parts of the example, below.
bool drawLine(const std::string& folder);
bool drawSurface(const std::string& folder);
bool contourOfAGrid(host::BuiltinFn generatecontourlevelImpl);

}  // namespace

// [readme:main]
int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : ".";
    // The host's loader: load the library, then make a context current and initialise the
    // library in it. The library outlives the context (its cells are freed by the library's code).
    void* library = dlopen(QVCHART_LIBRARY_FILE, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        std::fprintf(stderr, "first_chart: %s\n", dlerror());
        return 1;
    }
    bool ok = false;
    {
        host::Context context;
        context.makeCurrent();
        const auto initialize = reinterpret_cast<void (*)()>(dlsym(library, "QZInitialize_libqvchart"));
        const auto terminate = reinterpret_cast<void (*)()>(dlsym(library, "QZTerminate_libqvchart"));
        // The built-ins are plain exports with the gateway signature.
        const auto contour = reinterpret_cast<host::BuiltinFn>(dlsym(library, "generatecontourlevelImpl"));
        initialize();
        try {
            ok = drawLine(folder) && drawSurface(folder) && contourOfAGrid(contour);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "first_chart: %s\n", e.what());
        }
        terminate();
    }
    dlclose(library);
    return ok ? 0 : 1;
}
// [readme:end]

namespace {

// [readme:line]
// Sets name-value pairs on an object the way the host language does (each value through the
// conversion of its property's datatype): the constructor's road, taken after construction.
void set(const tlox::COSInterfacePtr& object, const char* name, const zqArray* value) {
    const unique_array n = text(name);
    zqArray* pair[2] = {n.get(), const_cast<zqArray*>(value)};
    gqutils::GQHandle::setPVPairs(COSGetPublicClient(), object.get(), 2, pair);
}

// What an update made of a line: its Edge child holds the reduced strips, one per run between
// gaps (the strip data: each strip's first vertex, then the vertex count). The Edge of a line
// whose update failed before it ever drew holds none.
void printEdge(const char* label, const tlox::COSInterfacePtr& line) {
    using graphics::primitive::world::LineStrip;
    for (const tlox::COSInterfacePtr& child : gq::asGroup(line)->children()) {
        auto* edge =
            static_cast<LineStrip*>(gq::partOfLiveObject(child, makeInterned(LineStrip::kClassName)));
        if (!edge) continue;
        const zqArray* vertices = edge->getVertexData().getPtr();
        const zqArray* strips = edge->getStripData().getPtr();
        if (!vertices || !strips || zqGetNumberOfElements(strips) < 2)
            std::printf("%s: the Edge holds no strips\n", label);
        else
            std::printf("%s: %zu vertices in %zu strips\n", label, zqGetN(vertices),
                        zqGetNumberOfElements(strips) - 1);
    }
}

bool drawLine(const std::string& folder) {
    // 100 000 points with two NaN gaps, which break the line, and a marker on every 5000th point.
    const std::size_t n = 100'000;
    std::vector<double> x(n), y(n), markers;
    for (std::size_t i = 0; i < n; ++i) {
        x[i] = static_cast<double>(i);
        y[i] = std::sin(x[i] / 4000) + 0.2 * std::sin(x[i] / 150);
        if ((i >= 30'000 && i < 32'000) || (i >= 70'000 && i < 70'200)) y[i] = NAN;
        if (i % 5000 == 0) markers.push_back(static_cast<double>(i + 1));  // 1-based indices
    }
    const unique_array xs = row(x), ys = row(y), indices = row(markers), blue = row({0, 0.447, 0.741});
    const unique_array names[] = {text("XData"), text("YData"), text("Color"), text("Marker"),
                                  text("MarkerIndices")};
    const unique_array circle = text("o");
    zqArray* pairs[] = {names[0].get(), xs.get(),       names[1].get(), ys.get(),       names[2].get(),
                        blue.get(),     names[3].get(), circle.get(),   names[4].get(), indices.get()};

    tlox::COSClass* lineClass = tlox::findClassByName(makeInterned("vextal.graphics.chart.primitive.Line"));
    const unique_array made(omConstructObjectWithClient(lineClass, 10, pairs, COSGetPublicClient()));
    const tlox::COSInterfacePtr line = omGetArrayElement(made.get(), 0);
    set(line, "LineWidth", number(1.5).get());  // a set after construction; LineWidthMode is now manual

    // The figure holds the line; the update state's transform takes data coordinates onto the
    // viewport [0, 1]^2. Without it the data are drawn where they are, far off the picture.
    const tlox::COSInterfacePtr figure = tlox::createObject(ui::Figure::getClassInstance());
    gq::asSceneNode(line)->setParent(figure, graphics::datatype::PublicClient);
    // A second line, whose X and Y differ in length: its update fails, and its Edge holds no strips.
    const unique_array three = row({1, 2, 3}), two = row({1, 2});
    zqArray* unequal[] = {names[0].get(), three.get(), names[1].get(), two.get()};
    const unique_array madeUnequal(omConstructObjectWithClient(lineClass, 4, unequal, COSGetPublicClient()));
    const tlox::COSInterfacePtr unequalLine = omGetArrayElement(madeUnequal.get(), 0);
    gq::asSceneNode(unequalLine)->setParent(figure, graphics::datatype::PublicClient);
    gq::UpdateState state;
    state.transform(0, 0) = 0.9 / static_cast<double>(n - 1);  // x: [0, n - 1] onto [0.05, 0.95]
    state.transform(0, 3) = 0.05;
    state.transform(1, 1) = 0.35;  // y: [-1.2, 1.2] onto [0.08, 0.92]
    state.transform(1, 3) = 0.5;
    gq::SceneClient client;  // the canvas: its viewport in pixels
    client.viewportWidth = 800;
    client.viewportHeight = 400;
    gq::UpdateTraversal(client, state).update(figure);  // every dirty node of the figure, once

    // An update that fails is a warning about its node; the other nodes of the figure draw all
    // the same.
    printEdge("line", line);
    printEdge("unequal line", unequalLine);
    for (const host::Warning& w : host::warnings().items())
        std::printf("warning %s: %s\n", w.identifier().c_str(), w.text.c_str());

    gq::svg::View view;
    view.width = client.viewportWidth;
    view.height = client.viewportHeight;
    const bool written = writeFile(folder + "/line.svg", gq::svg::renderScene(figure, view));

    // Errors are exceptions with the host's message identifier and a text that says what failed.
    try {
        set(line, "LineWidht", number(2).get());
    } catch (const foundation::core::except::IMsgIDException& e) {
        std::printf("%s: %s\n", e.identifier().c_str(), e.what());
    }
    figure->deleteObject(COSGetPublicClient());  // and the lines with it
    return written;
}
// [readme:end]

// [readme:surface]
// SurfaceBrushable is the base of the host's surface chart: a host-language subclass makes it
// concrete, and its data go into the C++ caches of its SurfaceXYZData part (no property takes them).
bool drawSurface(const std::string& folder) {
    tlox::COSClass* cls = host::defineScriptClass(
        {"example", "Surface", {"vextal.graphics.chart.mixin.SurfaceBrushable"}, {}, {}});
    const unique_array made(omConstructObjectWithClient(cls, 0, nullptr, COSGetPublicClient()));
    const tlox::COSInterfacePtr surface = omGetArrayElement(made.get(), 0);
    auto* data = static_cast<graphics::primitive::SurfaceXYZData*>(
        gq::partOfLiveObject(surface, makeInterned(graphics::primitive::SurfaceXYZData::kClassName)));

    const std::size_t side = 40;  // x one per column, y one per row, z(row, column) column-major
    unique_array x(zqCreateDoubleMatrix(1, side, zqREAL)), y(zqCreateDoubleMatrix(1, side, zqREAL));
    unique_array z(zqCreateDoubleMatrix(side, side, zqREAL));
    for (std::size_t k = 0; k < side; ++k) zqGetPr(x.get())[k] = zqGetPr(y.get())[k] = k / (side - 1.0);
    for (std::size_t j = 0; j < side; ++j)
        for (std::size_t i = 0; i < side; ++i)
            zqGetPr(z.get())[i + j * side] =
                0.5 + 0.4 * std::sin(6 * zqGetPr(x.get())[j]) * std::cos(4 * zqGetPr(y.get())[i]);
    data->XDataCache = graphics::datatype::SurfaceXYData(x.get());
    data->YDataCache = graphics::datatype::SurfaceXYData(y.get());
    data->ZDataCache = graphics::datatype::NumericMatrix(z.get());
    set(surface, "EdgeColor", row({0.3, 0.3, 0.3}).get());

    const tlox::COSInterfacePtr figure = tlox::createObject(ui::Figure::getClassInstance());
    gq::asGroup(figure)->addChild(surface);
    gq::SceneClient client;
    gq::UpdateState state;  // the data already span [0, 1]^3: the identity transform will do
    gq::UpdateTraversal(client, state).update(figure);
    gq::svg::View view;
    view.azimuth = -37.5;
    view.elevation = 30;
    const bool written = writeFile(folder + "/surface.svg", gq::svg::renderScene(figure, view));
    gq::asGroup(figure)->removeChild(surface);
    surface->deleteObject(COSGetPublicClient());
    figure->deleteObject(COSGetPublicClient());
    return written;
}
// [readme:end]

// [readme:contour]
// A point of a contour output: its x and y, compared bit for bit (a strip that goes on in the
// next cell row starts exactly where the last one ended).
using Point = std::pair<double, double>;
using Polyline = std::vector<Point>;

// The contour lines of `z` over the grid `x`, `y` at `level`, joined into whole lines. The
// built-in answers a struct with LineVertices (3-by-L: x, y, 0) and LineStripData (uint32,
// 1-based start columns, then L + 1), strips that never leave one row of grid cells; a line
// that crosses rows goes on in a strip that starts where the last one ended.
std::vector<Polyline> contourLines(host::BuiltinFn generatecontourlevelImpl, const zqArray* x,
                                   const zqArray* y, const zqArray* z, double level) {
    const unique_array l = number(level);
    const zqArray* inputs[] = {x, y, z, l.get()};
    const std::vector<unique_array> out = host::callBuiltin(generatecontourlevelImpl, 1, inputs);
    std::vector<Polyline> strips;
    if (zqIsStruct(out[0].get())) {  // else a 0-by-0 double: no line at this level
        const double* v = zqGetPr(zqGetField(out[0].get(), 0, "LineVertices"));
        const zqArray* s = zqGetField(out[0].get(), 0, "LineStripData");
        const auto* starts = static_cast<const std::uint32_t*>(zqGetData(s));
        for (std::size_t k = 0; k + 1 < zqGetN(s); ++k) {
            strips.emplace_back();
            for (std::uint32_t col = starts[k]; col < starts[k + 1]; ++col)
                strips.back().emplace_back(v[3 * (col - 1)], v[3 * (col - 1) + 1]);
        }
    }
    // Join: every strip keeps the values at or above the level on its right, so a line goes on
    // in the strip that starts at its last point. Open lines first (from a strip nothing leads
    // into), then closed ones.
    std::map<Point, std::size_t> startingAt;
    std::set<Point> ends;
    for (std::size_t k = 0; k < strips.size(); ++k) {
        startingAt.emplace(strips[k].front(), k);
        ends.insert(strips[k].back());
    }
    std::vector<Polyline> lines;
    std::vector<bool> used(strips.size());
    const auto follow = [&](std::size_t k) {
        for (lines.push_back(strips[k]), used[k] = true;;) {
            const auto next = startingAt.find(lines.back().back());
            if (next == startingAt.end() || used[next->second]) return;
            used[next->second] = true;
            const Polyline& more = strips[next->second];
            lines.back().insert(lines.back().end(), more.begin() + 1, more.end());
        }
    };
    for (std::size_t k = 0; k < strips.size(); ++k)
        if (!ends.contains(strips[k].front())) follow(k);
    for (std::size_t k = 0; k < strips.size(); ++k)
        if (!used[k]) follow(k);
    std::printf("contour %g: %zu strips, %zu lines\n", level, strips.size(), lines.size());
    return lines;
}
// [readme:end]

bool contourOfAGrid(host::BuiltinFn generatecontourlevelImpl) {
    const std::size_t side = 200;
    unique_array x(zqCreateDoubleMatrix(side, side, zqREAL)), y(zqCreateDoubleMatrix(side, side, zqREAL));
    unique_array z(zqCreateDoubleMatrix(side, side, zqREAL));
    for (std::size_t j = 0; j < side; ++j)
        for (std::size_t i = 0; i < side; ++i) {
            const std::size_t k = i + j * side;  // column-major: row i, column j
            zqGetPr(x.get())[k] = -2 + 4.0 * j / (side - 1);
            zqGetPr(y.get())[k] = -2 + 4.0 * i / (side - 1);
            zqGetPr(z.get())[k] = std::hypot(zqGetPr(x.get())[k], zqGetPr(y.get())[k]);
        }
    // The circle of radius 1 is one closed line, whatever the number of cell rows it crosses.
    return contourLines(generatecontourlevelImpl, x.get(), y.get(), z.get(), 1.0).size() == 1;
}

}  // namespace
