// The bubble-cloud layout kernel.
//
// Vocabulary. Circle j has centre (x_j, y_j) = (xy[2j], xy[2j+1]) and radius r_j; circle i is
// the one being placed. A candidate of the pair p < q is a point where a circle of radius r_i
// touches both (the intersections of the grown circles of radius r_p + r_i and r_q + r_i); its
// key is hypot(x, ratio*y) and its generation order is (p, q, which of the two). Circle i goes
// to the candidate with the smallest (key, generation order) that overlaps no placed circle:
// circle j overlaps c when r_j + r_i > hypot(x_j - c_x, y_j - c_y) + 1e-6. That is what a
// stable sort of the candidates in generation order followed by a first-fit scan selects.
//
// Pruning (results unchanged). Placed circles never move, so the room around a circle only
// shrinks; and a circle that fits touching circle p fits there with every smaller radius. So
// once every spot touching p is certified taken for radius rho, every candidate of a pair with
// p overlaps for every circle of radius rho or more, and such pairs are skipped. Each circle
// keeps the smallest radius it is certified for (tried at rho, the smallest radius still to
// come, and at levels 1.15 apart up to the largest radius still to come, since no test looks
// above it); certified for rho, it is "closed" for good. The certificate uses margins far above
// rounding, so it never closes a circle that still has room (it covers the ring with arcs,
// compared by turn angles instead of trigonometry); a review of a circle ends early when the
// ring has room where it last had. The fit test is a grid query, tried first against the
// circle that blocked the last candidate. The open circles stay in the order of a lower bound
// of their candidates' keys, less a term of r_i; the search runs in that order and stops when
// no remaining circle can give a smaller key than the best fit found. A pair of open circles
// within reach of each other is kept by the later of the two in that order, and taken when
// the search reaches it.
//
// Both the certificates and the key bound reason about candidates as points on rings, while the
// tangent points are computed by a formula whose h = sqrt(R_p^2 - a^2) cancels badly when one
// grown circle is tiny beside the other: the point then lies up to about 1e-7 times the radii
// off the tiny circle's ring (tangentPointError), far more than rounding at that circle's
// scale. Their margins include that error. Clear-cut distance tests
// are decided from squares; every close one by the exact hypot formula, and only free
// candidates get their exact key.
//
// Reuse (results unchanged). A pair keeps its centre distance and direction, computed by the
// same operations as for every circle; since placed circles never move, a candidate computed
// again for the same radius is the same point: found overlapping, it is skipped for that
// radius; found free, it is tested again only against the circles placed since.
//
// Copies (results unchanged). Circles with the same centre and radius, bit for bit (zero radii
// pile up on one spot), overlap the same circles and give the same candidate points; only the
// first of each class takes part, together with the earliest member pair for each way round a
// pair of classes is computed. Inputs the index cannot hold take the plain rule over these
// classes, so that many copies cost little there too.
#include "chart/builtins/BubbleCloudLayout.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <unordered_map>
#include <vector>

#include "host/util/utUtil.h"

namespace chart::bubblecloud {
namespace {

constexpr double kBelowRatio = 1.0;       // a ratio below it lays the first circles along y
constexpr double kBigRadiusRatio = 1.41;  // r_0 / r_1 above it puts circle 0 at the origin
constexpr double kOverlapTolerance = 1e-6;
// Inputs the spatial index holds: finite, non-negative radii and coordinates up to this size,
// and none nonzero below the floor, where the squares and quotients of the tangent formula
// could underflow (a centre distance of a few denormals has no direction to speak of).
constexpr double kIndexLimit = 1e12;
constexpr double kIndexFloor = 0x1p-300;

bool indexableMagnitude(double v) {
    return v == 0 || (std::fabs(v) >= kIndexFloor && std::fabs(v) <= kIndexLimit);
}
bool indexableCoordinate(double v) {
    return !std::isfinite(v) || indexableMagnitude(v);  // a non-finite centre takes no part
}

struct Point {
    double x, y;
};

struct Candidate {
    double key, x, y;
    std::uint64_t order;  // generation order: p, q, which of the two
};

std::uint64_t generationOrder(index_t p, index_t q, int which) {
    return (static_cast<std::uint64_t>(p) << 33) | (static_cast<std::uint64_t>(q) << 1) |
           static_cast<std::uint64_t>(which);
}

// Keys in ascending order; a NaN key (from a non-finite ratio) after every number.
bool keyLess(double a, double b) {
    if (std::isnan(a)) return false;
    if (std::isnan(b)) return true;
    return a < b;
}
bool candidateBefore(const Candidate& a, const Candidate& b) {
    if (keyLess(a.key, b.key)) return true;
    if (keyLess(b.key, a.key)) return false;
    return a.order < b.order;
}

double candidateKey(double x, double y, double ratio) {
    return std::hypot(x, ratio * y);
}

// hypot is exact to an ulp and slow; sqrt(dx^2 + dy^2) is within a few ulps of it. These tests
// decide from the squares only where the margin 1e-9 * (limit + 1e-6) leaves no doubt, and say
// "unsure" otherwise, so that the exact test decides every close case.
bool clearlyBeyond(double dx, double dy, double limit) {
    const double q = dx * dx + dy * dy, m = 1e-9 * (std::fabs(limit) + 1e-6);
    return limit + m > 0 && std::isfinite(q) && q > (limit + m) * (limit + m);
}
bool clearlyWithin(double dx, double dy, double limit) {
    const double q = dx * dx + dy * dy, m = 1e-9 * (std::fabs(limit) + 1e-6);
    return limit - m > 0 && q < (limit - m) * (limit - m);
}

// The two points where a circle touches circle p (grown to rp) and circle q (grown to rq).
// False when the grown circles do not reach each other (only when `testReach`), when the
// centres coincide (no direction) or when one grown circle lies inside the other (negative
// radicand): such pairs have no tangent point.
// The two points at distances rp from cp and rq from the centre at distance d > 0 from cp in
// the unit direction (ex, ey); false when the circles do not meet (negative radicand).
bool pointsOnAxis(Point cp, double d, double ex, double ey, double rp, double rq, Point out[2]) {
    const double a = (rp * rp - rq * rq + d * d) / (2 * d);
    const double radicand = rp * rp - a * a;
    if (!(radicand >= 0)) return false;
    const double h = std::sqrt(radicand);
    out[0] = {cp.x + a * ex - h * ey, cp.y + a * ey + h * ex};
    out[1] = {cp.x + a * ex + h * ey, cp.y + a * ey - h * ex};
    return true;
}

// How far a tangent point computed by pointsOnAxis may lie off the ring it should lie on (of
// radius `ring`, about either circle of the pair), where `span` bounds the sum of the pair's
// grown radii (and so their distance). The squared distance of the point from either centre is
// off by at most D = 64 eps span^2: the rounding of a^2 and of R^2 - a^2, which does not shrink
// with h. Where h is small (one grown circle tiny beside the other) the point is off by up to
// sqrt(D), about 1.2e-7 span, whatever the ring: far more than rounding at the ring's scale.
double tangentPointError(double ring, double span) {
    const double d = 64 * std::numeric_limits<double>::epsilon() * span * span;
    return ring > 0 ? std::min(std::sqrt(d), d / ring) : std::sqrt(d);
}

bool tangentPoints(Point cp, Point cq, double rp, double rq, bool testReach, Point out[2]) {
    if (testReach && clearlyBeyond(cq.x - cp.x, cq.y - cp.y, rq + rp)) return false;
    const double d = std::hypot(cq.x - cp.x, cq.y - cp.y);
    if (testReach && !(rq + rp > d)) return false;
    if (!(d != 0)) return false;
    return pointsOnAxis(cp, d, (cq.x - cp.x) / d, (cq.y - cp.y) / d, rp, rq, out);
}

class Circles {
  public:
    Circles(double* xy, const double* radii) : xy_(xy), r_(radii) {}
    Point centre(index_t j) const { return {xy_[2 * j], xy_[2 * j + 1]}; }
    double radius(index_t j) const { return r_[j]; }
    void place(index_t j, Point c) {
        xy_[2 * j] = c.x;
        xy_[2 * j + 1] = c.y;
    }
    bool overlaps(index_t j, Point c, double ri) const {
        const double dx = xy_[2 * j] - c.x, dy = xy_[2 * j + 1] - c.y, sum = r_[j] + ri;
        if (clearlyBeyond(dx, dy, sum - kOverlapTolerance)) return false;
        if (clearlyWithin(dx, dy, sum - kOverlapTolerance)) return true;
        return sum > std::hypot(dx, dy) + kOverlapTolerance;
    }

