// Two brush layers on the demo's Line, set and read through the host's properties and methods.
#include "tools/qvchart-demo/LineBrushLayers.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "host/gqdatatypes/GraphicsArrays.h"
#include "host/gqscene/Figure.h"
#include "host/gqscene/LineStrip.h"
#include "host/gqscene/Marker.h"
#include "host/tlox/COSClient.h"
#include "host/tlox/ObjectManager.h"
#include "host/zq/matrix.h"

namespace demo {
namespace {

using matrix::unique_array;
using tlox::internal::makeInterned;

// `value` is what the property's datatype takes: a host array for "any", the value itself else.
template <class Value>
void setProperty(const tlox::COSInterfacePtr& object, const char* name, const Value* value) {
    // `value` travels as a bare pointer, so what it points at must live at least until setProperty
    // returns.
    PropInfoPtr info = object->getClass()->findPropInfo(makeInterned(name));
    object->setProperty(COSGetPublicClient(), info.get(), tlox::COSValue::fromPointer(value));
}

// Reads YData through the same public property access a host client uses; a value that holds no
// array counts as zero points.
std::size_t pointCount(const tlox::COSInterfacePtr& line) {
    PropInfoPtr info = line->getClass()->findPropInfo(makeInterned("YData"));
    const tlox::COSValue value = line->getProperty(COSGetPublicClient(), info.get());
    const auto* y = value.as<const zqArray>();
    const std::size_t n = y ? zqGetNumberOfElements(y) : 0;
    // The count is taken before this call because `y` comes out of `value` and must not be read
    // once the value is released.
    info->releaseValue(line.get(), value);
    return n;
}

tlox::COSInterfacePtr figureAbove(const tlox::COSInterfacePtr& line) {
    tlox::COSInterfacePtr root = line;
    while (tlox::COSInterfacePtr up = root->getParent()) root = up;
    tlox::COSClass* figureClass = ui::Figure::getClassInstance();
    // The classes are compared for identity, so a topmost object of a class derived from Figure
    // would still get a new figure above it.
    if (root->getClass() == figureClass) return root;
    const tlox::COSInterfacePtr figure = tlox::createObject(figureClass);
    gq::asSceneNode(root)->setParent(figure, graphics::datatype::PrivateClient);
    return figure;
}

template <class T>
T* partOf(const tlox::COSInterfacePtr& object) {
    // The cast relies on the lookup using T's own kClassName. Callers test the result for null to
    // learn whether the object has such a part.
    return static_cast<T*>(gq::partOfLiveObject(object, makeInterned(T::kClassName)));
}

// "rgb(r,g,b) ... alpha a" of a 4-by-1 uint8 colour column; "no colour" without one.
void printColour(const zqArray* colour) {
    // Four bytes are read below, so a shorter array is treated like a missing one.
    if (!colour || zqGetNumberOfElements(colour) < 4) {
        std::printf("no colour");
        return;
    }
    const auto* c = static_cast<const std::uint8_t*>(zqGetData(colour));
    std::printf("rgb(%u,%u,%u) alpha %u", c[0], c[1], c[2], c[3]);
}

std::size_t columns(const zqArray* a) {
    return a ? zqGetN(a) : 0;
}

}  // namespace

tlox::COSInterfacePtr addLineBrushLayers(const tlox::COSInterfacePtr& line) {
    const tlox::COSInterfacePtr figure = figureAbove(line);
    // Rows are styles, columns red, green and blue.
    const unique_array map(zqCreateDoubleMatrix(2, 3, zqREAL));
    // Host matrices are stored column by column: the reds 1 and 0, then the greens 0.5 and 0.4,
    // then the blues 0 and 1. Row 1 is thus (1, 0.5, 0) and row 2 is (0, 0.4, 1).
    const double rgb[6] = {1.0, 0.0, 0.5, 0.4, 0.0, 1.0};
    std::copy(rgb, rgb + 6, zqGetPr(map.get()));
    setProperty(figure, "BrushStyleMap", map.get());

    const std::size_t n = pointCount(line);
    const unique_array brush(zqCreateDoubleMatrix(2, n, zqREAL));
    double* b = zqGetPr(brush.get());
    for (std::size_t j = 0; j < n; ++j) {
        // Integer division sets the half-open bounds. With n = 1,000,000 row 1 covers [100000,
        // 250000) and [500000, 600000), and row 2 covers [666666, 900000), so no point is brushed
        // in both rows.
        const bool firstRuns = (j >= n / 10 && j < n / 4) || (j >= n / 2 && j < 3 * n / 5);
        const bool secondRun = j >= 2 * n / 3 && j < 9 * n / 10;
        // Each point is one column of two entries, so 2j is its row 1 and 2j + 1 its row 2; 0
        // leaves the point unbrushed.
        b[2 * j] = firstRuns ? 1 : 0;
        b[2 * j + 1] = secondRun ? 2 : 0;
    }
    // BrushData is passed as a NumericMatrix, whereas BrushStyleMap above takes the host array
    // itself.
    const graphics::datatype::NumericMatrix brushData(brush.get());
    setProperty(line, "BrushData", &brushData);
    return figure;
}

void printLineBrushLayers(const tlox::COSInterfacePtr& line) {
    int nlhs = 1;
    zqArray* outputs[1] = {nullptr};
    const unique_array self(omCreateTLOXScalar(line));
    zqArray* inputs[1] = {self.get()};
    omCallMethod(line->getClass(), makeInterned("getBrushPrimitivesForTesting"), COSGetPublicClient(), nlhs,
                 outputs, 1, inputs, false);
    // The returned cell is owned here and must outlive the loop, which reads the strip and marker
    // arrays out of it.
    const unique_array cell(outputs[0]);
    if (!cell || !zqIsCell(cell.get())) return;
    const zqArray* strips = zqGetCell(cell.get(), 0);
    const zqArray* markers = zqGetCell(cell.get(), 1);
    // The shorter of the two arrays bounds the loop, so `i` is valid in both; a null array counts
    // as zero columns.
    const std::size_t rows = std::min(columns(strips), columns(markers));
    for (std::size_t i = 0; i < rows; ++i) {
        const auto* strip = partOf<graphics::primitive::world::LineStrip>(omGetArrayElement(strips, i));
        const auto* marker = partOf<graphics::primitive::world::Marker>(omGetArrayElement(markers, i));
        // A skipped row still uses up its number, so the printed numbers keep matching the
        // BrushData rows.
        if (!strip || !marker) continue;
        std::printf("  brush row %zu: strip ", i + 1);
        printColour(strip->getColorData().getPtr());
        std::printf(", %zu vertices%s; marker ", columns(strip->getVertexData().getPtr()),
                    strip->getVisible() ? "" : " (hidden)");
        printColour(marker->faceColorData.getPtr());
        std::printf(", %zu vertices\n", columns(marker->getVertexData().getPtr()));
    }
}

}  // namespace demo
