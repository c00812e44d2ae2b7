// UTF-8 / UTF-16 conversion of names and texts, on Boost.Locale.
#include "host/util/Utf.h"

#include <boost/locale/encoding_utf.hpp>

namespace util {

std::u16string utf8ToUtf16(std::string_view text) {
    return boost::locale::conv::utf_to_utf<char16_t>(text.data(), text.data() + text.size());
}

std::string utf16ToUtf8(std::u16string_view text) {
    return boost::locale::conv::utf_to_utf<char>(text.data(), text.data() + text.size());
}

}  // namespace util