  private:
    double* xy_;
    const double* r_;
};

void placeFirstThreeBubbles(Circles& c, double ratio, index_t k, index_t n) {
    const bool below = ratio < kBelowRatio;
    const bool big = n >= 2 && c.radius(0) / c.radius(1) > kBigRadiusRatio;
    if (k == 0) {
        Point c0{0, 0};
        if (!big && n >= 2) (below ? c0.y : c0.x) = -c.radius(0);
        c.place(0, c0);
    }
    const Point c0 = c.centre(0);
    if (n >= 2 && k <= 1) {
        c.place(1, below ? Point{0, c0.y + c.radius(0) + c.radius(1)}
                         : Point{c0.x + c.radius(0) + c.radius(1), 0});
    }
    if (n >= 3 && k <= 2) {
        if (big) {
            c.place(2, below ? Point{0, c0.y - c.radius(0) - c.radius(2)}
                             : Point{c0.x - c.radius(0) - c.radius(2), 0});
        } else {
            // Touching circles 0 and 1; when they give no tangent point circle 2 stays put.
            Point t[2];
            if (tangentPoints(c0, c.centre(1), c.radius(2) + c.radius(0), c.radius(2) + c.radius(1), false,
                              t))
                c.place(2, t[0]);
        }
    }
}

// --- the plain rule ---

void placePlain(Circles& c, double ratio, index_t start, index_t n) {
    std::vector<Candidate> candidates;
    for (index_t i = start; i < n; ++i) {
        utInterruptState::ThrowIfInterruptPending(utInterruptMode::on);
        const double ri = c.radius(i);
        candidates.clear();
        for (index_t p = 0; p < i; ++p)
            for (index_t q = p + 1; q < i; ++q) {
                Point t[2];
                if (!tangentPoints(c.centre(p), c.centre(q), c.radius(p) + ri, c.radius(q) + ri, true, t))
                    continue;
                for (int s = 0; s < 2; ++s)
                    candidates.push_back(
                        {candidateKey(t[s].x, t[s].y, ratio), t[s].x, t[s].y, generationOrder(p, q, s)});
            }
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const Candidate& a, const Candidate& b) { return keyLess(a.key, b.key); });
        for (const Candidate& cand : candidates) {
            bool free = true;
            for (index_t j = 0; j < i && free; ++j) free = !c.overlaps(j, {cand.x, cand.y}, ri);
            if (free) {
                c.place(i, {cand.x, cand.y});
                break;
            }
        }
    }
}

// --- the plain rule over classes of copies ---

// Circles with the same centre and radius, bit for bit, are copies: each overlaps exactly what
// the others overlap, and every pair of a circle with circles of two classes computed the same
// way round gives the same candidate points.
struct CopyKey {
    std::uint64_t x, y, r;
    static CopyKey of(Point c, double r) {
        CopyKey k;
        std::memcpy(&k.x, &c.x, sizeof c.x);
        std::memcpy(&k.y, &c.y, sizeof c.y);
        std::memcpy(&k.r, &r, sizeof r);
        return k;
    }
    bool operator==(const CopyKey&) const = default;
};
struct CopyKeyHash {
    std::size_t operator()(const CopyKey& k) const {
        std::uint64_t h = k.x * 0x9E3779B97F4A7C15ull;
        h = (h ^ (h >> 29) ^ k.y) * 0xBF58476D1CE4E5B9ull;
        h = (h ^ (h >> 32) ^ k.r) * 0x94D049BB133111EBull;
        return static_cast<std::size_t>(h ^ (h >> 31));
    }
};

