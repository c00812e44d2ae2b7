// Level-of-detail reduction of a line series (see the header for the vocabulary).
#include "host/gqscene/LineLOD.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "host/gqscene/PointSources.h"

namespace gq::lod {
namespace {

constexpr index_t kNoGap = VertexMask::npos;

// Appends points and strip starts; a gap only marks that the next point starts a new strip.
class SelectionBuilder {
public:
    void add(index_t i) {
        if (breakPending_) {
            selection_.starts.push_back(selection_.points.size());
            breakPending_ = false;
        }
        selection_.points.push_back(i);
    }
    void gap() { breakPending_ = true; }
    Selection finish() {
        selection_.starts.push_back(selection_.points.size());
        return std::move(selection_);
    }

private:
    Selection selection_;
    bool breakPending_ = true;
};

// The open run: its column as the range [lo, hi) of t, its first and last points, and its
// lowest and highest points with their heights (keys).
struct Run {
    bool open = false;
    double lo = 0, hi = 0;
    index_t first = 0, last = 0, low = 0, high = 0;
    double lowKey = 0, highKey = 0;
};

// A point's column and height, or none for a gap.
struct Place {
    bool valid;
    double t, key;
};

// Walks the points in order, building runs. XS, YS, ZS are the coordinate sources
// (PointSources.h); Planar selects the planar placement's column and height.
template <class XS, class YS, class ZS, bool Planar>
class Walker {
public:
    Walker(XS xs, YS ys, ZS zs, const VertexMask& gaps, const WorldPlacement& placement, double scale,
           index_t count)
        : xs_(xs), ys_(ys), zs_(zs), gaps_(gaps), placement_(placement), scale_(scale), count_(count),
          kx_(placement.transform(0, 0) * scale), k0_(placement.transform(0, 3) * scale) {}

    Selection envelope() {
        for (index_t i = 0; i < count_;) {
            step(i);
            ++i;
            if constexpr (Planar) {
                if (run_.open && i < count_) extend(i);
            }
        }
        closeRun();
        return out_.finish();
    }

    Selection everyPoint() {
        for (index_t i = 0; i < count_; ++i) {
            if (place(i).valid)
                out_.add(i);
            else
                out_.gap();
        }
        return out_.finish();
    }

private:
    Place place(index_t i) const {
        if (gaps_.test(i)) return {false, 0, 0};
        const double x = xs_[i], y = ys_[i];
        if constexpr (Planar) {
            // Z's gaps are in the mask already (markNonFiniteZ); Z takes no part in t or height.
            if (!std::isfinite(x) || !std::isfinite(y)) return {false, 0, 0};
            return {true, x * kx_ + k0_, y};
        } else {
            const double z = zs_[i];
            if (!std::isfinite(placement_.scaled(0, x)) || !std::isfinite(placement_.scaled(1, y)) ||
                !std::isfinite(placement_.scaled(2, z)))
                return {false, 0, 0};
            return {true, placement_.world(0, x, y, z) * scale_, placement_.world(1, x, y, z)};
        }
    }

    // The exact rule for one point.
    void step(index_t i) {
        const Place p = place(i);
        if (!p.valid) {
            closeRun();
            out_.gap();
            return;
        }
        if (run_.open && p.t >= run_.lo && p.t < run_.hi) {
            if (p.key < run_.lowKey) {
                run_.lowKey = p.key;
                run_.low = i;
            } else if (p.key > run_.highKey) {
                run_.highKey = p.key;
                run_.high = i;
            }
            run_.last = i;
            return;
        }
        closeRun();
        const double column = std::floor(p.t);
        run_ = Run{true, column, column + 1, i, i, i, i, p.key, p.key};
    }

    void closeRun() {
        if (!run_.open) return;
        const index_t a = std::min(run_.low, run_.high), b = std::max(run_.low, run_.high);
        out_.add(run_.first);
        if (a > run_.first) out_.add(a);
        if (b > a) out_.add(b);
        if (run_.last > b) out_.add(run_.last);
        run_.open = false;
    }

