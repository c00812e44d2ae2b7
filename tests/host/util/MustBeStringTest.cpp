// The host's conversion of text values to string arrays: the strings and the dimensions each
// kind of text gives, and the values it refuses.
#include <gtest/gtest.h>

#include <functional>

#include "host/util/StringArray.h"
#include "host/zq/matrix.h"
#include "tests/support/ForgedArrays.h"
#include "tests/support/MessageIdAssertions.h"

namespace {

using matrix::unique_array;

// Builds an m by n char array from text given column by column, which must hold at least m * n
// characters. For 2 by 3, "adbecf" is the columns ad, be, cf, so the rows read abc and def.
unique_array charMatrix(zqIndex m, zqIndex n, const char16_t* columnMajor) {
    const zqIndex dims[2] = {m, n};
    unique_array a(zqCreateCharArray(2, dims));
    std::copy(columnMajor, columnMajor + m * n, zqGetChars(a.get()));
    return a;
}

// Builds a 2 by 1 cell that takes over both elements, so a caller holding a unique_array must
// release it into the call. Null is accepted and leaves an element without an array, which one
// refusal below relies on.
unique_array cellOfTwo(zqArray* first, zqArray* second) {
    unique_array c(zqCreateCellMatrix(2, 1));
    zqSetCell(c.get(), 0, first);
    zqSetCell(c.get(), 1, second);
    return c;
}

struct Case {
    const char* label;
    // A function and not an array, so that the value is built when the test runs and not when the
    // suite is registered, and the case stays copyable.
    std::function<unique_array()> value;
    std::vector<std::u16string> strings;
    std::vector<std::size_t> dims;
    // GoogleTest finds this by argument lookup and prints the label in place of the raw bytes of
    // the case.
    friend void PrintTo(const Case& c, std::ostream* os) { *os << c.label; }
};

class MustBeString : public ::testing::TestWithParam<Case> {};

TEST_P(MustBeString, GivesTheStringsOfTheText) {
    const unique_array value = GetParam().value();
    const unique_array converted(Vantorium::String::mustBeString(value.get()));
    const Vantorium::String::StringArray* s = Vantorium::String::getString(converted.get());
    // Has to stop the test, as the loop below reads through the pointer.
    ASSERT_NE(s, nullptr);
    std::vector<std::u16string> texts;
    // Gathers the strings in linear element order; the shape is checked apart from them, so a
    // column and a row with the same strings would be told apart.
    for (std::size_t k = 0; k < s->getNumberOfElements(); ++k) texts.push_back(s->element(k)->text());
    EXPECT_EQ(texts, GetParam().strings);
    EXPECT_EQ(
        std::vector<std::size_t>(zqGetDimensions(converted.get()),
                                 zqGetDimensions(converted.get()) + zqGetNumberOfDimensions(converted.get())),
        GetParam().dims);
}

// A char array gives one string per row, so 2 by 3 chars become a 2 by 1 array. The 0 by 0 char is
// the exception: it has no rows but still gives one empty string.
INSTANTIATE_TEST_SUITE_P(
    Cases, MustBeString,
    ::testing::Values(
        Case{"CharRow", [] { return unique_array(zqCreateString("abc")); }, {u"abc"}, {1, 1}},
        Case{"EmptyChar", [] { return charMatrix(0, 0, u""); }, {u""}, {1, 1}},
        Case{"CharMatrixByRows", [] { return charMatrix(2, 3, u"adbecf"); }, {u"abc", u"def"}, {2, 1}},
        Case{"CellOfCharVectors",
             [] { return cellOfTwo(zqCreateString("x"), zqCreateString("yz")); },
             {u"x", u"yz"},
             {2, 1}},
        Case{"StringArray",
             [] { return unique_array(Vantorium::String::createStringScalar(u"s")); },
             {u"s"},
             {1, 1}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(MustBeStringRefusals, ValuesThatAreNoText) {
    // A cell is refused as a whole if one element does not fit: a number, a missing array, or a
    // char array with more than one row. The first element is valid text each time, so a check of
    // that one alone would not do.
    const std::vector<std::function<unique_array()>> refused = {
        [] { return unique_array(zqCreateDoubleScalar(1)); },
        [] { return cellOfTwo(zqCreateString("x"), zqCreateDoubleScalar(2)); },
        [] { return cellOfTwo(zqCreateString("x"), nullptr); },
        [] { return cellOfTwo(zqCreateString("x"), charMatrix(2, 1, u"ab").release()); },
        [] {  // three chars in 5 rows of so many columns that the product wraps around to 3
            unique_array forged = charMatrix(3, 1, u"abc");
            // The same wrap in an 8-bit index would take 103 columns: 5 * 103 is 515, which is 2 *
            // 256 + 3. A size check that only multiplies would see 3 and match the real data,
            // while a read by rows would run far past it.
            const auto [columns, rows] = testing_support::wrappingPair(3, 5);
            testing_support::forgeDimensions(forged.get(), {rows, columns});
            return forged;
        },
    };
    for (std::size_t k = 0; k < refused.size(); ++k) {
        // The refused values have no labels, so the index tells which one failed.
        SCOPED_TRACE(k);
        const unique_array value = refused[k]();
        EXPECT_MSGID(unique_array(Vantorium::String::mustBeString(value.get())),
                     "VEXTAL:string:MustBeString");
    }
    // A null pointer gives the same error id as a value of the wrong type.
    EXPECT_MSGID(Vantorium::String::mustBeString(nullptr), "VEXTAL:string:MustBeString");
}

}  // namespace
