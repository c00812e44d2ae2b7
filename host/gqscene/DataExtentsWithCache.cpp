// The data extents of a line and of a surface as the axes ask them.
#include "host/gqscene/DataExtentsWithCache.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "host/gqdatatypes/NumericReader.h"
#include "host/gqscene/PointSources.h"

namespace gq {
namespace {

using gui_objects::DataExtents;
using gui_objects::XYZDataExtents;
using graphics::datatype::MinMaxArrayBase;
using graphics::datatype::NumericReader;

// 1..n, the positions that stand in for missing coordinates.
DataExtents positions(std::size_t n) {
    return n ? DataExtents{1.0, static_cast<double>(n), 1.0} : DataExtents{};
}

bool isIdentity(const gui_objects::Matrix4x4d& t) {
    return t == gui_objects::Matrix4x4d{};
}

// The extents of the points that `point(k, p)` gives for k below `count` after the transform.
template <class Point>
XYZDataExtents mappedExtents(std::size_t count, const gui_objects::Matrix4x4d& t, Point point) {
    double lo[3] = {INFINITY, INFINITY, INFINITY}, hi[3] = {-INFINITY, -INFINITY, -INFINITY};
    double pos[3] = {INFINITY, INFINITY, INFINITY};
    for (std::size_t k = 0; k < count; ++k) {
        double p[3];
        point(k, p);
        if (!std::isfinite(p[0]) || !std::isfinite(p[1]) || !std::isfinite(p[2])) continue;
        for (int r = 0; r < 3; ++r) {
            const double w = t(r, 0) * p[0] + t(r, 1) * p[1] + t(r, 2) * p[2] + t(r, 3);
            lo[r] = std::min(lo[r], w);
            hi[r] = std::max(hi[r], w);
            if (w > 0) pos[r] = std::min(pos[r], w);
        }
    }
    DataExtents e[3];
    for (int r = 0; r < 3; ++r) {
        if (lo[r] <= hi[r]) e[r] = DataExtents{lo[r], hi[r], std::isfinite(pos[r]) ? pos[r] : NAN};
    }
    return {e[0], e[1], e[2]};
}

void applySwitches(XYZDataExtents& e, bool x, bool y, bool z) {
    if (!x) e.x = {};
    if (!y) e.y = {};
    if (!z) e.z = {};
}

std::size_t countOf(const MinMaxArrayBase& v) {
    const zqArray* a = v.getPtr();
    return a ? zqGetNumberOfElements(a) : 0;
}

}  // namespace

XYZDataExtents getLineXYZDataExtentsWithCache(const MinMaxArrayBase& x, const MinMaxArrayBase& y,
                                              const MinMaxArrayBase& z, bool xLimInclude, bool yLimInclude,
                                              bool zLimInclude, const gui_objects::Matrix4x4d& transform,
                                              const gui_objects::XYZDataConstraints& constraints) {
    // Each array is read in its class, chosen once per array.
    const NumericReader xs(x.getPtr()), ys(y.getPtr()), zs(z.getPtr());
    const bool hasX = !xs.empty(), hasZ = !zs.empty();
    // The line's points are the leading ones that Y and every present X and Z reach: a point
    // past the end of a shorter array has no place, and values past the end of Y belong to none.
    std::size_t covered = ys.size();
    if (hasX) covered = std::min(covered, xs.size());
    if (hasZ) covered = std::min(covered, zs.size());
    const bool wholeArrays =
        (!hasX || xs.size() == covered) && ys.size() == covered && (!hasZ || zs.size() == covered);
    XYZDataExtents e;
    if (isIdentity(transform)) {
        // Each coordinate counts on its own. The extents each cache keeps cover its whole array,
        // so they answer when every array holds exactly the line's points; otherwise the
        // leading points are read once.
        const auto of = [&](const MinMaxArrayBase& v) {
            return wholeArrays ? v.getDataExtents() : graphics::datatype::dataExtentsOf(v.getPtr(), covered);
        };
        e.x = hasX ? of(x) : positions(covered);
        e.y = of(y);
        e.z = hasZ ? of(z) : (covered ? DataExtents{0.0, 0.0} : DataExtents{});
    } else {
        e = points::visitOrOrdinal(hasX ? &xs : nullptr, [&](auto xv) {
            return points::visit(ys, [&](auto yv) {
                return points::visitOrZero(hasZ ? &zs : nullptr, [&](auto zv) {
                    return mappedExtents(covered, transform, [&](std::size_t k, double* p) {
                        p[0] = xv[k];
                        p[1] = yv[k];
                        p[2] = zv[k];
                    });
                });
            });
        });
    }
    for (int d = 0; d < 3; ++d) {
        DataExtents& dim = d == 0 ? e.x : d == 1 ? e.y : e.z;
        if (constraints.positiveOnly[static_cast<std::size_t>(d)]) dim = dim.positiveOnly();
    }
    applySwitches(e, xLimInclude, yLimInclude, zLimInclude);
    return e;
}

XYZDataExtents getSurfaceXYZDataExtentsWithCache(const MinMaxArrayBase& x, const MinMaxArrayBase& y,
                                                 const MinMaxArrayBase& z, bool xLimInclude, bool yLimInclude,
                                                 bool zLimInclude, const gui_objects::Matrix4x4d& transform) {
    const zqArray* za = z.getPtr();
    if (!za || zqIsEmpty(za)) return {};
    const std::size_t m = zqGetM(za), n = zqGetN(za);
    const std::size_t nx = countOf(x), ny = countOf(y);
    XYZDataExtents e;
    if (isIdentity(transform)) {
        e.x = nx ? x.getDataExtents() : positions(n);
        e.y = ny ? y.getDataExtents() : positions(m);
        e.z = z.getDataExtents();
    } else {
        // A vector coordinate is indexed by column (x) or row (y), a matrix one by vertex.
        const NumericReader xs(x.getPtr()), ys(y.getPtr()), zs(za);
        e = mappedExtents(m * n, transform, [&](std::size_t k, double* p) {
            const std::size_t i = k % m, j = k / m;
            p[0] = nx == 0 ? static_cast<double>(j + 1) : nx == m * n ? xs(k) : j < nx ? xs(j) : NAN;
            p[1] = ny == 0 ? static_cast<double>(i + 1) : ny == m * n ? ys(k) : i < ny ? ys(i) : NAN;
            p[2] = zs(k);
        });
    }
    applySwitches(e, xLimInclude, yLimInclude, zLimInclude);
    return e;
}

}  // namespace gq
