// Plain reductions of a line to pixel columns, written as a user of the data would write them
// (one scalar loop over the points, nothing skipped, nothing vectorised by hand), so that
// bench_line reads the Line's level-of-detail task beside what the obvious code costs on the
// same arrays.
#pragma once

#include <cstddef>
#include <limits>

namespace bench::reference {

// An index that names no point: the entries of a column that holds none.
inline constexpr std::size_t kNoPoint = std::numeric_limits<std::size_t>::max();

// Min-max per column, binned by x: `columns` columns of equal width over [x0, x1) (x1 > x0), and
// for each column c the lowest and the highest y of the points whose x falls in it, in low[c]
// and high[c]: +Inf and -Inf for a column that none falls in. A point whose x lies outside
// [x0, x1) or is NaN falls in no column; a NaN y changes no extreme.
void minMaxByX(const double* x, const double* y, std::size_t n, double x0, double x1, std::size_t columns,
               double* low, double* high);

// M4 per column, binned by index: point i (0-based) lies in column i * columns / n, and for each
// column c, out[4c .. 4c+3] are the indices of its first, last, lowest and highest points (the
// earliest of equal heights), or kNoPoint all four for a column that holds no point (fewer
// points than columns). For finite y.
void m4ByIndex(const double* y, std::size_t n, std::size_t columns, std::size_t* out);

}  // namespace bench::reference
