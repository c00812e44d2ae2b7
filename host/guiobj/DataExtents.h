// The GUI object library's data extents: the range of a chart object's data in each dimension,
// which the axes fit their automatic limits to, and the constraints the axes put on them.
#pragma once

#include <array>
#include <limits>

namespace gui_objects {

// The finite values' range; NaN bounds when there is none.
struct DataExtents {
    double min = std::numeric_limits<double>::quiet_NaN();
    double max = std::numeric_limits<double>::quiet_NaN();
    // The smallest finite value above 0, for a logarithmic scale; NaN when there is none.
    double minPositive = std::numeric_limits<double>::quiet_NaN();

    bool isEmpty() const { return !(min <= max); }
    // The range of the values above 0 only.
    DataExtents positiveOnly() const {
        return max > 0 ? DataExtents{minPositive, max, minPositive} : DataExtents{};
    }
};

struct XYZDataExtents {
    DataExtents x, y, z;
};

// What the axes count of the data: per dimension, whether only positive values do (a
// logarithmic scale).
struct XYZDataConstraints {
    std::array<bool, 3> positiveOnly{};
};

struct ColorAlphaDataExtents {
    DataExtents color, alpha;
};

}  // namespace gui_objects
