// UTF-8 / UTF-16 conversion of names and texts, over Boost.Locale's code-point coders, which
// report what is not valid; this unit decides what becomes of it.
#include "host/util/Utf.h"

#include <iterator>

#include <boost/locale/utf.hpp>

namespace util {
namespace {

namespace utf = boost::locale::utf;

// A byte that is not valid UTF-8 (always 0x80..0xFF: ASCII is valid) in UTF-16.
constexpr char16_t kEscapedByte = 0xDC00;

bool isEscapedByte(char16_t unit) {
    return unit >= kEscapedByte + 0x80 && unit <= kEscapedByte + 0xFF;
}

bool isControl(utf::code_point c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

void appendEscapedByte(std::string& out, unsigned char byte) {
    constexpr char kHex[] = "0123456789abcdef";
    out += "\\x";
    out += kHex[byte >> 4];
    out += kHex[byte & 0xF];
}

// Walks `text` one code point at a time: `valid(c, first, last)` for each valid sequence
// [first, last), `invalid(unit)` for a unit that begins none, after which the walk goes on with
// the next unit (so that nothing after a bad unit is lost with it).
template <class Char, class Valid, class Invalid>
void walkCodePoints(std::basic_string_view<Char> text, Valid valid, Invalid invalid) {
    for (const Char *p = text.data(), *end = p + text.size(); p != end;) {
        const Char* start = p;
        const utf::code_point c = utf::utf_traits<Char>::decode(p, end);
        if (utf::is_valid_codepoint(c)) {
            valid(c, start, p);
        } else {
            invalid(*start);
            p = start + 1;
        }
    }
}

}  // namespace

std::u16string utf8ToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    walkCodePoints(
        text,
        [&](utf::code_point c, const char*, const char*) {
            utf::utf_traits<char16_t>::encode(c, std::back_inserter(out));
        },
        [&](char byte) { out += static_cast<char16_t>(kEscapedByte + static_cast<unsigned char>(byte)); });
    return out;
}

std::string utf16ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    walkCodePoints(
        text,
        [&](utf::code_point c, const char16_t*, const char16_t*) {
            utf::utf_traits<char>::encode(c, std::back_inserter(out));
        },
        [&](char16_t surrogate) {  // a lone surrogate: an escaped byte, or the bytes of its code point
            if (isEscapedByte(surrogate))
                out += static_cast<char>(surrogate - kEscapedByte);
            else
                utf::utf_traits<char>::encode(surrogate, std::back_inserter(out));
        });
    return out;
}

std::string escapedText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    walkCodePoints(
        text,
        [&](utf::code_point c, const char* first, const char* last) {
            if (isControl(c)) {
                for (const char* b = first; b != last; ++b)
                    appendEscapedByte(out, static_cast<unsigned char>(*b));
            } else if (c == '\\') {
                out += "\\\\";
            } else {
                out.append(first, last);
            }
        },
        [&](char byte) { appendEscapedByte(out, static_cast<unsigned char>(byte)); });
    return out;
}

}  // namespace util
