// The graphics datatype library's enumeration datatype, its cache and text reading.
#include <gtest/gtest.h>

#include <memory>

#include "host/gqdatatypes/EnumCache.h"
#include "host/gqdatatypes/GQTypedEnumStringType.h"
#include "host/util/StringArray.h"
#include "host/util/Utf.h"

namespace {

using tlox::COSValue;

// A value datatype over plain bytes held by pointer.
class ByteType : public tlox::COSDataType {
  public:
    const char* getName() const override { return "Byte"; }
    COSValue getDefaultValue() const override { return COSValue::fromPointer(nullptr); }
    // Compares the bytes when both pointers are set; otherwise two nulls are equal and a null
    // differs from any byte.
    bool isEqual(COSValue a, COSValue b) const override {
        return a.pointer() && b.pointer() ? *a.as<char>() == *b.as<char>() : a.pointer() == b.pointer();
    }
    void destroy(COSValue v) const override { delete v.as<char>(); }
};

// Allocates with new to match the delete in ByteType::destroy.
COSValue byte(char c) {
    return COSValue::fromPointer(new char(c));
}

// Gives each test a fresh type with bytes 0 and 1 listed and byte 2 hidden, so a test can tell
// what is accepted from what is shown.
class GQTypedEnumStringTypeTest : public ::testing::Test {
  protected:
    GQTypedEnumStringTypeTest() : type(std::make_unique<ByteType>()) {
        type.addElement(byte(0), "left");
        type.addElement(byte(1), "right");
        type.addElement(byte(2), "legacy", tlox::EnumerationStatus::hidden);
    }
    graphics::datatype::GQTypedEnumStringType type;
};

TEST_F(GQTypedEnumStringTypeTest, MatchesTextsWithoutRegardToCase) {
    EXPECT_TRUE(type.isValidEnumName("Right"));
    EXPECT_TRUE(type.isValidEnumName("legacy"));
    // A prefix is not a match: the whole name must agree.
    EXPECT_FALSE(type.isValidEnumName("righ"));
    EXPECT_FALSE(type.isValidEnumName(nullptr));
    // The flag decides whether case is ignored: "RIGHT" finds byte 1 with true and gives a null
    // value with false, while isValidEnumName takes "Right" without any flag.
    EXPECT_EQ(*type.getEnumValue("RIGHT", true).as<char>(), 1);
    EXPECT_EQ(type.getEnumValue("RIGHT", false).pointer(), nullptr);
    const char one = 1;
    // The pointer is to a local byte, not the stored one, so the entry has to be found through
    // isEqual rather than by address.
    EXPECT_STREQ(type.getEnumString(COSValue::fromPointer(&one)), "right");
}

TEST_F(GQTypedEnumStringTypeTest, HiddenEntriesAreAcceptedButNotListed) {
    EXPECT_STREQ(type.getPossibleValuesDescription(), "'left' | 'right'");
    // Three elements were added, but the hidden "legacy" is left out of the count as well as the
    // description.
    EXPECT_EQ(type.getPossibleValues().size(), 2u);
    const char two = 2;
    EXPECT_TRUE(type.checkValue(COSValue::fromPointer(&two), false));
}

TEST_F(GQTypedEnumStringTypeTest, UnknownValuesAreRefused) {
    const char nine = 9;
    EXPECT_THROW(type.getEnumString(COSValue::fromPointer(&nine)), foundation::core::except::IMsgIDException);
    // The cache must refuse a value outside the enumeration just as the type does, not hand back
    // an empty or null array.
    const graphics::datatype::utils::EnumCache cache(&type);
    EXPECT_THROW(cache.getZqArrayStringFor(COSValue::fromPointer(&nine)),
                 foundation::core::except::IMsgIDException);
}

// A number and a null both read as an empty string without throwing, so a caller cannot tell them
// from empty text by the result alone.
TEST(EnumTextReading, ReadsCharRowsAndStringScalarsOnly) {
    using graphics::datatype::utils::getStdStringFromTextZqArray;
    const matrix::unique_array chars(zqCreateString("up"));
    const matrix::unique_array scalar(Vantorium::String::createStringScalar(u"down"));
    const matrix::unique_array number(zqCreateDoubleScalar(1));
    EXPECT_EQ(getStdStringFromTextZqArray(chars.get()), "up");
    EXPECT_EQ(getStdStringFromTextZqArray(scalar.get()), "down");
    EXPECT_EQ(getStdStringFromTextZqArray(number.get()), "");
    EXPECT_EQ(getStdStringFromTextZqArray(nullptr), "");
}

}  // namespace
