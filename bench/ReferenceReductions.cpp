// The plain per-column reductions.
#include "bench/ReferenceReductions.h"

namespace bench::reference {

void minMaxByX(const double* x, const double* y, std::size_t n, double x0, double x1, std::size_t columns,
               double* low, double* high) {
    for (std::size_t c = 0; c < columns; ++c) {
        low[c] = std::numeric_limits<double>::infinity();
        high[c] = -std::numeric_limits<double>::infinity();
    }
    const double perUnit = static_cast<double>(columns) / (x1 - x0);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = (x[i] - x0) * perUnit;
        // Also false for a NaN x, which no column holds (nor may it be converted to an index).
        if (!(t >= 0 && t < static_cast<double>(columns))) continue;
        const std::size_t c = static_cast<std::size_t>(t);
        if (y[i] < low[c]) low[c] = y[i];
        if (y[i] > high[c]) high[c] = y[i];
    }
}

void m4ByIndex(const double* y, std::size_t n, std::size_t columns, std::size_t* out) {
    // Column c holds the points from ceil(c n / columns) to ceil((c + 1) n / columns), that one
    // left out: the points i with i * columns / n == c.
    const auto columnStart = [&](std::size_t c) { return (c * n + columns - 1) / columns; };
    for (std::size_t c = 0; c < columns; ++c) {
        std::size_t* column = out + 4 * c;
        const std::size_t first = columnStart(c), end = columnStart(c + 1);
        if (first == end) {
            column[0] = column[1] = column[2] = column[3] = kNoPoint;
            continue;
        }
        std::size_t lowest = first, highest = first;
        double low = y[first], high = y[first];
        for (std::size_t i = first + 1; i < end; ++i) {
            if (y[i] < low) {
                low = y[i];
                lowest = i;
            }
            if (y[i] > high) {
                high = y[i];
                highest = i;
            }
        }
        column[0] = first;
        column[1] = end - 1;
        column[2] = lowest;
        column[3] = highest;
    }
}

}  // namespace bench::reference