// The plain rule with every class of copies taken once: a class overlaps c when its first
// circle does, and of the member pairs (a, b), a < b, of two classes only the earliest in
// generation order for each way round can be selected (the others give the same points, later).
// With p < q the first circles of the classes, that is (p, q), and (q, w) when the class of p
// has a member after q, the earliest one w. Classes with a non-finite centre or radius give no
// candidate (their tangent test fails) and take part only in the overlap test. The result is
// the plain rule's; the cost grows with the number of classes instead of circles.
void placeByClasses(Circles& c, double ratio, index_t start, index_t n) {
    struct Class {
        index_t first;
        std::vector<index_t> later;
    };
    std::vector<Class> classes;
    std::vector<std::size_t> pairing;  // classes that can give candidates
    std::unordered_map<CopyKey, std::size_t, CopyKeyHash> classOf;
    const auto add = [&](index_t j) {
        const Point cj = c.centre(j);
        const auto [it, isNew] = classOf.try_emplace(CopyKey::of(cj, c.radius(j)), classes.size());
        if (!isNew) {
            classes[it->second].later.push_back(j);
            return;
        }
        classes.push_back({j, {}});
        if (std::isfinite(cj.x) && std::isfinite(cj.y) && std::isfinite(c.radius(j)))
            pairing.push_back(classes.size() - 1);
    };
    for (index_t j = 0; j < start; ++j) add(j);
    std::vector<Candidate> candidates;
    std::size_t lastBlocker = 0;
    for (index_t i = start; i < n; ++i) {
        utInterruptState::ThrowIfInterruptPending(utInterruptMode::on);
        const double ri = c.radius(i);
        candidates.clear();
        const auto generate = [&](index_t p, index_t q, index_t qIndex) {
            Point t[2];
            if (!tangentPoints(c.centre(p), c.centre(q), c.radius(p) + ri, c.radius(q) + ri, true, t)) return;
            for (int s = 0; s < 2; ++s)
                candidates.push_back(
                    {candidateKey(t[s].x, t[s].y, ratio), t[s].x, t[s].y, generationOrder(p, qIndex, s)});
        };
        for (std::size_t a = 0; a < pairing.size(); ++a)
            for (std::size_t b = a + 1; b < pairing.size(); ++b) {
                const Class& pc = classes[pairing[a]];  // classes are numbered by first circle
                const index_t q = classes[pairing[b]].first;
                generate(pc.first, q, q);
                const auto w = std::upper_bound(pc.later.begin(), pc.later.end(), q);
                if (w != pc.later.end()) generate(q, pc.first, *w);
            }
        std::sort(candidates.begin(), candidates.end(), candidateBefore);
        for (const Candidate& cand : candidates) {
            const Point at{cand.x, cand.y};
            // The class that blocked the last candidate goes first: it usually blocks this one.
            bool free = lastBlocker >= classes.size() || !c.overlaps(classes[lastBlocker].first, at, ri);
            for (std::size_t k = 0; k < classes.size() && free; ++k)
                if (c.overlaps(classes[k].first, at, ri)) {
                    free = false;
                    lastBlocker = k;
                }
            if (free) {
                c.place(i, at);
                break;
            }
        }
        add(i);
    }
}

// --- the indexed rule ---

// A uniform grid over the placed circles with finite centres; it grows as circles land
// outside it. Cells hold singly linked lists of circle numbers. Circles up to `cellRadius`
// go into the cells, which are sized for them; the few larger ones stay on a side list that
// every query visits whole. A query for the circles j that may lie within extra + r_j of a
// point thus scans the cells within extra + cellRadius, and the side list. When the circles
// spread over more cells than the grid keeps, the cells are made coarser, up to `maxCell`.
class CircleGrid {
  public:
    CircleGrid(double cellRadius, double maxCell, const double* radii, index_t n)
        : cellRadius_(cellRadius),
          cell0_(std::min(std::max(2 * cellRadius, std::max(maxCell / 64, 1e-3)), maxCell)),
          maxCell_(maxCell),
          cell_(cell0_),
          radii_(radii),
          next_(n, kNone) {}

    void clear() {
        heads_.clear();
        members_.clear();
        large_.clear();
        cell_ = cell0_;
        overflow_ = false;
    }

    // False when the circles have spread over more cells than the grid keeps; it then stops.
    bool usable() const { return !overflow_; }

    void insert(index_t j, Point c) {
        if (overflow_) return;
        if (radii_[j] > cellRadius_) {
            large_.push_back(j);
            return;
        }
        std::int64_t cx = cellOf(c.x), cy = cellOf(c.y);
        while (heads_.empty() || cx < x0_ || cy < y0_ || cx >= x0_ + w_ || cy >= y0_ + h_) {
            grow(cx, cy);  // may make the cells coarser
            if (overflow_) return;
            cx = cellOf(c.x);
            cy = cellOf(c.y);
        }
        std::uint32_t& head = heads_[slot(cx, cy)];
        next_[j] = head;
        head = static_cast<std::uint32_t>(j);
        members_.push_back({j, c});
    }

    // Calls f(j) for every circle that may lie within extra + r_j of c (and some others).
    template <class F>
    void forEachNear(Point c, double extra, F&& f) const {
        for (index_t j : large_) f(j);
        if (heads_.empty()) return;
        const double reach = extra + cellRadius_;
        const auto [xa, xb, ya, yb] = cellsWithin(c, reach);
        for (std::int64_t cy = ya; cy <= yb; ++cy)
            for (std::int64_t cx = xa; cx <= xb; ++cx)
                for (std::uint32_t j = heads_[slot(cx, cy)]; j != kNone; j = next_[j])
                    f(static_cast<index_t>(j));
    }

    // The first of those circles for which pred(j) holds, the cell of c first (where a hit is
    // likeliest); false when there is none.
    template <class P>
    bool anyNear(Point c, double extra, P&& pred) const {
        if (heads_.empty()) {
            for (index_t j : large_)
                if (pred(j)) return true;
            return false;
        }
        const double reach = extra + cellRadius_;
        const std::int64_t ccx = cellOf(c.x), ccy = cellOf(c.y);
        const bool inside = ccx >= x0_ && ccy >= y0_ && ccx < x0_ + w_ && ccy < y0_ + h_;
        if (inside && scanCell(ccx, ccy, pred)) return true;
        for (index_t j : large_)
            if (pred(j)) return true;
        const auto [xa, xb, ya, yb] = cellsWithin(c, reach);
        for (std::int64_t cy = ya; cy <= yb; ++cy)
            for (std::int64_t cx = xa; cx <= xb; ++cx)
                if (!(inside && cx == ccx && cy == ccy) && scanCell(cx, cy, pred)) return true;
        return false;
    }

  private:
    static constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();

    template <class P>
    bool scanCell(std::int64_t cx, std::int64_t cy, P& pred) const {
        for (std::uint32_t j = heads_[slot(cx, cy)]; j != kNone; j = next_[j])
            if (pred(static_cast<index_t>(j))) return true;
        return false;
    }
    static constexpr std::int64_t kMaxSide = 2048;  // cells per side: 16 MB of list heads at most
    struct Member {
        index_t j;
        Point c;
    };

    std::int64_t cellOf(double v) const { return static_cast<std::int64_t>(std::floor(v / cell_)); }

    // The list head of cell (cx, cy), which lies in the grid.
    std::size_t slot(std::int64_t cx, std::int64_t cy) const {
        return static_cast<std::size_t>((cy - y0_) * w_ + (cx - x0_));
    }

    // The cells of the grid within `reach` of c along each axis: columns xa..xb, rows ya..yb.
    struct CellSpan {
        std::int64_t xa, xb, ya, yb;
    };
    CellSpan cellsWithin(Point c, double reach) const {
        // Far from the origin the bounds c -/+ reach round by more than the overlap tolerance.
        reach += 0x1p-50 * (std::fabs(c.x) + std::fabs(c.y) + reach);
        return {std::max(cellOf(c.x - reach), x0_), std::min(cellOf(c.x + reach), x0_ + w_ - 1),
                std::max(cellOf(c.y - reach), y0_), std::min(cellOf(c.y + reach), y0_ + h_ - 1)};
    }

