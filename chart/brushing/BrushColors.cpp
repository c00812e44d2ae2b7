// The colours of brush styles.
#include "chart/brushing/BrushColors.h"

#include <algorithm>

#include "chart/brushing/BrushBytes.h"
#include "chart/framework/HostArrayRoutines.h"
#include "host/gqutils/Ancestor.h"
#include "host/tlox/COSClass.h"

namespace chart {

// The null test comes first because the calls after it read the array. Dividing the element count
// by 3, not multiplying the rows, leaves no product to overflow. A map that passes has at least
// one row, which getBrushColor needs for its modulo.
bool isBrushStyleMap(const zqArray* map) {
    return map && arrayClassId(map) == zqDOUBLE_CLASS && !zqIsComplex(map) && !zqIsSparse(map) &&
           zqGetN(map) == 3 && arrayFirstDimension(map) != 0 &&
           arrayElementCount(map) / 3 == arrayFirstDimension(map);  // the data hold every row
}

FigureBrushStyleMap::FigureBrushStyleMap(PropInfoPtr property, tlox::COSInterfacePtr figure, tlox::COSValue value)
    : property_(std::move(property)), figure_(std::move(figure)), value_(value) {
    // A value that is no style map leaves map_ null but stays in value_, so the destructor still
    // gives it back.
    if (const zqArray* map = value_.as<const zqArray>(); isBrushStyleMap(map)) map_ = map;
}

FigureBrushStyleMap::~FigureBrushStyleMap() {
    // A default-made holder has no property, and so nothing to give back.
    if (!property_ || value_.isEmpty()) return;
    property_->releaseValue(figure_.get(), value_);
}

FigureBrushStyleMap getFigureBrushStyleMap(tlox::COSInterfacePtr object) {
    static const tlox::COSInterned figureName = tlox::internal::makeInterned("vextal.ui.Figure");
    static const tlox::COSInterned mapName = tlox::internal::makeInterned("BrushStyleMap");
    tlox::COSClass* figureClass = tlox::findClassByName(figureName);
    if (!figureClass) return {};
    const tlox::COSInterfacePtr figure = gqutils::getAncestor(object, figureClass, false);
    tlox::COSClass* cls = figure ? figure->getClass() : nullptr;
    if (!cls) return {};
    PropInfoPtr property = cls->findPropInfo(mapName);
    if (!property) return {};
    // The value is read before `property` moves into the holder, which later releases it through
    // that property on the same figure.
    const tlox::COSValue value = property->getValue(figure.get());
    return FigureBrushStyleMap(std::move(property), figure, value);
}

void getBrushColor(std::size_t k, const zqArray* map, std::uint8_t* rgb) {
    if (!isBrushStyleMap(map)) {
        rgb[0] = 255;
        rgb[1] = 0;
        rgb[2] = 0;
        return;
    }
    const std::uint64_t rows = arrayFirstDimension(map);
    // With 3 rows, k = 5 gives row 4 % 3 = 1, so the loop below reads elements 1, 4 and 7; k = 4
    // wraps round to row 0.
    const std::uint64_t row = (static_cast<std::uint64_t>(k) - 1) % rows;
    const double* values = zqGetPr(map);
    for (std::uint64_t c = 0; c < 3; ++c) rgb[c] = lowByteOfTruncation(values[row + c * rows] * 255.0);
}

void getBrushColor(const std::uint8_t* bytes, std::size_t count, std::size_t first, std::size_t stride,
                   const zqArray* map, std::uint8_t* rgb) {
    // With first = 2, stride = 4 and count = 3 the loop looks at bytes 2, 6 and 10.
    std::size_t k = 0;
    for (std::size_t i = 0, at = first; i < count; ++i, at += stride) {
        if (bytes[at] != 0) {
            k = bytes[at];
            break;
        }
    }
    getBrushColor(k, map, rgb);
}

void getBrushColor(const std::uint8_t* bytes, std::size_t count, const zqArray* map, std::uint8_t* rgb) {
    const std::uint8_t* found = std::find_if(bytes, bytes + count, [](std::uint8_t b) { return b != 0; });
    getBrushColor(found == bytes + count ? 0 : *found, map, rgb);
}

}  // namespace chart
