// The conversions of texts between UTF-8 and UTF-16 keep what is not valid text, byte for byte,
// convert valid text as the locale library's plain conversion does, and a message shows such a
// text escaped.
#include <gtest/gtest.h>

#include <boost/locale/encoding_utf.hpp>
#include <cstdint>
#include <string>

#include "host/util/Utf.h"
#include "tests/support/SplitMix64.h"

namespace {

TEST(Utf, BytesThatAreNotValidUtf8SurviveTheRoundTrip) {
    const struct {
        std::string utf8;
        std::u16string utf16;
    } cases[] = {
        {"LineWidth", u"LineWidth"},
        {"\xc3\xa9t\xc3\xa9", u"\u00e9t\u00e9"},  // valid beyond ASCII
        {"\xf0\x9f\x93\x88", u"\U0001F4C8"},      // a surrogate pair
        {"\xff", std::u16string(1, u'\xdcff')},   // no UTF-8 byte at all
        {"Line\xffWidth", u"Line" + std::u16string(1, u'\xdcff') + u"Width"},
        {"\xc3", std::u16string(1, u'\xdcc3')},                             // cut short
        {"\xc0\xaf", std::u16string{u'\xdcc0', u'\xdcaf'}},                 // overlong
        {"\xed\xa0\x80", std::u16string{u'\xdced', u'\xdca0', u'\xdc80'}},  // an encoded surrogate
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(util::escapedText(c.utf8));
        EXPECT_EQ(util::utf8ToUtf16(c.utf8), c.utf16);
        EXPECT_EQ(util::utf16ToUtf8(c.utf16), c.utf8);
    }
}

// Random texts, short and long: any bytes come back as they went (most bytes high, so that most
// texts hold broken sequences), and valid text (random code points, surrogates left out) converts
// as Boost.Locale's own conversion does, both ways.
TEST(Utf, RandomTextsSurviveTheRoundTripAndValidOnesConvertAsThePlainConversion) {
    std::uint64_t state = 36;
    for (int k = 0; k < 20000; ++k) {
        const std::size_t length = k % 100 == 0 ? 4096 : testing_support::splitmix(state) % 24;
        std::string bytes;
        std::u32string points;
        for (std::size_t i = 0; i < length; ++i) {
            const std::uint64_t word = testing_support::splitmix(state);
            bytes += static_cast<char>(word & 1 ? 0x80 | (word >> 8) : word >> 8);
            char32_t c = static_cast<char32_t>((word >> 16) % (word & 2 ? 0x110000 : 0x800));
            if (c >= 0xD800 && c < 0xE000) c -= 0x800;
            points += c;
        }
        ASSERT_EQ(util::utf16ToUtf8(util::utf8ToUtf16(bytes)), bytes) << util::escapedText(bytes);
        const std::string valid = boost::locale::conv::utf_to_utf<char>(points);
        const std::u16string valid16 = boost::locale::conv::utf_to_utf<char16_t>(points);
        ASSERT_EQ(util::utf8ToUtf16(valid), valid16) << util::escapedText(valid);
        ASSERT_EQ(util::utf16ToUtf8(valid16), valid) << util::escapedText(valid);
    }
}

TEST(Utf, ALoneSurrogateOfUtf16KeepsItsBitsInUtf8) {
    EXPECT_EQ(util::utf16ToUtf8(std::u16string(1, u'\xd800')), "\xed\xa0\x80");
    EXPECT_EQ(util::utf16ToUtf8(std::u16string{u'\xd83d', u'a'}),
              "\xed\xa0\xbd"
              "a");  // no pair
    EXPECT_EQ(util::utf16ToUtf8(std::u16string(1, u'\xdc00')), "\xed\xb0\x80");
}

TEST(Utf, AMessageShowsBytesThatAreNotValidUtf8AndControlCharactersEscaped) {
    const struct {
        std::string text, shown;
    } cases[] = {
        {"LineWidth", "LineWidth"},
        {"", ""},
        {"\xc3\xa9t\xc3\xa9", "\xc3\xa9t\xc3\xa9"},
        {"\xff", "\\xff"},
        {"Line\xffWidth", "Line\\xffWidth"},
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},
        {"Line\tWidth\n", "Line\\x09Width\\x0a"},
        {"\x7f\xc2\x85", "\\x7f\\xc2\\x85"},  // DEL and a C1 control
        {"a\\xffb", "a\\\\xffb"},             // a backslash is never taken for an escape
    };
    for (const auto& c : cases) EXPECT_EQ(util::escapedText(c.text), c.shown) << c.shown;
}

}  // namespace
