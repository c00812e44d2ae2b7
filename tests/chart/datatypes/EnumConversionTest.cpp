// The conversions of the chart enumerations between host arrays or C texts and values.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "chart/datatypes/EnumDatatypes.h"
#include "host/util/utUtil.h"
#include "tests/chart/datatypes/DatatypeTestSupport.h"

namespace {

using namespace datatype_tests;
using chart::datatypes::getEnumType;
using tlox::COSValue;

// Drives the two converters of the chart enumerations, one for host arrays and one for C texts, in
// both directions. Each converter is built around the datatype object of the current context,
// which supplies the table of texts and numbers. Converted values travel as untyped pointers
// inside COSValue, so a test must name the right type when it reads one and must release what it
// receives: values through the datatype, arrays through unique_array, C texts through utFree.
// Refusals are checked by message identifier and first text argument.
class EnumConversionTest : public ContextTest {};

// Converts an array to a value, reads its number and destroys the value before returning, so that
// callers compare plain integers and have nothing to release.
template <class T>
int numberFrom(const zqArray* a) {
    const graphics::datatype::EnumValueQC<T> qc(getEnumType<T>());
    const COSValue v = qc.from(COSValue::fromPointer(a));
    const int n = v.as<T>()->getIntValue();
    getEnumType<T>()->destroy(v);
    return n;
}

TEST_F(EnumConversionTest, ArraysNamingAnEnumeratorConvert) {
    struct Case {
        const char* what;
        std::function<matrix::unique_array()> make;
        int expected;
    };
    const Case cases[] = {
        {"char row", [] { return text("center"); }, 1},
        {"string scalar", [] { return stringScalar("head"); }, 2},
        {"one-element cell", [] { return cell(text("head")); }, 2},
        {"letter case ignored", [] { return text("CenTer"); }, 1},
    };
    for (const Case& c : cases) {
        // The array stays in a local because the converter receives only a raw pointer to it.
        const auto a = c.make();
        EXPECT_EQ(numberFrom<specgraph::ArrowAlignmentType>(a.get()), c.expected) << c.what;
    }
    EXPECT_EQ(numberFrom<specgraph::LabelVerticalAlignmentType>(text("middle").get()), 1);
    // The result is the enumerator's own number, not its place in the table: "log" is the fourth
    // entry, at index 3, yet gives 8.
    EXPECT_EQ(numberFrom<specgraph::HeatmapColorScalingType>(text("log").get()), 8);
    EXPECT_EQ(numberFrom<specgraph::HeatmapColorScalingType>(text("standardizedrows").get()), 7);
}

// The identifier depends on how far the conversion gets. An array of the wrong kind or shape
// raises InvalidEnumValueFor with the class name, an empty text raises InvalidValue with the class
// name, and a readable text that matches no entry raises InvalidEnumValue with that text. "middle"
// belongs to the last group here, although LabelVerticalAlignmentType accepts it.
TEST_F(EnumConversionTest, RefusedArraysRaiseTheHostErrors) {
    struct Case {
        const char* what;
        std::function<matrix::unique_array()> make;
        const char* id;
        const char* firstArgument;
    };
    const Case cases[] = {
        {"number", [] { return doubles(1, 1, {1}); }, "VEXTAL:gq:InvalidEnumValueFor", "ArrowAlignmentType"},
        {"logical", [] { return matrix::unique_array(zqCreateLogicalScalar(true)); },
         "VEXTAL:gq:InvalidEnumValueFor", "ArrowAlignmentType"},
        {"two-element cell", [] { return cell(text("tail"), text("head")); }, "VEXTAL:gq:InvalidEnumValueFor",
         "ArrowAlignmentType"},
        {"cell in a cell", [] { return cell(cell(text("tail"))); }, "VEXTAL:gq:InvalidEnumValueFor",
         "ArrowAlignmentType"},
        {"empty cell slot", [] { return matrix::unique_array(zqCreateCellMatrix(1, 1)); },
         "VEXTAL:gq:InvalidEnumValueFor", "ArrowAlignmentType"},
        {"missing string",
         [] {
             const std::size_t dims[2] = {1, 1};
             return matrix::unique_array(Vantorium::String::createStringArray(dims));
         },
         "VEXTAL:gq:InvalidEnumValueFor", "ArrowAlignmentType"},
        {"char matrix",
         [] {
             // The temporary dimension array lives until the end of the full return expression, so
             // the pointer from data() is still valid during the call.
             return matrix::unique_array(zqCreateCharArray(2, std::array<zqIndex, 2>{2, 2}.data()));
         },
         "VEXTAL:gq:InvalidEnumValueFor", "ArrowAlignmentType"},
        {"empty string scalar", [] { return stringScalar(""); }, "VEXTAL:gq:InvalidValue",
         "ArrowAlignmentType"},
        {"0-by-0 char", [] { return text(""); }, "VEXTAL:gq:InvalidValue", "ArrowAlignmentType"},
        {"unknown text", [] { return text("middle"); }, "VEXTAL:gq:InvalidEnumValue", "middle"},
    };
    const graphics::datatype::EnumValueQC<specgraph::ArrowAlignmentType> qc(
        getEnumType<specgraph::ArrowAlignmentType>());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto a = c.make();
        // Only the string arguments of the message come back, in order. The list is empty when
        // nothing was raised or the exception was of another kind.
        const auto args = raisedMessage([&] { qc.from(COSValue::fromPointer(a.get())); }, c.id);
        // Guards the index below, and ends the whole test rather than just this case.
        ASSERT_FALSE(args.empty());
        EXPECT_EQ(args[0], c.firstArgument);
    }
}

