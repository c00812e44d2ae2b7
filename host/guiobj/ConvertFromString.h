// The GUI object library's text-to-array parser: texts such as "[0.3 0.3 0.1 0.1]", "[ 0 ]",
// "[1 2; 3 4]" or "0.5". Rows are separated by ';' or a line break, elements by blanks or ','.
// Elements are decimal numbers, "Inf", "-Inf" and "NaN". "[]" and the empty text are 0-by-0.
#pragma once

#include <cstddef>
#include <stdexcept>

#include "host/zq/zqArray.h"

namespace gui_objects::convert_from_string_utils {

// A text the parser cannot read.
class ParseException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ArrayDimensions {
    std::size_t rows = 0;
    std::size_t columns = 0;
};

// The size the text describes. Throws ParseException for a text it cannot read.
ArrayDimensions parse_array_dimensions(const char* text);

// A new rows-by-columns array of `classId` filled from the text, or null when the class is not
// a real numeric class. Throws ParseException for a text it cannot read or whose size is not
// rows-by-columns.
zqArray* parse_matrix(std::size_t rows, std::size_t columns, zqClassID classId, const char* text);

}  // namespace gui_objects::convert_from_string_utils

namespace host {
// While on, both parsers raise ParseException for every text (to test callers' failure paths).
void setTextParsingFails(bool fail);
}  // namespace host
