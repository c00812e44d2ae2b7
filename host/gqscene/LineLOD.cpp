// Level-of-detail reduction of a line series (see the header for the vocabulary).
#include "host/gqscene/LineLOD.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <type_traits>
#include <utility>
#include <vector>

#include "host/gqscene/DoubleScans.h"
#include "host/gqscene/PointSources.h"
#include "host/zq/zqDataBlock.h"

namespace gq::lod {
namespace {

constexpr index_t kNoGap = VertexMask::npos;

float toSingle(double w) {
    constexpr double kMax = std::numeric_limits<float>::max();
    if (w > kMax) return std::numeric_limits<float>::infinity();
    if (w < -kMax) return -std::numeric_limits<float>::infinity();
    if (std::isnan(w)) return std::numeric_limits<float>::quiet_NaN();
    return static_cast<float>(w);
}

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

// Walks the points in order, building runs and placing their vertices as they close. XS, YS,
// ZS are the coordinate sources (PointSources.h); Planar selects the planar placement's column
// and height.
template <class XS, class YS, class ZS, bool Planar>
class Walker {
  public:
    Walker(XS xs, YS ys, ZS zs, const VertexMask& gaps, const WorldPlacement& placement, double scale,
           index_t count)
        : xs_(xs),
          ys_(ys),
          zs_(zs),
          gaps_(gaps),
          placement_(placement),
          scale_(scale),
          count_(count),
          kx_(placement.transform(0, 0) * scale),
          k0_(placement.transform(0, 3) * scale) {}

    LineStrips envelope() && {
        for (index_t i = 0; i < count_;) {
            if (gaps_.test(i)) {  // masked points close the run and break the strip, all alike
                closeRun();
                gap();
                i = nextKept(i);
                continue;
            }
            step(i);
            ++i;
            if constexpr (Planar) {
                if (run_.open && i < count_) extend(i);
            }
        }
        closeRun();
        return std::move(out_);
    }

    LineStrips everyPoint() && {
        for (index_t i = 0; i < count_;) {
            if (gaps_.test(i)) {
                gap();
                i = nextKept(i);
                continue;
            }
            if (place(i).valid)
                add(i);
            else
                gap();
            ++i;
        }
        return std::move(out_);
    }

