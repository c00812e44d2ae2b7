// The structure builder of the contour output: fields in order, shared-data copies that
// outlive the caller's arrays, empty fields, and the 0-by-0 array when there are no fields.
#include <gtest/gtest.h>

#include "chart/builtins/ContourOutput.h"

namespace {

using chart::contour_utils::MyStructMaker;

TEST(StructMakerTest, FieldsInOrderHoldingSharedCopiesOfTheValues) {
    MyStructMaker maker;
    {
        matrix::unique_array value(zqCreateDoubleScalar(7));
        maker.addField("First", value.get());
    }  // the caller's array is gone; the field keeps the data
    maker.addEmptyField("Second");
    const matrix::unique_array s = maker.makeStruct();
    ASSERT_EQ(zqGetClassID(s.get()), zqSTRUCT_CLASS);
    ASSERT_EQ(zqGetNumberOfFields(s.get()), 2);
    EXPECT_STREQ(zqGetFieldNameByNumber(s.get(), 0), "First");
    EXPECT_STREQ(zqGetFieldNameByNumber(s.get(), 1), "Second");
    EXPECT_EQ(*zqGetPr(zqGetField(s.get(), 0, "First")), 7.0);
    const zqArray* empty = zqGetField(s.get(), 0, "Second");
    EXPECT_EQ(zqGetClassID(empty), zqDOUBLE_CLASS);
    EXPECT_EQ(zqGetM(empty), 1u);
    EXPECT_EQ(zqGetN(empty), 0u);
}

TEST(StructMakerTest, NoFieldsGiveAZeroByZeroDoubleArray) {
    MyStructMaker maker;
    const matrix::unique_array s = maker.makeStruct();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(zqGetClassID(s.get()), zqDOUBLE_CLASS);
    EXPECT_EQ(zqGetM(s.get()), 0u);
    EXPECT_EQ(zqGetN(s.get()), 0u);
}

}  // namespace
