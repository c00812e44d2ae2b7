// UTF-8 / UTF-16 conversion of names and texts (the host's locale library).
#pragma once

#include <string>
#include <string_view>

namespace util {

std::u16string utf8ToUtf16(std::string_view text);
std::string utf16ToUtf8(std::u16string_view text);

}  // namespace util
