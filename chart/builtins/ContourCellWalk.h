// The cell walk of the contour kernels: visits, row by row and in increasing column order, the
// cells that a level crosses (or that touch a band), and skips the others without a call.
//
// A cell whose four corners classify alike (all below or all at or above a level; all below
// or all above a band) emits nothing and changes no strip state, so skipping it is exact. The
// classification is done on Z in its own memory order: blocks of 64 matrix rows, one bit per
// row, read down each column (contiguous in the column-major matrix). Per block:
//
//   Pass 1: a word per column of corner bits (bit k: matrix row top + k), and from two
//           neighbouring columns a word of cells to visit (bit k: cell row top + k + 1);
//   Pass 2: transpose the words in 64-by-64 tiles, so that each cell row holds a word per
//           64 columns;
//   Pass 3: for each cell row, visit the set bits in column order.
//
// Consecutive blocks share one matrix row, so each Z element is classified once (the shared
// rows twice). Only visited cells read their corner values and points.
#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "chart/builtins/ContourUtils.h"
#include "chart/builtins/TwoDInputArray.h"

namespace chart::contour_utils {

inline constexpr unsigned kBlockRows = 64;  // matrix rows per block, one bit each

// The threshold t for which `v >= t` equals `clampToFiniteRange(v) >= level` for every v:
// a level above the clamp limit is never reached, one at or below its negative always is
// (by every value but NaN).
inline double effectiveThreshold(double level) {
    if (level > kClampLimit) return std::numeric_limits<double>::quiet_NaN();
    if (level <= -kClampLimit) return -std::numeric_limits<double>::infinity();
    return level;
}

// Bit k set when column[k] >= threshold, for k < n <= 64 (NaN elements give 0). Built for the
// widest vector unit of the machine (chosen once, when the library is loaded).
std::uint64_t maskAtOrAboveDouble(const double* column, unsigned n, double threshold);

template <class T>
inline std::uint64_t maskAtOrAbove(const T* column, unsigned n, double threshold) {
    if constexpr (std::is_same_v<T, double>) {
        return maskAtOrAboveDouble(column, n, threshold);
    } else {
        std::uint64_t bits = 0;
        for (unsigned k = 0; k < n; ++k)
            bits |= static_cast<std::uint64_t>(toDouble(column[k]) >= threshold) << k;
        return bits;
    }
}

inline constexpr index_t kPrefetchColumns = 16;

// The start of a column's piece: the hardware follows the rest of it within the page, but
// does not cross into the next column's page by itself.
template <class T>
inline void prefetchColumnPiece(const T* column) {
    __builtin_prefetch(column);
}

// Transposes a 64-by-64 bit tile: bit j of word i moves to bit i of word j.
inline void transposeBits(std::uint64_t (&a)[64]) {
    std::uint64_t m = 0x00000000FFFFFFFFull;
    for (unsigned j = 32; j != 0; j >>= 1, m ^= m << j) {
        for (unsigned k = 0; k < 64; k = ((k | j) + 1) & ~j) {
            const std::uint64_t t = ((a[k] >> j) ^ a[k | j]) & m;
            a[k] ^= t << j;
            a[k | j] ^= t;
        }
    }
}

// Classifies corners against one level: a cell is visited unless its corners agree.
struct LevelClassifier {
    double threshold;

    using Column = std::uint64_t;
    template <class T>
    Column column(const T* data, unsigned rows) const {
        return maskAtOrAbove(data, rows, threshold);
    }
    // Bit k: cell between rows k and k+1 of the left column `a` and the right column `b`.
    static std::uint64_t cellsToVisit(Column a, Column b) {
        const std::uint64_t across = a ^ b;
        return (a ^ (a >> 1)) | across | (across >> 1);
    }
};

// Classifies corners against a band: a cell is visited unless all its corners are below it
// (or NaN), or all at or above its upper level.
struct BandClassifier {
    double lowerThreshold;
    double upperThreshold;

    struct Column {
        std::uint64_t atOrAboveLower;
        std::uint64_t atOrAboveUpper;
    };
    template <class T>
    Column column(const T* data, unsigned rows) const {
        return {maskAtOrAbove(data, rows, lowerThreshold), maskAtOrAbove(data, rows, upperThreshold)};
    }
    static std::uint64_t cellsToVisit(Column a, Column b) {
        const std::uint64_t anyInOrAbove = a.atOrAboveLower | b.atOrAboveLower;
        const std::uint64_t allAbove = a.atOrAboveUpper & b.atOrAboveUpper;
        return (anyInOrAbove | (anyInOrAbove >> 1)) & ~(allAbove & (allAbove >> 1));
    }
};

// Walks the cells of the M-by-N matrix `z`: `startRow(r)` before the first visited cell of
// cell row r, then `visit(r, c)` for each visited cell of that row in increasing column order.
template <class T, class Classifier, class StartRow, class Visit>
void walkCells(const T* z, index_t rowCount, index_t columnCount, const Classifier& classifier,
               StartRow&& startRow, Visit&& visit) {
    const index_t groups = (columnCount + 63) / 64;
    std::vector<std::uint64_t> cellColumns(groups * 64, 0);    // pass 1: per column
    std::vector<std::uint64_t> cellRows(groups * kBlockRows);  // pass 2: per cell row and group
    for (index_t top = 0; top + 1 < rowCount; top += kBlockRows - 1) {
        const unsigned rows = static_cast<unsigned>(std::min<index_t>(kBlockRows, rowCount - top));
        const std::uint64_t rowMask = (std::uint64_t{1} << (rows - 1)) - 1;

        // Pass 1: corner classes per column, cells to visit per column.
        std::uint64_t any = 0;
        typename Classifier::Column previous = classifier.column(z + top, rows);
        for (index_t c = 1; c < columnCount; ++c) {
            // Each column's piece is short and a page away from the next one: ask for it ahead.
            if (c + kPrefetchColumns < columnCount)
                prefetchColumnPiece(z + (c + kPrefetchColumns) * rowCount + top);
            const typename Classifier::Column current = classifier.column(z + c * rowCount + top, rows);
            const std::uint64_t cells = Classifier::cellsToVisit(previous, current) & rowMask;
            cellColumns[c] = cells;
            any |= cells;
            previous = current;
        }
        if (any == 0) continue;

        // Pass 2: per cell row, a word of columns for each group of 64.
        for (index_t g = 0; g < groups; ++g) {
            std::uint64_t tile[64];
            std::uint64_t tileAny = 0;
            for (unsigned i = 0; i < 64; ++i) tileAny |= tile[i] = cellColumns[g * 64 + i];
            if (tileAny != 0) transposeBits(tile);
            for (unsigned k = 0; k + 1 < rows; ++k) cellRows[k * groups + g] = tileAny ? tile[k] : 0;
        }

        // Pass 3: visit the cells row by row.
        for (unsigned k = 0; k + 1 < rows; ++k) {
            const index_t r = top + k + 1;
            const std::uint64_t* words = &cellRows[k * groups];
            bool started = false;
            for (index_t g = 0; g < groups; ++g) {
                for (std::uint64_t w = words[g]; w != 0; w &= w - 1) {
                    if (!started) {
                        startRow(r);
                        started = true;
                    }
                    visit(r, g * 64 + static_cast<index_t>(std::countr_zero(w)));
                }
            }
        }
    }
}

}  // namespace chart::contour_utils
