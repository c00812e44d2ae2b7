// The classification of one layer (page) of the isosurface's volume: a code byte per node and
// the square code of every four neighbouring nodes, with vector instructions where there are.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>

namespace chart::isosurface {

// Values beyond +-kClampLimit are clamped to it before they are interpolated.
inline constexpr double kClampLimit = std::numeric_limits<double>::max() / 3;  // 5.992310449541053e+307

// bits[n] gets bit 0 when values[n], clamped, is above the isovalue, and bit 4 when it is NaN.
// Answers whether some value of the layer lies beyond the clamp limit (an infinity included),
// so that the clamp can be skipped where it changes nothing.
bool classifyLayer(const double* values, std::size_t count, double isovalue, std::uint8_t* bits);

// out[j] = left[j] | right[j] << 1 | left[j + 1] << 2 | right[j + 1] << 3 for j < rows - 1: the
// codes of a column of nodes (left) and of its neighbour column (right) joined into squares.
void joinSquares(const std::uint8_t* left, const std::uint8_t* right, std::size_t rows, std::uint8_t* out);

}  // namespace chart::isosurface