    void grow(std::int64_t cx, std::int64_t cy) {
        std::int64_t xa = heads_.empty() ? cx : std::min(x0_, cx),
                     xb = heads_.empty() ? cx : std::max(x0_ + w_ - 1, cx);
        std::int64_t ya = heads_.empty() ? cy : std::min(y0_, cy),
                     yb = heads_.empty() ? cy : std::max(y0_ + h_ - 1, cy);
        const std::int64_t padX = (xb - xa + 1) / 2 + 4, padY = (yb - ya + 1) / 2 + 4;
        if ((xb - xa + 1 + 2 * padX) > kMaxSide || (yb - ya + 1 + 2 * padY) > kMaxSide) {
            if (cell_ < maxCell_) {
                // Coarser cells, and the members filed again (the caller files the new one).
                cell_ = std::min(8 * cell_, maxCell_);
                heads_.clear();
                std::vector<Member> members;
                members.swap(members_);
                for (const Member& m : members) insert(m.j, m.c);
                return;
            }
            overflow_ = true;
            heads_.clear();
            members_.clear();
            return;
        }
        x0_ = xa - padX;
        y0_ = ya - padY;
        w_ = xb - xa + 1 + 2 * padX;
        h_ = yb - ya + 1 + 2 * padY;
        heads_.assign(static_cast<std::size_t>(w_ * h_), kNone);
        std::vector<Member> members;
        members.swap(members_);
        for (const Member& m : members) insert(m.j, m.c);
    }

    double cellRadius_, cell0_, maxCell_, cell_;
    const double* radii_;
    bool overflow_ = false;
    std::int64_t x0_ = 0, y0_ = 0, w_ = 0, h_ = 0;
    std::vector<std::uint32_t> heads_;
    std::vector<std::uint32_t> next_;
    std::vector<Member> members_;
    std::vector<index_t> large_;
};

// The radius up to which circles go into the grid cells: the largest one, unless a few
// circles are far larger than the rest (then cells sized for those would hold most circles
// each, and every query would scan them); those few then go on the side list.
double gridCellRadius(const double* radii, index_t n) {
    constexpr index_t kLargeListSize = 16;
    const double rmax = *std::max_element(radii, radii + n);
    if (n <= kLargeListSize) return rmax;
    std::vector<double> sorted(radii, radii + n);
    const auto at = sorted.end() - 1 - kLargeListSize;
    std::nth_element(sorted.begin(), at, sorted.end());
    return *at <= rmax / 4 ? *at : rmax;
}

class IndexedPlacement {
  public:
    IndexedPlacement(Circles& c, const double* radii, index_t n, double ratio)
        : c_(c),
          n_(n),
          ratio_(ratio),
          rmax_(*std::max_element(radii, radii + n)),
          grid_(gridCellRadius(radii, n), std::max(2 * rmax_, 1e-3), radii, n),
          openGrid_(gridCellRadius(radii, n), std::max(2 * rmax_, 1e-3), radii, n),
          open_(n, 0),
          pairsOf_(n),
          lead_(n, 0.0),
          later_(n),
          closedAt_(n, kNever),
          blocker_(n, kNoCircle),
          smallestToCome_(n + 1),
          largestToCome_(n + 1, 0.0),
          witness_(n, Point{0, 0}),
          radiusRecurs_(n, 0) {
        smallestToCome_[n] = kNever;
        for (index_t j = n; j-- > 0;) {
            smallestToCome_[j] = std::min(smallestToCome_[j + 1], radii[j]);
            largestToCome_[j] = std::max(largestToCome_[j + 1], radii[j]);
        }
        for (index_t j = 0; j < n; ++j)
            for (index_t k = j + 1; k < n && k <= j + kRecheckLimit; ++k)
                if (std::bit_cast<std::uint64_t>(radii[k]) == std::bit_cast<std::uint64_t>(radii[j]))
                    radiusRecurs_[j] = radiusRecurs_[k] = 1;
        keyScale_ = std::isfinite(ratio) ? std::max(1.0, std::fabs(ratio)) : 0;
        // Radii at which circles are certified closed: steps of 1.15 up to the largest radius.
        for (double level = rmax_; level > 0 && level >= smallestToCome_[0] && levels_.size() < 64;
             level /= 1.15)
            levels_.push_back(level);
        std::reverse(levels_.begin(), levels_.end());
    }

    void run(index_t start) {
        for (index_t j = 0; j < start; ++j)
            if (!indexableCentre(j)) return placeByClasses(c_, ratio_, start, n_);
        for (index_t j = 0; j < start; ++j) add(j);
        for (index_t j = 0; j < start; ++j)
            if (open_[j]) review(j, smallestToCome_[start], largestToCome_[start]);
        for (index_t i = start; i < n_; ++i) {
            // Circles spread too far apart for the grid, or placed where a coordinate is below
            // the floor: the exhaustive rule places the rest.
            if (!grid_.usable() || !openGrid_.usable() || (i > start && !indexableCentre(i - 1)))
                return placeByClasses(c_, ratio_, i, n_);
            utInterruptState::ThrowIfInterruptPending(utInterruptMode::on);
            placeCircle(i);
            if (add(i)) reviewAround(i);
        }
    }

  private:
    static constexpr double kNever = std::numeric_limits<double>::infinity();
    // Arcs of a certificate are shortened by an angle of 1e-9 at either end (its cosine is 1 in
    // doubles), far above the rounding of their ends; arcs whose half-width is then below about
    // 1e-6 are left out, so that their ends are never mistaken for those of a full turn.
    static constexpr double kSinAngleMargin = 1e-9;
    static constexpr double kShortestArc = 1e-6;
    static constexpr double kTurn = 4;
    static constexpr index_t kNoCircle = std::numeric_limits<index_t>::max();

    // An open circle and its lead (see leadOf).
    struct OpenCircle {
        double lead;
        index_t u;
    };
    // What a pair p < q of open circles gives every circle to come: the distance and direction
    // of their centres (computed on first use), and for each of its two candidates the bits of
    // the last radius for which it overlapped a placed circle. Placed circles never move, so a
    // candidate computed again for that radius is the same point and overlaps again.
    static constexpr std::uint64_t kNoRadius = ~std::uint64_t{0};  // a NaN: no radius has these bits
    struct PairGeometry {
        double d = 0, ex = 0, ey = 0;
        std::uint64_t blockedFor[2] = {kNoRadius, kNoRadius};
        bool known = false;
    };
    // For a candidate of a pair, kept when radii recur: the bits of the last radius for which it
    // was found free of the circles before `freeOf`, and its key. Computed again for that radius
    // it is the same point with the same key, free unless a circle placed since overlaps it.
    struct FreeNote {
        std::uint64_t radius = kNoRadius;
        double key = 0;
        index_t freeOf = 0;
    };
    using FreeNotes = std::array<FreeNote, 2>;
    // A pair of open circles, kept by the one of the two that comes later in the open list: the
    // search takes the pair there, once the other has been visited (leads never change, so the
    // order of the two never does). `v` is the other circle; `notes`, when radii recur, the
    // index of its free notes in freeNotes_ (made on the first use). Kept small: the search
    // reads the pairs of every circle it visits.
    static constexpr std::uint32_t kNoNotes = std::numeric_limits<std::uint32_t>::max();
    struct OwnedPair {
        std::uint32_t v;
        std::uint32_t notes = kNoNotes;
        PairGeometry g;
    };
    // A free candidate is tested again only against the circles placed since, up to this many
    // of them; past that, the grid finds its neighbours faster.
    static constexpr index_t kRecheckLimit = 16;

