// What the Line answers beside its update pass: its data extents from the channels that hold
// data (an empty channel's cache stays empty), its dependency flags, and its dirty test on the
// markers' face colour alone.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "host/gqscene/LineDependencies.h"
#include "tests/chart/objects/Line/LineFixture.h"
#include "tests/support/Rows.h"

namespace testing_support {
namespace {

namespace gd = graphics::datatype;
using tlox::COSValue;

// Extents as {min, max}; NaN for an empty dimension.
struct Range {
    double lo, hi;
};
// Both bounds are NaN, which no finite extent can equal. It has to be compared through same, since
// NaN is unequal even to itself.
constexpr Range kEmpty{kNaN, kNaN};

// Equality in which two NaN count as equal: same(NaN, NaN) is true and same(NaN, 1) is false, so
// an empty extent matches just an empty one.
bool same(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

// Adds the setting of a whole data row through the public property, the way a user's assignment
// arrives, and not through a field of the Line.
class LineExtents : public LineFixture {
  protected:
    // Sets a channel's data property to the row `values`.
    void setData(const char* property, const std::vector<double>& values) const {
        // An empty list becomes a 0 by 0 matrix. Setting that is not the same as setting nothing:
        // the channel is then empty by choice and is not filled in automatically. The array is
        // owned here and freed when the call ends.
        const matrix::unique_array row =
            values.empty() ? matrix::unique_array(zqCreateDoubleMatrix(0, 0, zqREAL)) : rowOf(values);
        set(property, COSValue::fromPointer(row.get()));
    }
};

// Each case sets up to three channels, asks for the extents once, and then looks at the X and Z
// caches to see which channels were read on the way. An empty X or Z can still have an extent,
// from 1..n or 0, while its cache stays null.
TEST_F(LineExtents, ComeFromTheChannelsThatHoldDataAndLeaveEmptyOnesUnread) {
    struct Case {
        const char* name;
        std::optional<std::vector<double>> x;  // none: X stays automatic (1..n of Y)
        // Set in every case, even when empty. With y {1, 2, 30} and z {5, 6} just two points
        // exist, so the wanted Y is 1 to 2 and the 30 is left out.
        std::vector<double> y;
        std::optional<std::vector<double>> z;  // none: Z never set
        bool xLimInclude;
        // 1 in all cases but one. With 2, x {1, 2, 3} and y {5, NaN, 7}, the middle point drops
        // out for its NaN, and x 1 and 3 map to the wanted 2 to 6.
        double xScale;  // the transform's x factor
        Range wantX, wantY, wantZ;
        // There is no such flag for Y, whose cache this test leaves unchecked.
        bool xCacheFilled, zCacheFilled;
    };
    const Case cases[] = {
        {"Y only: empty X and Z stand for 1..n and 0", std::vector<double>{}, {3, kNaN, -2, 5}, std::nullopt, true, 1,
         {1, 4}, {-2, 5}, {0, 0}, false, false},
        {"an automatic X is read: 1..n of Y", std::nullopt, {2, 7}, std::nullopt, true, 1, {1, 2}, {2, 7}, {0, 0}, true,
         false},
        {"each coordinate counts where it is finite", std::vector<double>{4, kNaN, 1}, {kNaN, 2, 3},
         std::vector<double>{5, 6, kNaN}, true, 1, {1, 4}, {2, 3}, {5, 6}, true, true},
        {"without X, the points past a shorter Z are no part of the line", std::vector<double>{}, {1, 2, 30},
         std::vector<double>{5, 6}, true, 1, {1, 2}, {1, 2}, {5, 6}, false, true},
        {"a switched-off X limit leaves X empty", std::vector<double>{}, {1, 2}, std::nullopt, false, 1, kEmpty,
         {1, 2}, {0, 0}, false, false},
        {"under a transform, mapped points whose three coordinates are finite", std::vector<double>{1, 2, 3},
         {5, kNaN, 7}, std::nullopt, true, 2, {2, 6}, {5, 7}, {0, 0}, true, false},
        {"no data at all", std::vector<double>{}, {}, std::nullopt, true, 1, kEmpty, kEmpty, kEmpty, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new line for each case, since an X set once would no longer be automatic and a cache
        // filled by one case would spoil the check in the next.
        line = construct();
        prim::Line& l = lib();
        // Skipped for an absent x, which leaves it automatic: y {2, 7} then gives x 1 to 2 and a
        // filled cache.
        if (c.x) setData("XData", *c.x);
        setData("YData", c.y);
        if (c.z) setData("ZData", *c.z);
        l.XLimInclude = c.xLimInclude;
        gui_objects::Matrix4x4d t;
        t(0, 0) = c.xScale;
        const gui_objects::XYZDataExtents e = l.doGetXYZDataExtents(t, {});
        // Pairs each extent with its expectation, so the three dimensions share one check and a
        // failure prints both numbers.
        for (const auto& [got, want] : {std::pair{e.x, c.wantX}, std::pair{e.y, c.wantY}, std::pair{e.z, c.wantZ}}) {
            EXPECT_TRUE(same(got.min, want.lo)) << got.min << " for " << want.lo;
            EXPECT_TRUE(same(got.max, want.hi)) << got.max << " for " << want.hi;
        }
        // Checked after the extents are computed, as it is that call which must fill the cache or
        // leave it alone.
        EXPECT_EQ(l.XDataCache.getPtr() != nullptr, c.xCacheFilled);
        EXPECT_EQ(l.ZDataCache.getPtr() != nullptr, c.zCacheFilled);
    }
}

// The viewport joins the flags when reduction is on and there are more Y values than the limit.
// The comparison is strict: 4 values at limit 4 do without it, 5 bring it in. The transform and
// 0x80000 are expected in all four cases.
TEST_F(LineExtents, DependenciesFollowTheReductionAndAlwaysHoldTheLineBit) {
    struct Case {
        const char* name;
        std::size_t yCount;
        gd::LineDetailReduction reduction;
        double limit;
        std::uint32_t want;
    };
    const std::uint32_t transform = gq::dependency::kTransform, viewport = gq::dependency::kViewport;
    const Case cases[] = {
        {"no Y data", 0, gd::LineDetailReduction::minmax, 4, transform | 0x80000},
        {"as many Y values as the limit", 4, gd::LineDetailReduction::minmax, 4, transform | 0x80000},
        {"more Y values than the limit", 5, gd::LineDetailReduction::minmax, 4, transform | viewport | 0x80000},
        {"no reduction", 5, gd::LineDetailReduction::none, 4, transform | 0x80000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        line = construct();
        // Every value is 1.0, as the count alone matters. With a count of 0 the property is not
        // set at all.
        if (c.yCount) setData("YData", std::vector<double>(c.yCount, 1.0));
        set("EdgeDetailLimit", COSValue::fromDouble(c.limit));
        lib().setEdgeDetailReductionMethod(c.reduction, gd::PublicClient);
        // Compared as a whole word, so a flag too many fails like one too few.
        EXPECT_EQ(lib().dependenciesConsumed(nullptr), c.want);
    }
}

// The two automatic cases have the same cached white and differ just in the reference colour,
// which decides between them. For none or a fixed colour the cached value decides: red cached as
// red stays unchanged although the reference is black.
TEST_F(LineExtents, DirtyOnlyWhenTheFaceColourWouldChange) {
    struct Case {
        const char* name;
        gd::RGBAutoNoneColor face, cached;
        gq::RGBA reference;
        bool dirty;
    };
    const gd::RGBAutoNoneColor automatic(gd::RGBAutoNoneColor::Style::autoColor);
    const gd::RGBAutoNoneColor none(gd::RGBAutoNoneColor::Style::none);
    const gd::RGBAutoNoneColor white(1, 1, 1), red(1, 0, 0);
    const Case cases[] = {
        {"automatic, the reference colour unchanged", automatic, white, {1, 1, 1, 1}, false},
        {"automatic, another reference colour", automatic, white, {0, 0, 0, 1}, true},
        {"none, as cached", none, none, {1, 1, 1, 1}, false},
        {"a colour as cached", red, red, {0, 0, 0, 1}, false},
        {"a colour other than the cached one", red, none, {1, 1, 1, 1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture's one line serves all cases. That works because each case sets the face
        // colour, the cached colour and the dirty flag anew.
        prim::Line& l = lib();
        l.setMarkerFaceColor(c.face, gd::PublicClient);
        l.markerFaceColorCache.setCachedRGBAutoNoneValue(c.cached);
        // Cleared after the stores above, so that the flag read at the end is the work of
        // testDirty alone.
        l.clearDirty();
        l.testDirty(gq::PrepState{c.reference});
        EXPECT_EQ(l.isDirty(), c.dirty);
    }
}

}  // namespace
}  // namespace testing_support
