// The cell walk of the contour kernels: visits, row by row and in increasing column order, the
// cells that a level crosses (or that touch a band), and skips the others without a call.
//
// A cell whose four corners classify alike (all below or all at or above a level; all below
// or all above a band) emits nothing and changes no strip state, so skipping it is exact. The
// classification is done on Z in its own memory order: blocks of 64 matrix rows per word (one
// or more words, by classifier), one bit per row, read down each column (contiguous in the
// column-major matrix). Per block:
//
//   Pass 1: words per column of corner bits (bit k of word w: matrix row top + 64 w + k), and
//           from two neighbouring columns words of cells to visit (cell row top + 64 w + k + 1);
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
#include <span>
#include <vector>

#include "chart/builtins/ContourUtils.h"
#include "chart/builtins/TwoDInputArray.h"

namespace chart::contour_utils {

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

// Bits k set when column[k] >= each of two thresholds, from one read of the column.
struct MaskPair {
    std::uint64_t atOrAboveFirst;
    std::uint64_t atOrAboveSecond;
};
MaskPair maskPairAtOrAboveDouble(const double* column, unsigned n, double first, double second);

// The variants of the two double masks, one per vector unit, so that tests can hold each of
// them against the plain comparison on any machine; the walk uses the widest one available.
struct MaskVariant {
    const char* unit;
    bool available;
    std::uint64_t (*mask)(const double* column, unsigned n, double threshold);
    MaskPair (*maskPair)(const double* column, unsigned n, double first, double second);
};
std::span<const MaskVariant> maskVariants();

template <class T>
inline MaskPair maskPairAtOrAbove(const T* column, unsigned n, double first, double second) {
    if constexpr (std::is_same_v<T, double>) {
        return maskPairAtOrAboveDouble(column, n, first, second);
    } else {
        return {maskAtOrAbove(column, n, first), maskAtOrAbove(column, n, second)};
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

// Per cell row k (of `rowCount`) and group g of 64 columns, the word whose bit i is bit k of
// column 64g + i of the per-column words `columnWords` (`words` a column, word w holding rows
// 64w to 64w + 63).
inline void transposeToRows(const std::vector<std::uint64_t>& columnWords, index_t columnCount,
                            unsigned words, index_t rowCount, std::vector<std::uint64_t>& rowWords) {
    const index_t groups = (columnCount + 63) / 64;
    rowWords.assign(groups * rowCount, 0);
    for (unsigned w = 0; index_t{64} * w < rowCount; ++w)
        for (index_t g = 0; g < groups; ++g) {
            std::uint64_t tile[64];
            std::uint64_t any = 0;
            for (unsigned i = 0; i < 64; ++i) {
                const index_t c = g * 64 + i;
                any |= tile[i] = c < columnCount ? columnWords[c * words + w] : 0;
            }
            if (any == 0) continue;
            transposeBits(tile);
            for (unsigned i = 0; i < 64 && index_t{64} * w + i < rowCount; ++i)
                rowWords[(index_t{64} * w + i) * groups + g] = tile[i];
        }
}

// The corner classes of a column piece of `rows` values: a word for each 64 rows of the block's
// `words`, then a zero word (the rows below the block).
template <class T, class Classifier>
void classifyColumnPiece(const Classifier& classifier, const T* piece, index_t rows, unsigned words,
                         typename Classifier::Column* out) {
    for (unsigned w = 0; w < words; ++w) {
        const index_t first = index_t{64} * w;
        out[w] = first < rows ? classifier.column(piece + first,
                                                  static_cast<unsigned>(std::min<index_t>(64, rows - first)))
                              : typename Classifier::Column{};
    }
    out[words] = typename Classifier::Column{};
}

// The bits of word w (cell rows 64w to 64w + 63) that are cell rows of a block of `cellRows`.
inline std::uint64_t cellRowsOfWord(unsigned w, index_t cellRows) {
    const index_t first = index_t{64} * w;
    return first >= cellRows         ? 0
           : cellRows - first >= 64 ? ~std::uint64_t{0}
                                    : (std::uint64_t{1} << (cellRows - first)) - 1;
}

// Bits one row further down: bit k of the result is bit k+1 of `word`, the top bit comes from
// the next word of the column.
inline std::uint64_t nextRow(std::uint64_t word, std::uint64_t next) {
    return (word >> 1) | (next << 63);
}

// Classifies corners against one level: a cell is visited unless its corners agree.
struct LevelClassifier {
    // Few cells are visited: one block of whole columns, so that Z is classified in its own
    // memory order, one pass from its first element to its last.
    static unsigned wordsPerBlock(index_t rowCount) { return static_cast<unsigned>((rowCount + 63) / 64); }
    double threshold;

    using Column = std::uint64_t;
    template <class T>
    Column column(const T* data, unsigned rows) const {
        return maskAtOrAbove(data, rows, threshold);
    }
    // Bit k: the cell between rows k and k+1 of the left column `a` and the right column `b`
    // (`aNext`, `bNext`: the next words of the two columns).
    static std::uint64_t cellsToVisit(Column a, Column b, Column aNext, Column bNext) {
        const std::uint64_t across = a ^ b;
        return (a ^ nextRow(a, aNext)) | across | nextRow(across, aNext ^ bNext);
    }
};

// Classifies corners against a band: a cell is visited unless all its corners are below it
// (or NaN), or all at or above its upper level.
struct BandClassifier {
    // Many cells are visited and read Z again: in the row walk, blocks short enough to stay in
    // the cache; in the column walk, a page of rows (each column piece is one page).
    static unsigned wordsPerBlock(index_t) { return 1; }
    static unsigned columnWalkWords(index_t) { return 8; }
    double lowerThreshold;
    double upperThreshold;

    struct Column {
        std::uint64_t atOrAboveLower;
        std::uint64_t atOrAboveUpper;
    };
    template <class T>
    Column column(const T* data, unsigned rows) const {
        const MaskPair bits = maskPairAtOrAbove(data, rows, lowerThreshold, upperThreshold);
        return {bits.atOrAboveFirst, bits.atOrAboveSecond};
    }
    static std::uint64_t cellsToVisit(Column a, Column b, Column aNext, Column bNext) {
        const std::uint64_t anyInOrAbove = a.atOrAboveLower | b.atOrAboveLower;
        const std::uint64_t allAbove = a.atOrAboveUpper & b.atOrAboveUpper;
        return (anyInOrAbove | nextRow(anyInOrAbove, aNext.atOrAboveLower | bNext.atOrAboveLower)) &
               ~(allAbove & nextRow(allAbove, aNext.atOrAboveUpper & bNext.atOrAboveUpper));
    }
    // The cells whose four corners are all inside the band (code 40): one that continues its
    // row's strip only adds its right pair, which needs no values.
    static std::uint64_t cellsSettledByClasses(Column a, Column b, Column aNext, Column bNext) {
        const std::uint64_t in = a.atOrAboveLower & ~a.atOrAboveUpper & b.atOrAboveLower & ~b.atOrAboveUpper;
        const std::uint64_t inNext =
            aNext.atOrAboveLower & ~aNext.atOrAboveUpper & bNext.atOrAboveLower & ~bNext.atOrAboveUpper;
        return in & nextRow(in, inNext);
    }
};

// The visits of pass 3 in order: the set bits of the cell-row words, row by row and within a
// row by column; words of rows without any set bit are passed over whole.
class VisitCursor {
  public:
    VisitCursor(const std::uint64_t* rowWords, index_t groups, index_t rows, const std::uint64_t* anyInWord)
        : words_(rowWords), groups_(groups), rows_(rows), anyInWord_(anyInWord) {
        advance();
    }
    bool valid() const { return k_ < rows_; }
    index_t row() const { return k_; }  // the cell row within the block, from 0
    index_t column() const { return g_ * 64 + static_cast<index_t>(std::countr_zero(bits_)); }
    void next() {
        bits_ &= bits_ - 1;
        if (bits_ == 0) advance();
    }

  private:
    // On to the next nonzero word; its row's words are read only when the row's word of
    // rows has a cell to visit (the others hold nothing of this block).
    void advance() {
        for (;;) {
            if (++g_ == groups_) {
                g_ = 0;
                ++k_;
            }
            if (g_ == 0)
                while (k_ < rows_ && anyInWord_[k_ / 64] == 0) k_ = (k_ / 64 + 1) * 64;
            if (k_ >= rows_) return;
            if ((bits_ = words_[k_ * groups_ + g_]) != 0) return;
        }
    }

    const std::uint64_t* words_;
    index_t groups_, rows_;
    const std::uint64_t* anyInWord_;
    index_t k_ = 0, g_ = ~index_t{0};  // the first advance() moves on to group 0 of row 0
    std::uint64_t bits_ = 0;
};

// Visits ahead of the current one whose data is asked for.
inline constexpr unsigned kPrefetchVisits = 8;

// Walks the cells of the M-by-N matrix `z`: `startRow(r)` before the first visited cell of
// cell row r, then `visit(r, c)` for each visited cell of that row in increasing column order,
// with `prefetch(r, c)` a few visits before `visit(r, c)`.
template <class T, class Classifier, class StartRow, class Visit, class Prefetch>
void walkCells(const T* z, index_t rowCount, index_t columnCount, const Classifier& classifier,
               StartRow&& startRow, Visit&& visit, Prefetch&& prefetch) {
    using Column = typename Classifier::Column;
    const unsigned words = Classifier::wordsPerBlock(rowCount);  // of 64 rows per column and block
    const index_t blockRows = index_t{64} * words;
    // A block spans the whole column, or is one column piece of a page or less: then each
    // column's piece is a page away from the next one, and is asked for ahead.
    const bool wholeColumns = blockRows >= rowCount;
    const index_t groups = (columnCount + 63) / 64;
    std::vector<std::uint64_t> cellColumns(groups * 64 * words, 0);  // pass 1: per column and word
    std::vector<std::uint64_t> cellRows;                              // pass 2: per cell row and group
    std::vector<Column> previous(words + 1), current(words + 1);
    std::vector<std::uint64_t> anyInWord(words);
    for (index_t top = 0; top + 1 < rowCount; top += blockRows - 1) {
        const index_t rows = std::min(blockRows, rowCount - top);
        const index_t cellRowCount = rows - 1;

        // Pass 1: corner classes per column, cells to visit per column.
        auto classify = [&](index_t c, std::vector<Column>& out) {
            classifyColumnPiece(classifier, z + c * rowCount + top, rows, words, out.data());
        };
        std::fill(anyInWord.begin(), anyInWord.end(), 0);
        classify(0, previous);
        for (index_t c = 1; c < columnCount; ++c) {
            if (!wholeColumns && c + kPrefetchColumns < columnCount)
                prefetchColumnPiece(z + (c + kPrefetchColumns) * rowCount + top);
            classify(c, current);
            for (unsigned w = 0; w < words; ++w) {
                const std::uint64_t cells =
                    Classifier::cellsToVisit(previous[w], current[w], previous[w + 1], current[w + 1]) &
                    cellRowsOfWord(w, cellRowCount);
                cellColumns[c * words + w] = cells;
                anyInWord[w] |= cells;
            }
            previous.swap(current);
        }

        // Pass 2: per cell row, a word of columns for each group of 64.
        transposeToRows(cellColumns, columnCount, words, cellRowCount, cellRows);

        // Pass 3: visit the cells row by row. The cells a few visits ahead are handed to
        // `prefetch`: a row's cells lie a column (often a page) apart, and their data would
        // otherwise be waited for one cell at a time.
        VisitCursor ahead(cellRows.data(), groups, cellRowCount, anyInWord.data());
        VisitCursor at = ahead;
        for (unsigned d = 0; d < kPrefetchVisits && ahead.valid(); ++d) {
            prefetch(top + ahead.row() + 1, ahead.column());
            ahead.next();
        }
        index_t startedRow = 0;
        for (; at.valid(); at.next()) {
            if (ahead.valid()) {
                prefetch(top + ahead.row() + 1, ahead.column());
                ahead.next();
            }
            const index_t r = top + at.row() + 1;
            if (r != startedRow) {
                startRow(r);
                startedRow = r;
            }
            visit(r, at.column());
        }
    }
}

}  // namespace chart::contour_utils
