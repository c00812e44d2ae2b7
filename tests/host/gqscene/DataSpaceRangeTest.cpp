// The data space's range check: which points have no place under a transform, per scale.
#include <gtest/gtest.h>

#include <string>

#include "host/gqscene/DataSpace.h"
#include "host/gqscene/SimplePointsIterator.h"
#include "tests/support/MessageIdAssertions.h"
#include "tests/support/Rows.h"

namespace testing_support {
namespace {

using graphics::axis::dataspace::DataSpace;

// Vertex 0 is the leftmost character, so an expected string reads in point order, with 1 for a
// point that has no place.
std::string bitsOf(const gq::VertexMask& mask) {
    std::string out;
    for (std::size_t i = 0; i < mask.size(); ++i) out += mask.test(i) ? '1' : '0';
    return out;
}

TEST(DataSpaceRange, ScalesAndTheLinearQuery) {
    DataSpace space(nullptr);
    EXPECT_TRUE(space.isLinear());
    // One logarithmic dimension is enough to make the whole space not linear.
    space.setScale(2, DataSpace::Scale::Log);
    EXPECT_FALSE(space.isLinear());
    EXPECT_EQ(space.getScale(2), DataSpace::Scale::Log);
    // Dimensions run from 0 to 2, and both the setter and the getter refuse an index outside that
    // range.
    EXPECT_MSGID(space.setScale(3, DataSpace::Scale::Log), "VEXTAL:gq:InvalidDimension");
    EXPECT_MSGID(space.getScale(-1), "VEXTAL:gq:InvalidDimension");
}

TEST(DataSpaceRange, MarksPointsWithoutAPlaceAndPointsPastAnArray) {
    struct Case {
        const char* what;
        std::vector<double> x, y;
        DataSpace::Scale yScale;
        double xFactor;
        const char* bits;
    };
    // The last bit is set in each case because point 5 lies past the five Z values. The others
    // follow from X and Y: 1e39 exceeds the largest single (about 3.4e38) while 1e38 fits; under
    // the factor 1e30, 1e7 becomes 1e37 and fits but 1e9 becomes 1e39 and does not; on a log scale
    // 0 and -2 have no place, but 1e-30 does.
    const Case cases[] = {
        {"not finite, past Z",
         {1, kNaN, 3, 4, 5, 6},
         {1, 2, kInf, 4, 5, 6},
         DataSpace::Scale::Linear,
         1,
         "011001"},
        {"beyond single",
         {1, 1e39, -1e39, 1e38, 5, 6},
         {1, 2, 3, 4, 5, 6},
         DataSpace::Scale::Linear,
         1,
         "011001"},
        {"scaled beyond single",
         {1e7, 1e9, 1, 1, 1, 1},
         {1, 2, 3, 4, 5, 6},
         DataSpace::Scale::Linear,
         1e30,
         "010001"},
        {"logarithmic Y", {1, 2, 3, 4, 5, 6}, {1, 0, -2, 1e-30, kNaN, 6}, DataSpace::Scale::Log, 1, "011011"},
    };
    const matrix::unique_array z = rowOf<std::int16_t>({1, 2, 3, 4, 5});  // shorter than n
    for (const Case& c : cases) {
        DataSpace space(nullptr);
        space.setScale(1, c.yScale);
        space.setScale(2, DataSpace::Scale::Log);  // Z in 1..5 is placeable on a log scale too
        // X is double, Y single and Z int16, so each check reads three numeric classes side by
        // side.
        const matrix::unique_array x = rowOf(c.x), y = rowOf<float>(c.y);
        gui_objects::Matrix4x4d transform;
        // Only the X scale changes; the rest of the default matrix is the identity.
        transform(0, 0) = c.xFactor;
        const gq::SimplePointsIterator points(6, x.get(), y.get(), z.get());
        EXPECT_EQ(bitsOf(space.checkOutOfRangeVertices(points, transform)), c.bits) << c.what;
    }
}

TEST(DataSpaceRange, AbsentArraysAndWholeWords) {
    DataSpace space(nullptr);
    space.setScale(2, DataSpace::Scale::Log);  // an absent Z (0) has a place all the same
    // 130 points make two full runs of 64 and a tail of 2; the single NaN at 100 falls in the
    // second run, so a misplaced bit would show.
    std::vector<double> y(130, 1.0);
    y[100] = kNaN;
    const matrix::unique_array ys = rowOf(y);
    // Null arrays for X and Z mark no point by themselves, so only the NaN in Y is counted.
    const gq::VertexMask mask =
        space.checkOutOfRangeVertices(gq::SimplePointsIterator(130, nullptr, ys.get(), nullptr), {});
    EXPECT_EQ(mask.size(), 130u);
    EXPECT_EQ(mask.count(), 1u);
    EXPECT_TRUE(mask.test(100));
    // A transform that is not finite places nothing.
    gui_objects::Matrix4x4d broken;
    // This entry is the offset added to Z, so each mapped Z becomes NaN and all 130 points are
    // marked, including the 129 that had a place before.
    broken(2, 3) = kNaN;
    EXPECT_EQ(space.checkOutOfRangeVertices(gq::SimplePointsIterator(130, nullptr, ys.get(), nullptr), broken)
                  .count(),
              130u);
}

}  // namespace
}  // namespace testing_support