    bool inColumn(double t) const { return t >= run_.lo && t < run_.hi; }

    // Extends the open run from point i as far as its column reaches, assuming no gap; checks
    // that at the end and walks the stretch again with `step` when it held one.
    void extend(index_t& i) {
        const index_t begin = i;
        index_t low = run_.low, high = run_.high;
        double lowKey = run_.lowKey, highKey = run_.highKey;
        bool sawNaN = false;
        index_t end;
        const auto track = [&](index_t j, double v) {
            if (!(v >= lowKey && v <= highKey)) {  // rare: a new extreme, or NaN
                if (v < lowKey) {
                    lowKey = v;
                    low = j;
                } else if (v > highKey) {
                    highKey = v;
                    high = j;
                } else {
                    sawNaN = true;
                }
            }
        };
        if constexpr (std::is_same_v<XS, points::Ordinal>) {
            end = columnEnd(begin);
            for (index_t j = begin; j < end; ++j) track(j, ys_[j]);
        } else {
            index_t j = begin;
            for (; j < count_; ++j) {
                if (!inColumn(xs_[j] * kx_ + k0_)) break;
                track(j, ys_[j]);
            }
            end = j;
        }
        if (end == begin) return;
        i = end;
        if (!sawNaN && std::isfinite(lowKey) && std::isfinite(highKey) && firstGapFrom(begin) >= end) {
            run_.low = low;
            run_.high = high;
            run_.lowKey = lowKey;
            run_.highKey = highKey;
            run_.last = end - 1;
            return;
        }
        for (index_t j = begin; j < end; ++j) step(j);
    }

    // Without X: the first point at or after `begin` outside the open run's column. t grows (or
    // falls) monotonically with i, so a galloping search from the run's last point finds it in
    // O(log length) tests.
    index_t columnEnd(index_t begin) const {
        const auto inside = [&](index_t j) { return inColumn(xs_[j] * kx_ + k0_); };
        index_t good = begin - 1;  // the run's last point
        index_t bad = count_;
        for (index_t stride = 1;; stride *= 2) {
            const index_t probe = good + stride;
            if (probe >= count_) break;
            if (!inside(probe)) {
                bad = probe;
                break;
            }
            good = probe;
        }
        while (bad - good > 1) {
            const index_t mid = good + (bad - good) / 2;
            (inside(mid) ? good : bad) = mid;
        }
        return bad;
    }

    // The first gap bit at or after i; asked with growing i, so the mask is scanned once overall.
    index_t firstGapFrom(index_t i) {
        if (!gapKnown_ || gapAt_ < i) {
            gapAt_ = i == 0 ? gaps_.find_first() : gaps_.find_next(i - 1);
            gapKnown_ = true;
        }
        return gapAt_;
    }