    bool indexableCentre(index_t j) const {
        const Point c = c_.centre(j);
        return indexableCoordinate(c.x) && indexableCoordinate(c.y);
    }

    bool isIndexed(index_t j) const {
        const Point c = c_.centre(j);
        return std::isfinite(c.x) && std::isfinite(c.y);
    }

    // Adds circle j to the index; false when it is not indexed or is a copy of an earlier one.
    bool add(index_t j) {
        if (!isIndexed(j)) return false;  // a non-finite centre never overlaps and gives no candidate
        const Point cj = c_.centre(j);
        // A copy (same centre and radius, bit for bit) overlaps exactly what its first circle
        // overlaps and gives exactly its candidates; it is only noted as a later member.
        const auto [first, isNew] = firstOfCopies_.try_emplace(CopyKey::of(cj, c_.radius(j)), j);
        if (!isNew) {
            later_[first->second].push_back(static_cast<std::uint32_t>(j));
            anyCopies_ = true;
            return false;
        }
        grid_.insert(j, cj);
        lead_[j] = leadOf(j);
        // Pairs: with the open circles that can reach j together with a circle of any radius
        // still to come (the pair serves only circles after j). j goes into the open list after
        // every circle whose lead is not above its own.
        openGrid_.forEachNear(cj, c_.radius(j) + 2 * largestToCome_[j + 1], [&](index_t u) {
            if (!open_[u]) return;
            const Point cu = c_.centre(u);
            if (clearlyBeyond(cu.x - cj.x, cu.y - cj.y,
                              c_.radius(u) + c_.radius(j) + 2 * largestToCome_[j + 1]))
                return;
            const bool jKeeps = !(lead_[j] < lead_[u]);
            pairsOf_[jKeeps ? j : u].push_back({static_cast<std::uint32_t>(jKeeps ? u : j), kNoNotes, {}});
        });
        openGrid_.insert(j, cj);
        open_[j] = 1;
        const OpenCircle entry{lead_[j], j};
        openList_.insert(std::upper_bound(openList_.begin(), openList_.end(), entry,
                                          [](const OpenCircle& a, const OpenCircle& b) { return a.lead < b.lead; }),
                         entry);
        return true;
    }

    // The part of the lower bound of the keys of j's candidates that does not depend on the
    // circle being placed: a candidate lies at r_j + r_i from centre j, and the key is a norm at
    // most keyScale times the Euclidean one, so every key is at least
    // norm(c_j) - keyScale * r_j - keyScale * r_i. The norm is taken with sqrt (within ulps of
    // the key's hypot); where it overflows, or without a usable bound, the lead is -infinity,
    // which no search stops at.
    double leadOf(index_t j) {
        if (!(keyScale_ > 0)) return -kNever;
        const Point cj = c_.centre(j);
        const double norm = std::sqrt(cj.x * cj.x + (ratio_ * cj.y) * (ratio_ * cj.y));
        const double lead = norm - keyScale_ * c_.radius(j);
        if (!std::isfinite(lead)) return -kNever;
        leadScale_ = std::max(leadScale_, norm);
        return lead;
    }

    // The pairs of circles of the classes of u and v (each class a first circle and its later
    // copies), by the way round they are computed: every member pair (a, b), a < b, of a
    // class pair gives the candidates of tangentPoints(a, b), so each way round needs only its
    // earliest member pair in generation order. With p < q the first circles, p's class goes
    // first as (p, q); q's class goes first when p has a copy after q, the earliest one w,
    // as (q, w). Calls f(first, second, index of the second's member).
    template <class F>
    void forEachWayRound(index_t u, index_t v, F&& f) const {
        const index_t p = std::min(u, v), q = std::max(u, v);
        f(p, q, q);
        if (!anyCopies_) return;
        const std::vector<std::uint32_t>& copies = later_[p];
        const auto w = std::upper_bound(copies.begin(), copies.end(), q);
        if (w != copies.end()) f(q, p, static_cast<index_t>(*w));
    }

    // The new circle i takes room from the circles whose rings it reaches.
    void reviewAround(index_t i) {
        const double rho = smallestToCome_[i + 1], upper = largestToCome_[i + 1];
        if (!std::isfinite(rho)) return;
        const Point ci = c_.centre(i);
        const double ri = c_.radius(i);
        grid_.forEachNear(ci, ri + 2 * upper, [&](index_t p) {
            if (!open_[p]) return;
            // Circle i changes p's certificates only for radii where its zone reaches p's ring;
            // the largest radius a review would try is the next level below p's certificate.
            const Point cp = c_.centre(p);
            const double reach = c_.radius(p) + ri + 2 * largestTrial(p, rho, upper);
            if (p == i || !clearlyBeyond(cp.x - ci.x, cp.y - ci.y, reach)) review(p, rho, upper);
        });
    }

    // The largest radius review(p, rho, upper) tries.
    double largestTrial(index_t p, double rho, double upper) const {
        const auto below = std::min(std::lower_bound(levels_.begin(), levels_.end(), closedAt_[p]),
                                    std::upper_bound(levels_.begin(), levels_.end(), upper));
        return below == levels_.begin() ? rho : std::max(rho, *(below - 1));
    }

