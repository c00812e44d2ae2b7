// The GUI object library's text-to-array parser.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "host/guiobj/ConvertFromString.h"
#include "host/zq/matrix.h"

namespace {

namespace parser = gui_objects::convert_from_string_utils;

TEST(ConvertFromString, ReadsSizesAndColumnMajorValues) {
    struct Case {
        const char* text;
        std::size_t rows, columns;
        // Text is written row by row but stored column by column: "[1, 2; 3, 4]" becomes 1, 3, 2,
        // 4.
        std::vector<double> values;  // column-major
    };
    const Case cases[] = {
        {"[0.3 0.3 0.1 0.1]", 1, 4, {0.3, 0.3, 0.1, 0.1}},
        {"[ 0 ]", 1, 1, {0}},
        {"0.5", 1, 1, {0.5}},
        {"[1, 2; 3, 4]", 2, 2, {1, 3, 2, 4}},
        {"[1 2\n3 4]", 2, 2, {1, 3, 2, 4}},
        {"[-Inf 1e3]", 1, 2, {-INFINITY, 1000}},
        {"[]", 0, 0, {}},
        {"  ", 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const parser::ArrayDimensions size = parser::parse_array_dimensions(c.text);
        EXPECT_EQ(size.rows, c.rows);
        EXPECT_EQ(size.columns, c.columns);
        // The expected sizes are passed in, not the parsed ones, so the two functions are checked
        // independently. For the empty texts, 0 by 0 must still give an array, one without
        // elements.
        const matrix::unique_array a(parser::parse_matrix(c.rows, c.columns, zqDOUBLE_CLASS, c.text));
        ASSERT_NE(a, nullptr);
        const double* d = zqGetPr(a.get());
        EXPECT_EQ(std::vector<double>(d, d + zqGetNumberOfElements(a.get())), c.values);
    }
}

TEST(ConvertFromString, RefusesWhatItCannotRead) {
    // Each text breaks one rule: no closing bracket, no opening one, a word that is no number,
    // rows of 2 and 1 values, nested brackets, and a number with two points.
    for (const char* text : {"[1 2", "1 2]", "[1 x]", "[1 2; 3]", "[[1]]", "1..2"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(parser::parse_array_dimensions(text), parser::ParseException);
    }
    // A null text is an error, unlike a blank one, which reads as 0 by 0.
    EXPECT_THROW(parser::parse_array_dimensions(nullptr), parser::ParseException);
    // The text is well formed, but it holds two values where 1 by 3 needs three.
    EXPECT_THROW(parser::parse_matrix(1, 3, zqDOUBLE_CLASS, "[1 2]"), parser::ParseException);
}

TEST(ConvertFromString, SingleIsFilledAndOtherClassesGiveNull) {
    const matrix::unique_array s(parser::parse_matrix(1, 2, zqSINGLE_CLASS, "[0.5 2]"));
    ASSERT_NE(s, nullptr);
    // Single data is read as float through the untyped pointer; 2 is exact in float, so plain
    // equality holds.
    EXPECT_EQ(static_cast<const float*>(zqGetData(s.get()))[1], 2.0f);
    // An unsupported class is answered with null and not with an exception, so callers have to
    // check the pointer.
    EXPECT_EQ(parser::parse_matrix(1, 1, zqCHAR_CLASS, "[1]"), nullptr);
}

}  // namespace
