// The GUI object library's text-to-array parser.
#include "host/guiobj/ConvertFromString.h"

#include <atomic>
#include <cstdlib>
#include <string>
#include <vector>

#include "host/util/TestReset.h"

namespace gui_objects::convert_from_string_utils {
namespace {

// Reads a text into rows of doubles, then either reports their size or fills a new array with
// them. Both entry points check the failure switch first and share one row reader, so the size
// reported for a text is the size that `parse_matrix` accepts for it.
std::atomic<bool> gParsingFails{false};
const host::TestReset kReset{[] { gParsingFails = false; }};

void failWhenAsked() {
    if (gParsingFails) throw ParseException("the parser is told to fail");
}

using Rows = std::vector<std::vector<double>>;

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == ',';
}

[[noreturn]] void fail(const char* text, const char* why) {
    throw ParseException(std::string("cannot read \"") + text + "\" as an array: " + why);
}

// The rows of the text; empty rows (a trailing ';') are dropped.
Rows readRows(const char* text) {
    if (!text) throw ParseException("cannot read a null text as an array");
    std::string body(text);
    const std::size_t first = body.find_first_not_of(" \t\r\n");
    const std::size_t last = body.find_last_not_of(" \t\r\n");
    body = first == std::string::npos ? std::string() : body.substr(first, last - first + 1);
    if (!body.empty() && body.front() == '[') {
        // A lone "[" fails here, since its last character is also "[", so the body holds at least
        // two characters when 2 is taken off its size.
        if (body.back() != ']') fail(text, "unbalanced brackets");
        body = body.substr(1, body.size() - 2);
    }
    if (body.find_first_of("[]") != std::string::npos) fail(text, "nested or unbalanced brackets");

    // One row exists from the start, so `rows.back()` is valid before any separator is met.
    Rows rows(1);
    const char* p = body.c_str();
    while (*p) {
        if (isBlank(*p)) {
            ++p;
        } else if (*p == ';' || *p == '\n') {
            rows.emplace_back();
            ++p;
        } else {
            char* end = nullptr;
            const double v = std::strtod(p, &end);
            // A number must end at a blank, a separator or the end of the text: "1x" stops at "x"
            // and fails, while "1;2" stops at ";" and the next pass starts a row.
            if (end == p || (*end && !isBlank(*end) && *end != ';' && *end != '\n'))
                fail(text, "not a number");
            rows.back().push_back(v);
            p = end;
        }
    }
    // Empty rows go before the lengths are compared; otherwise the third, empty row of "[1 2; 3
    // 4;]" would count as a mismatch.
    std::erase_if(rows, [](const std::vector<double>& r) { return r.empty(); });
    for (const auto& r : rows)
        if (r.size() != rows.front().size()) fail(text, "rows of different lengths");
    return rows;
}

template <class T>
void fill(zqArray* a, const Rows& rows) {
    T* data = static_cast<T*>(zqGetData(a));
    const std::size_t m = rows.size();
    // Elements are stored column by column. For "[1 2; 3 4]" `m` is 2, so the 3 (row 1, column 0)
    // goes to index 1 and the 2 (row 0, column 1) to index 2.
    for (std::size_t i = 0; i < m; ++i)
        for (std::size_t j = 0; j < rows[i].size(); ++j) data[i + j * m] = static_cast<T>(rows[i][j]);
}

}  // namespace

ArrayDimensions parse_array_dimensions(const char* text) {
    failWhenAsked();
    const Rows rows = readRows(text);
    if (rows.empty()) return {};
    return {rows.size(), rows.front().size()};
}

zqArray* parse_matrix(std::size_t rows, std::size_t columns, zqClassID classId, const char* text) {
    failWhenAsked();
    const Rows parsed = readRows(text);
    const std::size_t m = parsed.size();
    const std::size_t n = parsed.empty() ? 0 : parsed.front().size();
    if (m != rows || n != columns) fail(text, "not of the requested size");
    if (classId != zqDOUBLE_CLASS && classId != zqSINGLE_CLASS) return nullptr;
    zqArray* a = zqCreateNumericMatrix(rows, columns, classId, zqREAL);
    if (classId == zqDOUBLE_CLASS)
        fill<double>(a, parsed);
    else
        fill<float>(a, parsed);
    return a;
}

}  // namespace gui_objects::convert_from_string_utils

namespace host {
void setTextParsingFails(bool fail) {
    gui_objects::convert_from_string_utils::gParsingFails = fail;
}
}  // namespace host