    // Lowers closedAt_[p], the smallest radius for which every spot touching p is certified
    // taken (and so for every larger radius), trying rho and the levels between rho and it, up
    // to `upper`, the largest radius still to come: a certificate above it changes no test
    // (every circle to come is at most that large).
    void review(index_t p, double rho, double upper) {
        trial_.clear();
        trial_.push_back(rho);
        for (double level : levels_)
            if (level > rho && level < closedAt_[p] && level <= upper) trial_.push_back(level);
        const double upTo = trial_.back();
        // A ring with room at the largest trial is certified at no trial: the review ends when
        // the direction of the last room found, or the one facing out, still has it.
        if (hasRoomToward(p, upTo, witness_[p]) || hasRoomFacingOut(p, upTo)) return;
        const Point cp = c_.centre(p);
        neighbours_.clear();
        // Only circles whose zone reaches the ring at the largest trial take part; the others
        // give no arc at any trial (a bound with a margin above the certificates' own).
        const double rp = c_.radius(p);
        const double marginUp = 1e-9 * (1 + std::fabs(cp.x) + std::fabs(cp.y) + rp + upTo + rmax_);
        grid_.forEachNear(cp, rp + 2 * upTo, [&](index_t k) {
            if (k == p) return;
            const Point ck = c_.centre(k);
            const double dx = ck.x - cp.x, dy = ck.y - cp.y, dist = std::sqrt(dx * dx + dy * dy);
            if (dist > (rp + c_.radius(k) + 2 * upTo) * (1 + 1e-9) + 2 * marginUp) return;
            neighbours_.push_back({dist, dx, dy, c_.radius(k)});
        });
        // Smallest certified trial radius by bisection (certification grows with the radius).
        // The largest trial goes first: a circle that has room even there (most new ones), or
        // that gained nothing since its last certificate, costs one certificate.
        std::size_t lo = 0, hi = trial_.size();
        if (!certifiedClosed(p, trial_[hi - 1])) return;
        --hi;
        while (lo < hi) {
            const std::size_t mid = (lo + hi) / 2;
            if (certifiedClosed(p, trial_[mid]))
                hi = mid;
            else
                lo = mid + 1;
        }
        if (hi < trial_.size()) closedAt_[p] = trial_[hi];
        if (closedAt_[p] <= rho) close(p);
    }

    // A quick witness of room for radius rho: the ring's point facing away from the origin lies
    // outside every neighbour's (slightly widened) overlap zone. Most circles with room have it.
    bool hasRoomFacingOut(index_t p, double rho) const {
        const Point cp = c_.centre(p);
        const double away = std::sqrt(cp.x * cp.x + cp.y * cp.y);
        return away > 0 && hasRoomToward(p, rho, {cp.x / away, cp.y / away});
    }

    // Whether the ring's point in direction `dir` (a unit vector, or zero for none) lies outside
    // every neighbour's (slightly widened) overlap zone for radius rho.
    bool hasRoomToward(index_t p, double rho, Point dir) const {
        const Point cp = c_.centre(p);
        const double ring = c_.radius(p) + rho;
        if (!(ring > 0) || (dir.x == 0 && dir.y == 0)) return false;
        const double margin = 1e-9 * (1 + std::fabs(cp.x) + std::fabs(cp.y) + ring + rmax_);
        const Point w{cp.x + dir.x * ring, cp.y + dir.y * ring};
        return !grid_.anyNear(w, rho, [&](index_t k) {
            const Point ck = c_.centre(k);
            return k != p &&
                   !clearlyBeyond(ck.x - w.x, ck.y - w.y, c_.radius(k) + rho - kOverlapTolerance + margin);
        });
    }

    // Whether the ring of radius r_p + rho around p is covered by open arcs, each the part of
    // the ring inside a neighbour's overlap zone shrunk by margins far above rounding.
    bool certifiedClosed(index_t p, double rho) {
        const Point cp = c_.centre(p);
        const double ring = c_.radius(p) + rho;
        if (!(ring > 0)) return false;
        const double margin = 1e-9 * (1 + std::fabs(cp.x) + std::fabs(cp.y) + ring + rmax_);
        // A quick witness of room: the ring's point facing away from the origin, outside every
        // zone (most circles with room have it there).
        const double away = std::sqrt(cp.x * cp.x + cp.y * cp.y);  // any direction would do
        if (away > 0) {
            const double wx = cp.x / away * ring, wy = cp.y / away * ring;
            bool inside = false;
            for (const Neighbour& k : neighbours_) {
                const double zone = k.radius + rho - kOverlapTolerance + margin;
                const double ex = k.dx - wx, ey = k.dy - wy;
                if (ex * ex + ey * ey < zone * zone) {
                    inside = true;
                    break;
                }
            }
            if (!inside) return false;
        }
        // The zones shrink by the margin and by how far a computed candidate may lie off the
        // ring, for every radius a certificate serves (at most rmax) and every partner.
        const double shrink = margin + tangentPointError(ring, c_.radius(p) + 3 * rmax_);
        arcs_.clear();
        for (Neighbour& k : neighbours_) {
            const double zone = k.radius + rho - kOverlapTolerance - shrink;
            if (!(zone > 0)) continue;
            if (k.dist + ring < zone) return true;
            if (!(k.dist > 0) || !(k.dist < ring + zone) || !(k.dist > ring - zone)) continue;
            // Half-width w of the arc: 1 - cos w = (zone^2 - (ring - dist)^2) / (2 ring dist).
            // Its ends, w less the angle margin either side of the neighbour's direction, are
            // found by rotating that direction, and compared by their turn angles.
            const double oneMinusCos =
                (zone - (ring - k.dist)) * (zone + (ring - k.dist)) / (2 * ring * k.dist);
            if (!(oneMinusCos > 0)) continue;
            const double cosW = std::max(-1.0, 1 - oneMinusCos),
                         sinW = std::sqrt(std::max(0.0, oneMinusCos * (2 - oneMinusCos)));
            const double c = cosW + sinW * kSinAngleMargin, s = sinW - cosW * kSinAngleMargin;
            // Arcs too short for their ends to be told apart safely are left out.
            if (!(s > kShortestArc) && !(c < 0)) continue;
            const double ux = k.dx / k.dist, uy = k.dy / k.dist;
            const double from = turnOf(ux * c + uy * s, uy * c - ux * s);
            double to = turnOf(ux * c - uy * s, uy * c + ux * s);
            if (to < from) to += kTurn;  // runs past a full turn
            arcs_.push_back({from, to});
        }
        if (coversCircle()) return true;
        witness_[p] = directionOfTurn(gapTurn_);  // the likeliest room for the next review
        return false;
    }

    // The unit vector of turn angle t (the inverse of turnOf).
    static Point directionOfTurn(double t) {
        const double x = t < 2 ? 1 - t : t - 3, y = (t < 2 ? 1 : -1) * (1 - std::fabs(x));
        const double norm = std::sqrt(x * x + y * y);
        return {x / norm, y / norm};
    }

    // The turn angle of direction (x, y): a measure in [0, 4) that grows with the angle from the
    // x axis, counter-clockwise (1 per quarter turn at the axes), without trigonometry.
    static double turnOf(double x, double y) {
        const double t = x / (std::fabs(x) + std::fabs(y));
        return y >= 0 ? 1 - t : 3 + t;
    }

