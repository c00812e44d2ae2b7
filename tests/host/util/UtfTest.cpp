// The conversions of texts between UTF-8 and UTF-16 keep what is not valid text, byte for byte,
// and a message shows such a text escaped.
#include <gtest/gtest.h>

#include <string>

#include "host/util/Utf.h"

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
