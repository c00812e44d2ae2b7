// Numeric data values: whether they hold a finite element, read in each class, kept per array.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "host/gqdatatypes/GraphicsDatatypes.h"
#include "tests/support/Rows.h"

namespace testing_support {
namespace {

using graphics::datatype::VectorData;

TEST(MinMaxArrayBase, HasFiniteInEveryClass) {
    struct Case {
        const char* what;
        matrix::unique_array array;
        bool expected;
    };
    Case cases[] = {
        {"none", nullptr, false},
        {"empty", rowOf({}), false},
        {"NaN and Inf", rowOf({kNaN, kInf, -kInf}), false},
        {"one finite", rowOf({kNaN, 2}), true},
        {"single NaN", rowOf<float>({kNaN}), false},
        {"single", rowOf<float>({kInf, 1}), true},
        {"int8", rowOf<std::int8_t>({-3}), true},
        {"uint64", rowOf<std::uint64_t>({7}), true},
        {"logical", matrix::unique_array(zqCreateLogicalScalar(false)), true},
        {"text", matrix::unique_array(zqCreateString("12")), false},
    };
    for (const Case& c : cases) EXPECT_EQ(VectorData(c.array.get()).hasFinite(), c.expected) << c.what;
}

TEST(MinMaxArrayBase, TheAnswerIsKeptWithTheArrayAndItsCopies) {
    const matrix::unique_array a = rowOf({kNaN, kNaN});
    const VectorData value(a.get());
    EXPECT_FALSE(value.hasFinite());
    zqGetPr(a.get())[0] = 1;  // against the read-only rule, to show that nothing reads it again
    EXPECT_FALSE(value.hasFinite());
    const VectorData copy = value;
    EXPECT_FALSE(copy.hasFinite());
    EXPECT_TRUE(VectorData(rowOf({kNaN, 1}).get()).hasFinite());  // another array: asked afresh
}

// A value given another array through its base (assignment, swap, a provider) answers for that
// array, also when the new array's data land where the old ones were freed: blocks as large as a
// line's data are mapped afresh, and the system gives back the address it just took away.
TEST(MinMaxArrayBase, AnArrayGivenThroughTheBaseIsAskedAfresh) {
    using graphics::datatype::ArrayBase;
    auto filled = [](double v) {
        matrix::unique_array a(zqCreateDoubleMatrix(1, 1 << 18, zqREAL));
        std::fill_n(zqGetPr(a.get()), 1 << 18, v);
        return a;
    };
    for (int round = 0; round < 3; ++round) {
        VectorData value(filled(1.0).get());
        const void* before = zqGetData(value.getPtr());
        EXPECT_TRUE(value.hasFinite());
        EXPECT_EQ(value.getDataExtents().max, 1.0);
        ArrayBase& base = value;
        if (round == 0) base = ArrayBase();
        if (round == 1) {
            ArrayBase none;
            base.swap(none);
        }
        if (round == 2) base.setDataProvider(nullptr);
        const matrix::unique_array nans = filled(kNaN);
        SCOPED_TRACE(zqGetData(nans.get()) == before ? "the old data's address" : "another address");
        base = ArrayBase(nans.get());
        EXPECT_FALSE(value.hasFinite()) << round;
        EXPECT_TRUE(std::isnan(value.getDataExtents().max)) << round;
    }
}

}  // namespace
}  // namespace testing_support
