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

}  // namespace

std::u16string utf8ToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (const char *p = text.data(), *end = p + text.size(); p != end;) {
        const char* start = p;
        const utf::code_point c = utf::utf_traits<char>::decode(p, end);
        if (utf::is_valid_codepoint(c)) {
            utf::utf_traits<char16_t>::encode(c, std::back_inserter(out));
        } else {  // the sequence's first byte, escaped; the decoding goes on after it
            out += static_cast<char16_t>(kEscapedByte + static_cast<unsigned char>(*start));
            p = start + 1;
        }
    }
    return out;
}

std::string utf16ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char16_t *p = text.data(), *end = p + text.size(); p != end;) {
        const char16_t* start = p;
        const utf::code_point c = utf::utf_traits<char16_t>::decode(p, end);
        if (utf::is_valid_codepoint(c)) {
            utf::utf_traits<char>::encode(c, std::back_inserter(out));
            continue;
        }
        p = start + 1;  // a lone surrogate
        if (isEscapedByte(*start))
            out += static_cast<char>(*start - kEscapedByte);
        else
            utf::utf_traits<char>::encode(*start, std::back_inserter(out));
    }
    return out;
}

std::string escapedText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char *p = text.data(), *end = p + text.size(); p != end;) {
        const char* start = p;
        const utf::code_point c = utf::utf_traits<char>::decode(p, end);
        if (!utf::is_valid_codepoint(c)) {
            appendEscapedByte(out, static_cast<unsigned char>(*start));
            p = start + 1;
        } else if (isControl(c)) {
            for (const char* b = start; b != p; ++b) appendEscapedByte(out, static_cast<unsigned char>(*b));
        } else if (c == '\\') {
            out += "\\\\";
        } else {
            out.append(start, p);
        }
    }
    return out;
}

}  // namespace util