    // Whether the open arcs (start in [0, 4) in turn angles) cover the whole circle: every point of
    // [0, 2 pi] must lie strictly inside one of them. Point 0 can only lie in an arc that runs
    // past a full turn; from there the sweep follows the arcs in the order of their starts.
    // When they do not, gapTurn_ is a point of the circle that none of them covers.
    bool coversCircle() {
        gapTurn_ = 0;
        if (arcs_.empty()) return false;
        const double turn = kTurn;
        double point = 0;  // the first point not known to be covered
        for (const Arc& arc : arcs_)
            if (arc.to > turn) point = std::max(point, arc.to - turn);
        if (!(point > 0)) return false;
        std::sort(arcs_.begin(), arcs_.end(), [](const Arc& a, const Arc& b) { return a.from < b.from; });
        std::size_t next = 0;
        for (;;) {
            double reach = point;
            while (next < arcs_.size() && arcs_[next].from < point) reach = std::max(reach, arcs_[next++].to);
            if (!(reach > point)) {
                gapTurn_ = (point + (next < arcs_.size() ? arcs_[next].from : turn)) / 2;
                return false;
            }
            point = reach;
            if (point > turn) return true;
        }
    }

    // Circle p is closed for good: it leaves the open list, and its pairs go. The pairs that
    // other circles keep with it are dropped when those circles next look at them.
    void close(index_t p) {
        open_[p] = 0;
        openList_.erase(std::find_if(openList_.begin(), openList_.end(),
                                     [&](const OpenCircle& e) { return e.u == p; }));
        std::vector<OwnedPair>().swap(pairsOf_[p]);
        ++closedSinceRebuild_;
    }

    FreeNotes& notesOf(OwnedPair& pair) {
        if (pair.notes == kNoNotes) {
            pair.notes = static_cast<std::uint32_t>(freeNotes_.size());
            freeNotes_.emplace_back();
        }
        return freeNotes_[pair.notes];
    }

    // Calls f(pair) for each pair u keeps whose other circle is not certified for r_i (so was
    // visited before u, if u is), dropping the pairs with closed circles; their order does not
    // matter.
    template <class F>
    void forEachLivePair(index_t u, double ri, F&& f) {
        std::vector<OwnedPair>& pairs = pairsOf_[u];
        for (std::size_t k = 0; k < pairs.size();) {
            OwnedPair& pair = pairs[k];
            if (!open_[pair.v]) {
                pair = pairs.back();
                pairs.pop_back();
                continue;
            }
            ++k;
            if (closedAt_[pair.v] > ri) f(pair);
        }
    }

    // Closes the circles certified for rho, the smallest radius still to come, when it has grown
    // (reviews close the others as they certify them).
    void closeCertified(double rho) {
        if (!(rho > closedUpTo_)) return;
        closedUpTo_ = rho;
        closing_.clear();
        for (const OpenCircle& e : openList_)
            if (closedAt_[e.u] <= rho) closing_.push_back(e.u);
        for (index_t u : closing_) close(u);
    }

    void placeCircle(index_t i) {
        const double ri = c_.radius(i);
        closeCertified(smallestToCome_[i]);
        // The grid of open circles drops closed ones when they have become many.
        if (closedSinceRebuild_ > openList_.size() / 2 + 16) {
            openGrid_.clear();
            for (const OpenCircle& e : openList_) openGrid_.insert(e.u, c_.centre(e.u));
            closedSinceRebuild_ = 0;
        }
        found_ = false;
        if (keyScale_ > 0)
            searchNearestFirst(i, ri);
        else
            searchAll(ri);
        if (found_) c_.place(i, {best_.x, best_.y});
    }

    // The first circle found overlapping c, or kNoCircle.
    index_t blockerOf(Point c, double ri) const {
        index_t blocker = kNoCircle;
        grid_.anyNear(c, ri, [&](index_t j) {
            if (!c_.overlaps(j, c, ri)) return false;
            blocker = j;
            return true;
        });
        return blocker;
    }

    // Candidate c of circle i from a pair with u and v (generation order `order`): tested first
    // against the circles that last blocked one of u's candidates or v's, which usually block
    // this one too. A blocked candidate is noted in `blockedFor` (when given) with the bits of
    // r_i, a free one in `note` (when given); a free one becomes the best fit when its (key,
    // order) is smaller. Only free candidates need their exact key.
    void consider(Point c, std::uint64_t order, index_t i, double ri, index_t u, index_t v,
                  std::uint64_t* blockedFor, FreeNote* note) {
        const std::uint64_t bits = std::bit_cast<std::uint64_t>(ri);
        if (note && note->radius == bits && i - note->freeOf <= kRecheckLimit) {
            note->radius = kNoRadius;
            for (index_t j = note->freeOf; j < i; ++j)
                if (c_.overlaps(j, c, ri)) {  // a circle that is not indexed overlaps nothing
                    *blockedFor = bits;
                    return;
                }
            *note = {bits, note->key, i};
            return offer({note->key, c.x, c.y, order});
        }
        index_t blocker = kNoCircle;
        if (blocker_[u] != kNoCircle && c_.overlaps(blocker_[u], c, ri))
            blocker = blocker_[u];
        else if (blocker_[v] != kNoCircle && c_.overlaps(blocker_[v], c, ri))
            blocker = blocker_[v];
        else if ((blocker = blockerOf(c, ri)) != kNoCircle)
            blocker_[u] = blocker;
        if (blocker != kNoCircle) {
            if (blockedFor) *blockedFor = bits;
            return;
        }
        const Candidate cand{candidateKey(c.x, c.y, ratio_), c.x, c.y, order};
        if (note) *note = {bits, cand.key, i};
        offer(cand);
    }

    // A free candidate: the best fit when its (key, order) is the smallest so far.
    void offer(const Candidate& cand) {
        if (!found_ || candidateBefore(cand, best_)) {
            best_ = cand;
            found_ = true;
        }
    }

    // The tangent points of pair (p, q) computed that way round for circle i, through the pair's
    // geometry `g` when given (for p < q).
    bool pairPoints(index_t p, index_t q, double ri, PairGeometry* g, Point t[2]) const {
        return g ? cachedTangentPoints(p, q, ri, *g, t)
                 : tangentPoints(c_.centre(p), c_.centre(q), c_.radius(p) + ri, c_.radius(q) + ri, true, t);
    }

    // The tangent points of the pair p < q for circle i: the operations of tangentPoints(c_p,
    // c_q, r_p + r_i, r_q + r_i, true, out), with the distance and direction of the centres
    // computed once for the pair. (The squares test there only spares the hypot; it never
    // decides otherwise than the exact reach test.)
    bool cachedTangentPoints(index_t p, index_t q, double ri, PairGeometry& g, Point out[2]) const {
        const Point cp = c_.centre(p);
        if (!g.known) {
            const Point cq = c_.centre(q);
            g.d = std::hypot(cq.x - cp.x, cq.y - cp.y);
            if (g.d != 0) {
                g.ex = (cq.x - cp.x) / g.d;
                g.ey = (cq.y - cp.y) / g.d;
            }
            g.known = true;
        }
        const double rp = c_.radius(p) + ri, rq = c_.radius(q) + ri;
        if (!(rq + rp > g.d) || !(g.d != 0)) return false;
        return pointsOnAxis(cp, g.d, g.ex, g.ey, rp, rq, out);
    }