  private:
    Place place(index_t i) const {
        if (gaps_.test(i)) return {false, 0, 0};
        const double x = xs_[i], y = ys_[i];
        if constexpr (Planar) {
            // Z's gaps are in the mask already (reduceLine); Z takes no part in t or height.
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

    // Appends point i's vertex, to a new strip after a gap.
    void add(index_t i) {
        if (breakPending_) {  // a new strip: its start goes before the closing entry
            out_.starts.push_back(out_.vertices.size());
            breakPending_ = false;
        }
        const double x = xs_[i], y = ys_[i], z = zs_[i];
        out_.vertices.push(placement_.world(0, x, y, z), placement_.world(1, x, y, z),
                           placement_.world(2, x, y, z));
        out_.starts.back() = out_.vertices.size();  // the closing entry follows the last vertex
    }
    void gap() { breakPending_ = true; }

    // The exact rule for one point.
    void step(index_t i) {
        const Place p = place(i);
        if (!p.valid) {
            closeRun();
            gap();
            return;
        }
        if (run_.open && inColumn(p.t)) {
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
        add(run_.first);
        if (a > run_.first) add(a);
        if (b > a) add(b);
        if (run_.last > b) add(run_.last);
        run_.open = false;
    }

    bool inColumn(double t) const { return t >= run_.lo && t < run_.hi; }

    // Extends the open run from point i as far as its column reaches, assuming no gap; checks
    // that once and walks the stretch again with `step` when it held one.
    void extend(index_t& i) {
        const index_t begin = i, end = columnEnd(begin);
        if (end == begin) return;
        i = end;
        if constexpr (std::is_same_v<YS, points::Typed<double>>) {
            const double* y = ys_.data + begin;
            const scans::Extremes e = scans::extremes(y, end - begin);
            if (!e.sawNaN && std::isfinite(e.low) && std::isfinite(e.high) && firstGapFrom(begin) >= end) {
                if (e.low < run_.lowKey) run_.lowKey = e.low, run_.low = begin + e.lowAt;
                if (e.high > run_.highKey) run_.highKey = e.high, run_.high = begin + e.highAt;
                run_.last = end - 1;
                return;
            }
        } else {
            Run extended = run_;
            bool sawNaN = false;
            for (index_t j = begin; j < end; ++j) {
                const double v = ys_[j];
                if (v >= extended.lowKey && v <= extended.highKey) continue;  // the common case
                if (v < extended.lowKey) {
                    extended.lowKey = v;
                    extended.low = j;
                } else if (v > extended.highKey) {
                    extended.highKey = v;
                    extended.high = j;
                } else {
                    sawNaN = true;
                }
            }
            if (!sawNaN && std::isfinite(extended.lowKey) && std::isfinite(extended.highKey) &&
                firstGapFrom(begin) >= end) {
                extended.last = end - 1;
                run_ = extended;
                return;
            }
        }
        for (index_t j = begin; j < end; ++j) step(j);
    }

    // The first point at or after `begin` whose t leaves the open run's column.
    index_t columnEnd(index_t begin) const {
        if constexpr (std::is_same_v<XS, points::Ordinal>) {
            // t grows (or falls) monotonically with i: a galloping search from the run's last
            // point finds the end in O(log length) tests.
            const auto inside = [&](index_t j) { return inColumn(xs_[j] * kx_ + k0_); };
            index_t good = begin - 1, bad = count_;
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
        } else if constexpr (std::is_same_v<XS, points::Typed<double>>) {
            return begin + scans::columnPrefix(xs_.data + begin, count_ - begin, kx_, k0_, run_.lo, run_.hi);
        } else {
            index_t j = begin;
            while (j < count_ && inColumn(xs_[j] * kx_ + k0_)) ++j;
            return j;
        }
    }

    // The first point after the masked point i whose mask bit is clear (count_ when none): a
    // wholly masked 64-bit word of the mask is passed over in one step, so that a line of
    // which few points are kept (a brush row) reads only those.
    index_t nextKept(index_t i) {
        constexpr index_t kBits = VertexMask::bits_per_block;
        if (blocks_.empty()) {
            blocks_.resize(gaps_.num_blocks());
            boost::to_block_range(gaps_, blocks_.begin());
        }
        ++i;
        using Block = VertexMask::block_type;
        Block from = ~Block(0) << (i % kBits);  // the bits at or after i in its word
        for (index_t w = i / kBits; w < blocks_.size(); ++w, from = ~Block(0))
            if (const Block kept = ~blocks_[w] & from)
                return std::min(count_, w * kBits + static_cast<index_t>(std::countr_zero(kept)));
        return count_;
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
    LineStrips out_;
    bool breakPending_ = true;
    bool gapKnown_ = false;
    index_t gapAt_ = kNoGap;
    std::vector<VertexMask::block_type> blocks_;  // the mask's words, copied on first need
};

// Whether a line of `count` points, `gaps` of them left out, is reduced (the header's "When it
// is on"). Counting the set bits is skipped where the answer does not need it.
bool shouldReduce(index_t count, const VertexMask& gaps, double limit, std::uint8_t method) {
    if (method == 0 || limit == std::numeric_limits<double>::infinity()) return false;
    if (!(static_cast<double>(count) > limit)) return false;
    const index_t kept = gaps.none() ? count : count - gaps.count();
    return static_cast<double>(kept) > limit;
}

// Z takes no part in a planar walk's columns or heights: its gaps go into the mask up front,
// a word at a time.
void markNonFiniteZ(const NumericReader& z, VertexMask& gaps) {
    if (z.alwaysFinite()) return;
    constexpr std::size_t kBits = VertexMask::bits_per_block;
    constexpr double kMax = std::numeric_limits<double>::max();
    const index_t count = gaps.size();
    VertexMask nonFinite;
    nonFinite.reserve(count);
    points::visit(z, [&](auto zs) {
        for (index_t base = 0; base < count; base += kBits)
            nonFinite.append(
                points::outsideWord(zs, base, std::min(kBits, count - base), Interval{-kMax, kMax}));
    });
    nonFinite.resize(count);
    gaps |= nonFinite;
}

LineStrips selectLine(const LinePoints& points, const VertexMask& gaps, const WorldPlacement& placement,
                      bool reduce, double scale) {
    const bool planar = placement.isPlanar();
    return points::visitOrOrdinal(points.x, [&](auto xs) {
        return points::visit(points.y, [&](auto ys) {
            return points::visitOrZero(points.z, [&](auto zs) {
                using X = decltype(xs);
                using Y = decltype(ys);
                using Z = decltype(zs);
                if (planar) {
                    Walker<X, Y, Z, true> walker(xs, ys, zs, gaps, placement, scale, points.count);
                    return reduce ? std::move(walker).envelope() : std::move(walker).everyPoint();
                }
                Walker<X, Y, Z, false> walker(xs, ys, zs, gaps, placement, scale, points.count);
                return reduce ? std::move(walker).envelope() : std::move(walker).everyPoint();
            });
        });
    });
}

// Point i's coordinates through the readers (marker indices: output-sized work only).
struct PointReader {
    const LinePoints& points;
    double x(index_t i) const { return points.x ? (*points.x)(i) : static_cast<double>(i) + 1.0; }
    double y(index_t i) const { return points.y(i); }
    double z(index_t i) const { return points.z ? (*points.z)(i) : 0.0; }
};

VertexBlock markersAt(const LinePoints& points, const VertexMask& gaps, const WorldPlacement& placement,
                      const NumericReader& indices) {
    const PointReader read{points};
    VertexBlock markers;
    for (std::size_t k = 0; k < indices.size(); ++k) {
        const double v = indices(k);
        if (!(v >= 1 && v <= static_cast<double>(points.count)) || v != std::floor(v)) continue;
        const index_t i = static_cast<index_t>(v) - 1;
        const double x = read.x(i), y = read.y(i), z = read.z(i);
        if (gaps.test(i) || !std::isfinite(placement.scaled(0, x)) ||
            !std::isfinite(placement.scaled(1, y)) || !std::isfinite(placement.scaled(2, z)))
            continue;
        markers.push(placement.world(0, x, y, z), placement.world(1, x, y, z), placement.world(2, x, y, z));
    }
    return markers;
}

}  // namespace

VertexBlock::VertexBlock(VertexBlock&& o) noexcept
    : data_(std::exchange(o.data_, nullptr)),
      size_(std::exchange(o.size_, 0)),
      capacity_(std::exchange(o.capacity_, 0)) {}

VertexBlock& VertexBlock::operator=(VertexBlock&& o) noexcept {
    VertexBlock moved(std::move(o));
    std::swap(data_, moved.data_);
    std::swap(size_, moved.size_);
    std::swap(capacity_, moved.capacity_);
    return *this;
}

VertexBlock::~VertexBlock() {
    zqFreeBlock(data_);
}

void VertexBlock::push(double x, double y, double z) {
    if (size_ + 3 > capacity_) {
        const index_t grown = std::max<index_t>(3 * 1024, 2 * capacity_);
        data_ = static_cast<float*>(zqReallocBlock(data_, grown * sizeof(float)));
        capacity_ = grown;
    }
    data_[size_] = toSingle(x);
    data_[size_ + 1] = toSingle(y);
    data_[size_ + 2] = toSingle(z);
    size_ += 3;
}

matrix::unique_array VertexBlock::toArray() && {
    const index_t vertices = size();
    void* block = std::exchange(data_, nullptr);
    size_ = capacity_ = 0;
    if (!block) block = zqMallocBlock(0);
    return matrix::unique_array(zqCreateNumericMatrixOverBlock(3, vertices, zqSINGLE_CLASS, block));
}

LineReduction reduceLine(const LinePoints& given, VertexMask& gaps, const WorldPlacement& givenPlacement,
                         const LineRequest& request) {
    LinePoints points = given;
    points.count = std::min(points.count, gaps.size());
    gaps.resize(points.count);
    // Kept points are those of the caller's mask: counted before Z's gaps join it.
    const bool reduce = shouldReduce(points.count, gaps, request.limit, request.method);
    WorldPlacement placement = givenPlacement;
    if (!points.z) placement.logarithmic[2] = false;  // an absent Z reads as 0, which has no logarithm
    if (points.z && placement.isPlanar()) markNonFiniteZ(*points.z, gaps);
    const double scale = request.scale > 0 && std::isfinite(request.scale) ? request.scale : 0.0;

    LineReduction out;
    const bool indicesGiven = request.markerIndices && !request.markersAtKeptPoints;
    out.markersOnLine = request.markersNeeded && !indicesGiven;
    if (request.lineNeeded || out.markersOnLine)
        out.line = selectLine(points, gaps, placement, reduce, scale);
    if (request.markersNeeded && indicesGiven)
        out.markers = markersAt(points, gaps, placement, *request.markerIndices);
    return out;
}

}  // namespace gq::lod
