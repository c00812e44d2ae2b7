// The colours of brush styles: the BrushStyleMap of the figure above a chart object and the
// colour it gives a brush value.
//
// A style map is a full, real double R-by-3 matrix with R >= 1: row s (elements s, s + R and
// s + 2R, column-major) holds the red, green and blue of brush style s + 1, each expected in
// [0, 1]. Any other value counts as no map, and without a map every style is red (255, 0, 0).
#pragma once

#include <cstddef>
#include <cstdint>

#include "host/tlox/COSInterfacePtr.h"
#include "host/tlox/COSPropInfo.h"
#include "host/zq/zqArray.h"

namespace chart {

// Whether `map` is a style map (see above); false for null.
bool isBrushStyleMap(const zqArray* map);

// The BrushStyleMap value of a figure, as the figure's property handed it out, held while one
// update uses it and given back through the property's releaseValue when this goes (on every
// path, an error's too).
class FigureBrushStyleMap {
  public:
    FigureBrushStyleMap() = default;
    FigureBrushStyleMap(PropInfoPtr property, tlox::COSInterfacePtr figure, tlox::COSValue value);
    ~FigureBrushStyleMap();
    FigureBrushStyleMap(const FigureBrushStyleMap&) = delete;  // one holder gives the value back once
    FigureBrushStyleMap& operator=(const FigureBrushStyleMap&) = delete;

    // The map when the value is a style map, else null.
    const zqArray* get() const { return map_; }

  private:
    PropInfoPtr property_;
    tlox::COSInterfacePtr figure_;
    tlox::COSValue value_;
    const zqArray* map_ = nullptr;
};

// The BrushStyleMap of the nearest "vextal.ui.Figure" above `object` (from its parent up). Holds
// no map when the figure class is not registered, there is no figure above the object, the
// figure has no such property or its value is no style map.
FigureBrushStyleMap getFigureBrushStyleMap(tlox::COSInterfacePtr object);

// Each writes the red, green and blue of a brush value to rgb[0..2] (the caller adds alpha).
// Brush value k, k >= 1 for style k: map row (k - 1) mod R, in unsigned 64-bit arithmetic (so 0
// wraps to (2^64 - 1) mod R); each component lowByteOfTruncation(v * 255.0), so 1.0 -> 255,
// 0.5 -> 127, 1.5 -> 126.
void getBrushColor(std::size_t k, const zqArray* map, std::uint8_t* rgb);
// k: the first non-zero of the `count` bytes at first, first + stride, ... (0 when all are 0).
void getBrushColor(const std::uint8_t* bytes, std::size_t count, std::size_t first, std::size_t stride,
                   const zqArray* map, std::uint8_t* rgb);
// k: the first non-zero of the `count` bytes from `bytes` on (0 when all are 0).
void getBrushColor(const std::uint8_t* bytes, std::size_t count, const zqArray* map, std::uint8_t* rgb);

}  // namespace chart