    // Open circles in the order of their leads, and so of the lower bounds lead - keyScale * r_i
    // of their candidates' keys (shifted down by a margin far above rounding); those certified
    // for r_i are passed over. A pair is taken with the later of its two circles, so the search
    // stops before every pair whose candidates cannot beat the best fit found. A candidate is
    // passed over when it clearly lies beyond the best fit, or when the pair notes it as
    // overlapping for this radius.
    void searchNearestFirst(index_t i, double ri) {
        const bool noteFree = radiusRecurs_[i];
        // A candidate of a pair with u lies within r_u + r_i of centre u, give or take how far
        // it may lie off that ring.
        const double shift = keyScale_ * (ri + tangentPointError(ri, 2 * (rmax_ + ri)));
        const double margin = 1e-9 * (1 + leadScale_ + keyScale_ * (rmax_ + ri));
        const std::uint64_t radiusBits = std::bit_cast<std::uint64_t>(ri);
        for (const OpenCircle& e : openList_) {
            if (!(closedAt_[e.u] > ri)) continue;
            if (found_ && e.lead - shift - margin > best_.key) break;
            const index_t u = e.u;
            forEachLivePair(u, ri, [&](OwnedPair& pair) __attribute__((always_inline)) {
                const index_t v = pair.v;
                PairGeometry& g = pair.g;
                // Inlined: this is the innermost loop of the search.
                const auto take = [&](index_t p, index_t q, index_t qIndex) __attribute__((always_inline)) {
                    PairGeometry* cache = p < q ? &g : nullptr;
                    if (cache && cache->blockedFor[0] == radiusBits && cache->blockedFor[1] == radiusBits)
                        return;
                    Point t[2];
                    if (!pairPoints(p, q, ri, cache, t)) return;
                    for (int s = 0; s < 2; ++s) {
                        if (cache && cache->blockedFor[s] == radiusBits) continue;
                        if (found_ && clearlyBeyond(t[s].x, ratio_ * t[s].y, best_.key)) continue;
                        consider(t[s], generationOrder(p, qIndex, s), i, ri, u, v,
                                 cache ? &cache->blockedFor[s] : nullptr,
                                 cache && noteFree ? &notesOf(pair)[s] : nullptr);
                    }
                };
                forEachWayRound(u, v, take);
            });
        }
    }

    // Without a usable bound (a non-finite ratio): every usable pair, in (key, order) order.
    void searchAll(double ri) {
        candidates_.clear();
        for (const OpenCircle& e : openList_) {
            if (!(closedAt_[e.u] > ri)) continue;
            forEachLivePair(e.u, ri, [&](OwnedPair& pair) {
                forEachWayRound(e.u, pair.v, [&](index_t p, index_t q, index_t qIndex) {
                    Point t[2];
                    if (!pairPoints(p, q, ri, p < q ? &pair.g : nullptr, t)) return;
                    for (int s = 0; s < 2; ++s)
                        candidates_.push_back({candidateKey(t[s].x, t[s].y, ratio_), t[s].x, t[s].y,
                                               generationOrder(p, qIndex, s)});
                });
            });
        }
        std::sort(candidates_.begin(), candidates_.end(), candidateBefore);
        for (const Candidate& cand : candidates_)
            if (blockerOf({cand.x, cand.y}, ri) == kNoCircle) {
                best_ = cand;
                found_ = true;
                return;
            }
    }

    struct Arc {
        double from, to;  // turn angles (see turnOf)
    };
    struct Neighbour {
        double dist, dx, dy, radius;
    };

    Circles& c_;
    index_t n_;
    double ratio_, rmax_, keyScale_ = 1;
    double leadScale_ = 0;  // the largest norm of a lead so far
    CircleGrid grid_, openGrid_;  // every indexed circle; the open ones (and a few closed)
    std::size_t closedSinceRebuild_ = 0;
    std::vector<std::uint8_t> open_;
    std::vector<std::vector<OwnedPair>> pairsOf_;  // per open circle, the pairs it keeps
    std::vector<double> lead_;
    std::vector<FreeNotes> freeNotes_;  // of pairs, when radii recur
    std::vector<std::vector<std::uint32_t>> later_;  // a first circle's later copies, in order
    std::unordered_map<CopyKey, index_t, CopyKeyHash> firstOfCopies_;
    bool anyCopies_ = false;
    std::vector<double> closedAt_;
    std::vector<index_t> blocker_;
    std::vector<OpenCircle> openList_;  // in the order of their leads
    std::vector<index_t> closing_;
    double closedUpTo_ = -kNever;  // circles certified for this radius have been closed
    std::vector<double> smallestToCome_, largestToCome_, levels_, trial_;
    std::vector<Neighbour> neighbours_;
    std::vector<Point> witness_;  // per circle, the direction of the last room found on its ring
    // Per circle, whether one of the kRecheckLimit circles before or after it has its radius:
    // only then are free candidates noted and looked up.
    std::vector<std::uint8_t> radiusRecurs_;
    double gapTurn_ = 0;
    std::vector<Arc> arcs_;
    std::vector<Candidate> candidates_;
    Candidate best_{};
    bool found_ = false;
};

bool indexable(const double* xy, const double* radii, index_t n) {
    for (index_t j = 0; j < n; ++j)
        if (!(radii[j] >= 0 && indexableMagnitude(radii[j])) || !indexableCoordinate(xy[2 * j]) ||
            !indexableCoordinate(xy[2 * j + 1]))
            return false;
    return true;
}

}  // namespace

index_t countPlacedCircles(const double* xy, index_t n) {
    index_t k = 0;
    while (k < n && !std::isnan(xy[2 * k]) && !std::isnan(xy[2 * k + 1])) ++k;
    return k;
}

void placeBubbles(double* xy, const double* radii, index_t n, double ratio, index_t k) {
    if (n == 0 || k >= n) return;
    if (!indexable(xy, radii, n) || n > (index_t{1} << 31)) {
        Circles circles(xy, radii);
        placeFirstThreeBubbles(circles, ratio, k, n);
        if (n > 3) placeByClasses(circles, ratio, std::max<index_t>(k, 3), n);
        return;
    }
    Circles circles(xy, radii);
    placeFirstThreeBubbles(circles, ratio, k, n);
    if (n < 4) return;
    IndexedPlacement(circles, radii, n, ratio).run(std::max<index_t>(k, 3));
}

void placeBubblesPlain(double* xy, const double* radii, index_t n, double ratio, index_t k) {
    if (n == 0 || k >= n) return;
    Circles circles(xy, radii);
    placeFirstThreeBubbles(circles, ratio, k, n);
    if (n < 4) return;
    placePlain(circles, ratio, std::max<index_t>(k, 3), n);
}

}  // namespace chart::bubblecloud