TEST_F(EnumConversionTest, NoArrayGivesTheNullValue) {
    const graphics::datatype::EnumValueQC<specgraph::ArrowAlignmentType> qc(
        getEnumType<specgraph::ArrowAlignmentType>());
    // A null array is not an error: it becomes a null value and nothing is raised.
    EXPECT_EQ(qc.from(COSValue::fromPointer(nullptr)).pointer(), nullptr);
}

TEST_F(EnumConversionTest, ValuesBecomeTextArraysTheCallerOwns) {
    auto* type = getEnumType<specgraph::BarLabelLocationType>();
    const graphics::datatype::EnumValueQC<specgraph::BarLabelLocationType> qc(type);
    specgraph::BarLabelLocationType inside(specgraph::BarLabelLocationType::EndInside);
    // The converter gives up ownership of the array it makes, and unique_array frees it.
    // Converting the same value twice shows that each call makes a new one; a shared array would
    // be freed twice here.
    const matrix::unique_array first(qc.to(COSValue::fromPointer(&inside)).as<zqArray>());
    const matrix::unique_array second(qc.to(COSValue::fromPointer(&inside)).as<zqArray>());
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.get(), second.get());
    // The text comes from the table and not from the enumerator's spelling: EndInside is written
    // with a hyphen and in lower case.
    EXPECT_EQ(zqGetUtf8String(first.get()), "end-inside");
    EXPECT_EQ(zqGetM(first.get()), 1u);
}

TEST_F(EnumConversionTest, TextConversionBothWays) {
    auto* type = getEnumType<scribe::TipDirectionType>();
    const graphics::datatype::EnumValueSC<scribe::TipDirectionType> sc(type);

    scribe::TipDirectionType right(scribe::TipDirectionType::Right);
    char* text = sc.to(COSValue::fromPointer(&right)).as<char>();
    EXPECT_STREQ(text, "right");
    // The text was allocated for the caller and has to go back through utFree, not delete or free.
    utFree(text);
    EXPECT_EQ(sc.to(COSValue::fromPointer(nullptr)).pointer(), nullptr);

    const COSValue down = sc.from(COSValue::fromPointer("down"));
    EXPECT_TRUE(down.as<scribe::TipDirectionType>()->isDown());
    type->destroy(down);

    // A null C text raises an error, unlike a null array, which converts to a null value. at(0)
    // throws if the message carried no text argument, where operator[] would be undefined.
    EXPECT_EQ(
        raisedMessage([&] { sc.from(COSValue::fromPointer(nullptr)); }, "VEXTAL:gq:InvalidEnumValue").at(0),
        "");
    EXPECT_EQ(raisedMessage([&] { sc.from(COSValue::fromPointer("sideways")); }, "VEXTAL:gq:InvalidEnumValue")
                  .at(0),
              "sideways");
}

TEST_F(EnumConversionTest, AValueOutsideTheTableIsRefusedNotPrinted) {
    auto* type = getEnumType<scribe::TipDirectionType>();
    const graphics::datatype::EnumValueSC<scribe::TipDirectionType> sc(type);
    const graphics::datatype::EnumValueQC<scribe::TipDirectionType> qc(type);
    // The cast makes a value whose byte matches none of the four entries. Both converters have to
    // search the table and refuse it, since using 9 as an index would read past the end.
    scribe::TipDirectionType odd(static_cast<scribe::TipDirectionType::value>(9));
    EXPECT_RAISES(sc.to(COSValue::fromPointer(&odd)), "VEXTAL:gq:InvalidValue");
    EXPECT_RAISES(qc.to(COSValue::fromPointer(&odd)), "VEXTAL:gq:InvalidValue");
}

TEST_F(EnumConversionTest, ErrorTextsComeFromTheCatalog) {
    const graphics::datatype::EnumValueSC<specgraph::ArrowAlignmentType> sc(
        getEnumType<specgraph::ArrowAlignmentType>());
    // Catches the exception directly because raisedMessage checks the identifier and returns
    // arguments but never the finished sentence.
    try {
        sc.from(COSValue::fromPointer("middle"));
        FAIL() << "nothing raised";
    } catch (const foundation::core::except::IMsgIDException& e) {
        // The allowed texts are listed in table order, tail, center, head, which are the numbers
        // 0, 1 and 2.
        EXPECT_EQ(e.messageText(),
                  "'middle' is not a valid value. Use one of these values: 'tail' | 'center' | 'head'.");
    }
}

}  // namespace
