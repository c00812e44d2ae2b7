// UTF-8 / UTF-16 conversion of names and texts (the host's locale library), and the form in which
// a message shows a text that may not be valid.
//
// The conversions lose nothing, so that a name that is not valid text is never taken for another
// (nor for the empty name): a byte that begins no valid UTF-8 sequence becomes the lone surrogate
// U+DC00 + byte in UTF-16 and that byte again in UTF-8; any other lone surrogate becomes the three
// bytes it would take as a code point, which are not valid UTF-8 either.
#pragma once

#include <string>
#include <string_view>

namespace util {

std::u16string utf8ToUtf16(std::string_view text);
std::string utf16ToUtf8(std::u16string_view text);

// `text` as a message shows it: valid UTF-8 as it is but for control characters, which, like a
// byte that is not valid UTF-8, show as "\x" and two hex digits; a backslash shows as "\\".
std::string escapedText(std::string_view text);

}  // namespace util
