// The band walk in memory order: blocks of a page of rows, each classified and counted column by
// column, then written row by row in tiles of columns, so that Z, X and Y are read down their
// columns instead of across them.
//
// A row of cells lies a column (often a page) apart in each matrix: visited row by row, every
// cell costs a page walk in three matrices, and a band visits a large share of the cells.
// Strips are joined only along a cell row, so the rows of a block can be traced side by side,
// each with its own strip state, as long as each row writes its strips where they belong in
// the output. Per block, column by column:
//
//   Pass 1: Z's column pieces classified; the cells to visit between each piece and the one
//           before, and among them the cells that the corner classes settle;
//   Pass 2: as each column is classified, its visited cells traced with counting joiners, one
//           per row: the points and strips of every row, and so each row's place in the output;
//   Pass 3: the same cells traced again with joiners that write each row at its place.
//
// Both passes run the same cell steps (ContourCellSteps.h), so they agree on every strip; a
// cell that its corner classes settle (a band's cell inside the band that continues its row's
// strip) is traced without its values. The counting pass does not read X and Y and takes every
// corner point as finite; when the writing pass meets a visited cell with a point that is not
// finite, the walk gives up and the caller runs the row-by-row walk instead, which handles such
// cells.
#pragma once

#include <vector>

#include "chart/builtins/ContourCellWalk.h"
#include "chart/builtins/ContourTracer.h"
#include "chart/builtins/CornerPointReader.h"

