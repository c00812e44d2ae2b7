// Numeric data values: whether they hold a finite element, read in each class, kept per array.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace testing_support
