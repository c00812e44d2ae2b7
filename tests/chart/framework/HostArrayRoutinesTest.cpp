// Array accessors, release, interned names, text arguments and the string-array container.
#include "chart/framework/HostArrayRoutines.h"

#include <gtest/gtest.h>

#include "tests/support/ForgedArrays.h"
#include "tests/support/MessageIdAssertions.h"

namespace {

using matrix::unique_array;

// Checks the chart array helpers against arrays built through the zq creation calls, from element
// counts and class queries to text arguments and the string-array container. Each test makes its
// own arrays, mostly held in unique_array, so no array passes from one test to the next. Text
// cases draw their input from two small builders, charArray and stringArray. Refusals are checked
// by message identifier, accepted input by the value or pointer that comes back.
TEST(HostArrayRoutines, ElementCountsAndComplexity) {
    unique_array empty(zqCreateDoubleMatrix(0, 5, zqREAL));
    EXPECT_EQ(chart::arrayElementCount(empty.get()), 0u);
    const zqIndex dims[] = {2, 3, 4};
    unique_array cube(zqCreateNumericArray(3, dims, zqINT8_CLASS, zqREAL));
    EXPECT_EQ(chart::arrayElementCount(cube.get()), 24u);
    EXPECT_EQ(chart::arrayDimensionCount(cube.get()), 3u);
    EXPECT_EQ(chart::arrayClassId(cube.get()), zqINT8_CLASS);
    unique_array cx(zqCreateDoubleMatrix(1, 1, zqCOMPLEX));
    EXPECT_TRUE(chart::arrayIsComplex(cx.get()));
    EXPECT_FALSE(chart::arrayIsComplex(cube.get()));
}

TEST(HostArrayRoutines, StoredElementCountOfSparse) {
    unique_array s(zqCreateSparse(4, 3, 5, zqREAL));
    // The last column pointer of a sparse array holds its number of stored elements. With 3
    // columns that is entry 3, so the count is 2 although there is room for 5.
    zqGetJc(s.get())[3] = 2;
    EXPECT_EQ(chart::arrayStoredElementCount(s.get()), 2u);
}

TEST(HostArrayRoutines, DimensionsMatchTheElementCountUnlessTheyOverflow) {
    constexpr zqIndex k40 = zqIndex{1} << 40;
    const struct {
        std::vector<zqIndex> made;
        std::vector<zqIndex> forged;  // empty: as made
        bool matches;
    } cases[] = {
        {{2, 3}, {}, true},
        {{2, 3, 4}, {}, true},
        {{k40, k40, 0}, {}, true},  // a zero dimension: no elements, however large the rest
        {{4, 1}, {testing_support::halfWrap(2), 2}, false},
        {{0, 0}, {k40, k40, 1 << 24}, false},
        {{7, 1}, {testing_support::wrappingPair(7, 3).first, 3}, false},
        {{3, 5}, {testing_support::wrappingPair(15, 3).first, testing_support::wrappingPair(15, 3).second}, false},
    };
    for (const auto& c : cases) {
        unique_array a(zqCreateNumericArray(c.made.size(), c.made.data(), zqDOUBLE_CLASS, zqREAL));
        const zqIndex count = zqGetNumberOfElements(a.get());
        // Forging comes after the true count was read. For {0, 0} forged to {2^40, 2^40, 2^24} the
        // product is 2^104, which a 64-bit index wraps to 0, the count held, so a plain
        // multiplication would see no mismatch.
        if (!c.forged.empty()) testing_support::forgeDimensions(a.get(), c.forged);
        EXPECT_EQ(zqGetNumberOfElements(a.get()), count);  // forged dimensions wrap to the count held
        EXPECT_EQ(chart::dimensionsMatchElementCount(a.get()), c.matches) << c.made.size() << " dimensions";
    }
}

TEST(HostArrayRoutines, RealDataCopiesComplexAndBorrowsReal) {
    unique_array cx(zqCreateDoubleMatrix(2, 2, zqCOMPLEX));
    for (int k = 0; k < 8; ++k) zqGetPr(cx.get())[k] = k;  // (0,1) (2,3) (4,5) (6,7)
    chart::RealData re = chart::arrayRealData(cx.get());
    EXPECT_TRUE(re.ownsCopy());
    // Real parts sit in the even slots of the interleaved pairs, so the copy takes 0, 2, 4 and 6
    // out of the eight doubles.
    EXPECT_EQ(std::vector<double>(re.data(), re.data() + 4), (std::vector<double>{0, 2, 4, 6}));
    unique_array real(zqCreateDoubleMatrix(2, 2, zqREAL));
    // Equal pointers prove that nothing was copied, so a borrowed result is valid only as long as
    // its array.
    EXPECT_EQ(chart::arrayRealData(real.get()).data(), zqGetPr(real.get()));
}

TEST(HostArrayRoutines, ReleaseDropsOneHolder) {
    zqArray* a = zqCreateDoubleScalar(1);
    // The count names the holders beyond the first: 2 means three releases, going 2, 1, 0 and then
    // freed. Reading the field after the first release is therefore still valid.
    a->sharedCount = 2;
    chart::releaseArray(a);
    EXPECT_EQ(a->sharedCount, 1u);
    chart::releaseArray(a);
    chart::releaseArray(a);  // the last holder frees it (checked by the leak run)
    chart::releaseArray(nullptr);
}

TEST(HostArrayRoutines, InternedNames) {
    EXPECT_EQ(chart::internName("XData"), chart::internName("XData"));
    // Starts with a text so that the empty and null cases below have something to clear.
    tlox::COSInterned out = chart::internName("x");
    chart::internNameOrEmpty(out, "");
    EXPECT_TRUE(out.isEmpty());
    chart::internNameOrEmpty(out, nullptr);
    EXPECT_TRUE(out.isEmpty());
    chart::internNameOrEmpty(out, "YData");
    EXPECT_EQ(out.str(), "YData");
}

unique_array charArray(zqIndex m, zqIndex n) {
    const zqIndex dims[] = {m, n};
    unique_array a(zqCreateCharArray(2, dims));
    // Fills in storage order, so 2-by-3 holds "abcdef"; with a zero dimension the loop writes
    // nothing.
    for (zqIndex k = 0; k < m * n; ++k) zqGetChars(a.get())[k] = static_cast<zqChar>(u'a' + k);
    return a;
}

unique_array stringArray(std::vector<std::size_t> dims) { return unique_array(Vantorium::String::createStringArray(dims)); }

TEST(HostArrayRoutines, TextArgumentStrictShapes) {
    const char* mustBe = "VEXTAL:string:MustBeStringScalarOrCharacterVector";
    EXPECT_MSGID(chart::readTextArgument(charArray(2, 3).get(), true), mustBe);
    EXPECT_EQ(chart::readTextArgument(charArray(0, 0).get(), true), u"");
    EXPECT_EQ(chart::readTextArgument(charArray(1, 0).get(), true), u"");
    EXPECT_EQ(chart::readTextArgument(charArray(1, 3).get(), true), u"abc");
    EXPECT_MSGID(chart::readTextArgument(stringArray({1, 2}).get(), true), mustBe);
    // The shape passes here, so the missing text is what gets refused. The 1-by-2 array above is
    // built the same way but fails on its shape first.
    EXPECT_MSGID(chart::readTextArgument(stringArray({1, 1}).get(), true), "VEXTAL:string:MissingNotSupported");
    EXPECT_MSGID(chart::readTextArgument(unique_array(zqCreateDoubleScalar(1)).get(), true), mustBe);
    EXPECT_MSGID(chart::readTextArgument(nullptr, true), mustBe);

    unique_array scalar(Vantorium::String::createStringScalar(u"name"));
    EXPECT_EQ(chart::readTextArgumentCopy(scalar.get(), true), u"name");
    // Without the strict flag the same 2-by-3 array that was refused above is read as one text.
    EXPECT_EQ(chart::readTextArgument(charArray(2, 3).get(), false), u"abcdef");  // storage order
}

TEST(HostArrayRoutines, StringArrayContainerResizeAndPushBack) {
    Vantorium::String::StringArray a;
    const std::size_t twoByThree[] = {2, 3};
    a.resize(twoByThree);
    EXPECT_EQ(a.getNumberOfElements(), 6u);
    EXPECT_EQ(a.element(5), nullptr);
    const std::size_t twoByOne[] = {2, 1};
    a.resize(twoByOne);
    EXPECT_EQ(std::vector<std::size_t>(a.getDimensionsSpan().begin(), a.getDimensionsSpan().end()),
              (std::vector<std::size_t>{2, 1}));
    // Appending to a 2-by-1 array grows the first dimension, giving 3-by-1.
    a.push_back(nullptr);
    EXPECT_EQ(a.getNumberOfElements(), 3u);
    EXPECT_EQ(a.getDimensionsSpan()[0], 3u);
    // A trailing dimension of 1 beyond the second is dropped, so {3, 1, 1} is kept as 3-by-1.
    const std::size_t trailing[] = {3, 1, 1};
    a.resize(trailing);
    EXPECT_EQ(a.getDimensionsSpan().size(), 2u);
    // No dimensions means one element, not none: the shape is filled up to 1-by-1.
    a.resize({});
    EXPECT_EQ(a.getNumberOfElements(), 1u);
    EXPECT_EQ(a.getDimensionsSpan()[0], 1u);
    EXPECT_EQ(a.getDimensionsSpan()[1], 1u);
}

}  // namespace