namespace chart::contour_utils {

// A cell row's strips counted, without their points.
struct CountedStrips {
    static constexpr bool kWritesPoints = false;
    count_t vertices = 0;
    count_t strips = 0;
    void beginStrip() { ++strips; }
    void reserve(count_t) {}
    void appendReserved(const Point&) { ++vertices; }
    count_t vertexCount() const { return vertices; }
    void reverseFrom(count_t) {}
    bool empty() const { return strips == 0; }
};

// A cell row's strips written into a StripBuffer at the place counted for them.
struct PlacedStrips {
    static constexpr bool kWritesPoints = true;
    StripBuffer* buffer = nullptr;
    count_t vertex = 0;  // the next point and strip of the row
    count_t strip = 0;
    count_t firstStrip = 0;
    void beginStrip() { buffer->placeStart(strip++, vertex); }
    void reserve(count_t) {}
    void appendReserved(const Point& p) { buffer->placePoint(vertex++, p); }
    count_t vertexCount() const { return vertex; }
    void reverseFrom(count_t first) { buffer->reverseRange(first, vertex); }
    bool empty() const { return strip == firstStrip; }
};

// One cell row of a block: its strip flags and its joiner over two sinks. The joiner points at
// the sinks, so a row stays where it was made.
template <class Sink>
struct RowStrips {
    RowStrips() = default;
    RowStrips(const RowStrips&) = delete;
    RowStrips& operator=(const RowStrips&) = delete;
    void restart(const Sink& triangleStart, const Sink& lineStart) {
        triangles = triangleStart;
        lines = lineStart;
        joiner = StripJoiner<Sink>(triangles, lines);
        flags = StripFlags{};
    }
    Sink triangles, lines;
    StripJoiner<Sink> joiner{triangles, lines};
    StripFlags flags;
};

// The band step of one cell of a row: a cell inside the band that continues the row's strip
// (known from the corner classes alone, as traceIntervalCell tells it from the values) adds
// its right pair; any other is traced from its values, loaded only then.
template <class Sink, class LoadValues>
[[gnu::always_inline]] inline void traceBandCell(RowStrips<Sink>& row, bool insideBand, CellCorners& cell,
                                                 LoadValues&& loadValues, double lower, double upper) {
    if (insideBand && !row.flags.newTriangleStrip) {
        row.joiner.continueStrip(cell.points[1], cell.points[2]);
        row.flags.newLineStrip = true;
        return;
    }
    loadValues(cell);
    steps::traceIntervalCell(cell, row.flags, row.joiner, lower, upper);
}

// Walks the cells of Z in column order within blocks of the classifier's rows, calling
// trace(row, traced, cell, loadValues) for each visited cell: `row` the cell row's RowStrips (a
// counting one, then a placing one), `traced` the classifier's word of cells that the corner
// classes settle (bit set: `cell` need not have its values), `loadValues(cell)` loading the
// values. False, with the strips to be discarded, when a visited cell has a corner point that
// is not finite.
template <class T, class Classifier, class Trace>
bool ContourTracer::walkByColumns(const T* z, const Classifier& classifier, Trace&& trace) {
    using Column = typename Classifier::Column;
    const unsigned words = Classifier::columnWalkWords(zInput_.rows());
    const index_t blockRows = index_t{64} * words;
    // Tiles of 256 columns: their pieces of Z, X and Y at a page of rows are 768 pages.
    constexpr index_t kTileGroups = 4;
    constexpr index_t kPrefetchRows = 8;  // a cache line of doubles
    const index_t m = zInput_.rows();
    const index_t n = zInput_.columns();
    const bool wholeColumns = blockRows >= m;
    CornerPointReader pointReader(xInput_, yInput_);
    std::vector<Column> columns(n * (words + 1));       // per column, a word of each 64 rows, and a zero
    std::vector<std::uint64_t> cells(n * words);        // per column and word: the cells to visit
    std::vector<std::uint64_t> settled(n * words);      // of those, the ones the classes settle
    std::vector<std::uint64_t> visitRows, settledRows;  // the two, per cell row and group of 64 columns
    std::vector<RowStrips<CountedStrips>> counted(std::min(blockRows, m) - 1);
    std::vector<RowStrips<PlacedStrips>> placed(counted.size());
    bool inconsistent = false;

    for (index_t top = 0; top + 1 < m; top += blockRows - 1) {
        const index_t rows = std::min(blockRows, m - top);
        const index_t cellRows = rows - 1;
        const auto valuesOf = [&](index_t left, index_t right) {
            return [=](CellCorners& cell) {
                cell.values[0] = clampToFiniteRange(toDouble(z[left]));
                cell.values[1] = clampToFiniteRange(toDouble(z[right]));
                cell.values[2] = clampToFiniteRange(toDouble(z[right + 1]));
                cell.values[3] = clampToFiniteRange(toDouble(z[left + 1]));
            };
        };

        // Passes 1 and 2, column by column: the corner classes of each column piece, the cells to
        // visit between it and the one before, and their points and strips counted per row
        // (every corner point taken as finite; the values of a column piece just read).
        for (index_t k = 0; k < cellRows; ++k) counted[k].restart({}, {});
        bool any = false;
        for (index_t c = 0; c < n; ++c) {
            if (!wholeColumns && c + kPrefetchColumns < n)
                prefetchColumnPiece(z + (c + kPrefetchColumns) * m + top);
            Column* current = &columns[c * (words + 1)];
            classifyColumnPiece(classifier, z + c * m + top, rows, words, current);
            if (c == 0) continue;
            const Column* previous = current - (words + 1);
            for (unsigned w = 0; w < words; ++w) {
                const index_t first = index_t{64} * w;
                const std::uint64_t visit =
                    Classifier::cellsToVisit(previous[w], current[w], previous[w + 1], current[w + 1]) &
                    cellRowsOfWord(w, cellRows);
                const std::uint64_t classesSettle =
                    Classifier::cellsSettledByClasses(previous[w], current[w], previous[w + 1],
                                                      current[w + 1]) &
                    visit;
                cells[c * words + w] = visit;
                settled[c * words + w] = classesSettle;
                any |= visit != 0;
                for (std::uint64_t bits = visit; bits != 0; bits &= bits - 1) {
                    const unsigned b = static_cast<unsigned>(std::countr_zero(bits));
                    const index_t k = first + b;
                    const index_t right = c * m + top + k;
                    CellCorners cell;
                    cell.badPoints = 0;
                    trace(counted[k], (classesSettle >> b & 1) != 0, cell, valuesOf(right - m, right));
                }
            }
        }
        if (!any) continue;

        // Each row's place: after the rows before it. A block's room is taken at once.
        count_t triangleVertices = 0, triangleStrips = 0, lineVertices = 0, lineStrips = 0;
        for (index_t k = 0; k < cellRows; ++k) {
            triangleVertices += counted[k].triangles.vertices;
            triangleStrips += counted[k].triangles.strips;
            lineVertices += counted[k].lines.vertices;
            lineStrips += counted[k].lines.strips;
        }
        triangleStrips_.reserveByProgress(top + cellRows, m - 1, triangleVertices);
        lineStrips_.reserveByProgress(top + cellRows, m - 1, lineVertices);
        StripBuffer::Extent triangleAt = triangleStrips_.extend(triangleVertices, triangleStrips);
        StripBuffer::Extent lineAt = lineStrips_.extend(lineVertices, lineStrips);
        for (index_t k = 0; k < cellRows; ++k) {
            placed[k].restart(
                {&triangleStrips_, triangleAt.firstVertex, triangleAt.firstStrip, triangleAt.firstStrip},
                {&lineStrips_, lineAt.firstVertex, lineAt.firstStrip, lineAt.firstStrip});
            triangleAt.firstVertex += counted[k].triangles.vertices;
            triangleAt.firstStrip += counted[k].triangles.strips;
            lineAt.firstVertex += counted[k].lines.vertices;
            lineAt.firstStrip += counted[k].lines.strips;
        }

        // Pass 3: the rows written at their places, in tiles of kTileGroups groups of 64 columns,
        // row by row within a tile: each row's points go out in runs, and the tile's column
        // pieces stay within reach of the address translation caches.
        transposeToRows(cells, n, words, cellRows, visitRows);
        transposeToRows(settled, n, words, cellRows, settledRows);
        const index_t groups = (n + 63) / 64;
        for (index_t g0 = 0; g0 < groups; g0 += kTileGroups) {
            const index_t g1 = std::min(groups, g0 + kTileGroups);
            for (index_t k = 0; k < cellRows; ++k) {
                CellCorners cell;
                index_t previous = 0;  // the column of the cell before in this row and tile, if any
                for (index_t g = g0; g < g1; ++g) {
                    const std::uint64_t classesSettle = settledRows[k * groups + g];
                    for (std::uint64_t bits = visitRows[k * groups + g]; bits != 0; bits &= bits - 1) {
                        const unsigned b = static_cast<unsigned>(std::countr_zero(bits));
                        const index_t c = 64 * g + b;
                        const index_t right = c * m + top + k, left = right - m;
                        // The cell after the one before shares its left corners, known to be
                        // finite (the walk stops at the first point that is not).
                        bool finite;
                        if (previous != 0 && c == previous + 1) {
                            cell.points[0] = cell.points[1];
                            cell.points[3] = cell.points[2];
                            pointReader.readRight(right, cell.points[1], cell.points[2]);
                            finite = isFinitePoint(cell.points[1]) && isFinitePoint(cell.points[2]);
                        } else {
                            pointReader.read(left, right, cell.points);
                            finite = isFinitePoint(cell.points[0]) && isFinitePoint(cell.points[1]) &&
                                     isFinitePoint(cell.points[2]) && isFinitePoint(cell.points[3]);
                        }
                        if (!finite) return false;
                        previous = c;
                        // The rows below: the next cache line of each column, asked for ahead,
                        // since the tile's columns are too far apart for the hardware to follow.
                        pointReader.prefetch(right + kPrefetchRows, right + kPrefetchRows);
                        __builtin_prefetch(z + right + kPrefetchRows);
                        cell.badPoints = 0;
                        trace(placed[k], (classesSettle >> b & 1) != 0, cell, valuesOf(left, right));
                    }
                }
            }
        }
        for (index_t k = 0; k < cellRows; ++k) {
            placed[k].joiner.flushLineStrip();
            inconsistent |= placed[k].joiner.inconsistentLine();
        }
    }
    joiner_.mergeInconsistency(inconsistent);
    return true;
}

}  // namespace chart::contour_utils