    XS xs_;
    YS ys_;
    ZS zs_;
    const VertexMask& gaps_;
    const WorldPlacement& placement_;
    double scale_;
    index_t count_;
    double kx_, k0_;
    Run run_;
    SelectionBuilder out_;
    bool gapKnown_ = false;
    index_t gapAt_ = kNoGap;
};

// Reads point i's coordinates through the readers (output-sized work only).
struct PointReader {
    const LinePoints& points;
    double x(index_t i) const { return points.x ? (*points.x)(i) : static_cast<double>(i) + 1.0; }
    double y(index_t i) const { return points.y(i); }
    double z(index_t i) const { return points.z ? (*points.z)(i) : 0.0; }
};

float toSingle(double w) {
    constexpr double kMax = std::numeric_limits<float>::max();
    if (w > kMax) return std::numeric_limits<float>::infinity();
    if (w < -kMax) return -std::numeric_limits<float>::infinity();
    if (std::isnan(w)) return std::numeric_limits<float>::quiet_NaN();
    return static_cast<float>(w);
}

// Whether a line of `kept` points is reduced (see the header's "When it is on").
bool shouldReduce(index_t kept, double limit, std::uint8_t method) {
    if (method == 0 || limit == std::numeric_limits<double>::infinity()) return false;
    return static_cast<double>(kept) > limit;
}

// Z takes no part in a planar walk's columns or heights: its gaps go into the mask up front.
void markNonFiniteZ(const NumericReader& z, index_t count, VertexMask& gaps) {
    if (z.alwaysFinite()) return;
    points::visit(z, [&](auto zs) {
        for (index_t i = 0; i < count; ++i)
            if (!std::isfinite(zs[i])) gaps.set(i);
    });
}

Selection selectLinePoints(const LinePoints& points, const VertexMask& gaps, const WorldPlacement& placement,
                           bool reduce, double scale) {
    const bool planar = placement.isPlanar();
    return points::visitOrOrdinal(points.x, [&](auto xs) {
        return points::visit(points.y, [&](auto ys) {
            return points::visitOrZero(points.z, [&](auto zs) {
                if (planar) {
                    Walker<decltype(xs), decltype(ys), decltype(zs), true> walker(xs, ys, zs, gaps, placement,
                                                                                 scale, points.count);
                    return reduce ? walker.envelope() : walker.everyPoint();
                }
                Walker<decltype(xs), decltype(ys), decltype(zs), false> walker(xs, ys, zs, gaps, placement, scale,
                                                                              points.count);
                return reduce ? walker.envelope() : walker.everyPoint();
            });
        });
    });
}

std::vector<index_t> selectMarkerPoints(const LinePoints& points, const VertexMask& gaps,
                                        const WorldPlacement& placement, const NumericReader& indices) {
    const PointReader read{points};
    std::vector<index_t> selected;
    for (std::size_t k = 0; k < indices.size(); ++k) {
        const double v = indices(k);
        if (!(v >= 1 && v <= static_cast<double>(points.count)) || v != std::floor(v)) continue;
        const index_t i = static_cast<index_t>(v) - 1;
        if (gaps.test(i) || !std::isfinite(placement.scaled(0, read.x(i))) ||
            !std::isfinite(placement.scaled(1, read.y(i))) || !std::isfinite(placement.scaled(2, read.z(i))))
            continue;
        selected.push_back(i);
    }
    return selected;
}

// An absent Z reads as 0, which has no logarithm: its dimension counts as linear.
WorldPlacement placementFor(const LinePoints& points, WorldPlacement placement) {
    if (!points.z) placement.logarithmic[2] = false;
    return placement;
}

}  // namespace

LineReduction reduceLine(const LinePoints& given, VertexMask gaps, const WorldPlacement& placementGiven,
                         const LineRequest& request) {
    LinePoints points = given;
    points.count = std::min(points.count, gaps.size());
    gaps.resize(points.count);
    const WorldPlacement placement = placementFor(points, placementGiven);
    if (points.z) markNonFiniteZ(*points.z, points.count, gaps);
    const double scale = request.scale > 0 && std::isfinite(request.scale) ? request.scale : 0.0;

    LineReduction out;
    const bool indicesGiven = request.markerIndices && !request.markersAtKeptPoints;
    out.markersOnLine = request.markersNeeded && !indicesGiven;
    if (request.lineNeeded || out.markersOnLine) {
        const bool reduce = shouldReduce(points.count - gaps.count(), request.limit, request.method);
        out.line = selectLinePoints(points, gaps, placement, reduce, scale);
    } else {
        out.line.starts = {0};  // no strips
    }
    if (request.markersNeeded && indicesGiven)
        out.markers = selectMarkerPoints(points, gaps, placement, *request.markerIndices);
    return out;
}

void placeVertices(const LinePoints& points, const WorldPlacement& placementGiven,
                   std::span<const index_t> selected, float* out) {
    const WorldPlacement placement = placementFor(points, placementGiven);
    const PointReader read{points};
    for (const index_t i : selected) {
        const double x = read.x(i), y = read.y(i), z = read.z(i);
        for (int r = 0; r < 3; ++r) *out++ = toSingle(placement.world(r, x, y, z));
    }
}

}  // namespace gq::lod
