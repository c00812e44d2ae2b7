// The shaped-array datatype objects and their conversions to and from host arrays and texts.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <thread>

#include "chart/datatypes/ShapedArrays.h"
#include "host/util/utUtil.h"
#include "tests/chart/datatypes/DatatypeTestSupport.h"

namespace {

using namespace datatype_tests;
using tlox::COSValue;

// Drives the three shaped-array types through their datatype objects, their array converters and
// their text converters. Values travel as bare pointers inside a COSValue, so the tests take
// ownership of what a conversion returns, while default values stay with the datatype object. A
// refused input is observed twice, as the raised identifier and as an entry in the host's legacy
// error list; the warning list shows when an input was accepted with a change. The datatype
// objects belong to the current context, which the fixture provides and the last test swaps.
const std::string P = "VEXTAL:gq:shaped_arrays:";
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

class ShapedConversionTest : public ContextTest {};

// The array a conversion's `to` gives for `value`, owned here.
template <class QC>
matrix::unique_array toArray(const QC& qc, const void* value) {
    // The converter hands back a bare pointer to a new array; wrapping it at once keeps it from
    // leaking when an expectation fails.
    return matrix::unique_array(qc.to(COSValue::fromPointer(value)).template as<zqArray>());
}

// A null result becomes an empty unique_ptr, so tests can compare it with nullptr. Callers often
// pass a temporary array that is gone after the call, which means the returned value must not
// depend on it.
template <class V>
std::unique_ptr<V> fromArray(const zqArray* a) {
    return std::unique_ptr<V>(
        chart::datatypes::ShapedArrayQC<V>().from(COSValue::fromPointer(a)).template as<V>());
}

TEST_F(ShapedConversionTest, DatatypeAnswers) {
    const tlox::COSDataType& type = *scribe::ColorbarTickLengthDataType::getType();
    EXPECT_STREQ(type.getName(), "ColorbarTickLength");
    EXPECT_STREQ(type.getDeclarationName(), "ColorbarTickLength");
    EXPECT_STREQ(scribe::ColorbarTickLengthDataType::getDataTypeName(),
                 "vextal.graphics.chart.datatype.ColorbarTickLength");
    EXPECT_STREQ(type.getCategoryName(), "Fundamental");
    EXPECT_EQ(type.getSizeInBits(), 64u);
    // The size does not depend on the value: an empty COSValue also gives 8 bytes, which agrees
    // with the 64 bits above.
    EXPECT_EQ(type.getValueSizeInBytes(COSValue()), 8u);
    EXPECT_EQ(type.getStorageType(), tlox::COSStorageType{7});
    EXPECT_TRUE(scribe::ColorbarTickLengthDataType().areNonStringValuesAllowed());
}

TEST_F(ShapedConversionTest, DefaultsAreParsedOnceAndShared) {
    struct Case {
        tlox::COSDataType* type;
        std::vector<double> values;
        std::size_t columns;
    };
    const Case cases[] = {
        {scribe::ColorbarTickLengthDataType::getType(), {0.1}, 1},
        {scribe::ScribePositionDataType::getType(), {0.3, 0.3, 0.1, 0.1}, 4},
        {scribe::TipInterpolationFactorTypeDataType::getType(), {0}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type->getName());
        const COSValue first = c.type->getDefaultValue();
        // The same pointer both times: the default belongs to the datatype object, and a caller
        // must not destroy it.
        EXPECT_EQ(c.type->getDefaultValue().pointer(), first.pointer());
        const auto* value = first.as<graphics::datatype::ArrayBase>();
        // Stops the test here on a null, since the lines below read through both pointers.
        ASSERT_TRUE(value && value->getPtr());
        EXPECT_EQ(zqGetM(value->getPtr()), 1u);
        EXPECT_EQ(zqGetN(value->getPtr()), c.columns);
        EXPECT_TRUE(zqIsDouble(value->getPtr()));
        EXPECT_EQ(valuesOf(value->getPtr()), c.values);
    }
}

TEST_F(ShapedConversionTest, ValueOperations) {
    const auto& type = *scribe::ScribePositionDataType::getType();
    const COSValue null = COSValue::fromPointer(nullptr);
    const COSValue def = type.getDefaultValue();
    EXPECT_TRUE(type.isEqual(null, null));
    EXPECT_FALSE(type.isEqual(null, def));
    EXPECT_FALSE(type.isEqual(def, null));
    const COSValue copy = type.copy(def);
    // A copy is a separate object with equal contents, so destroying it below leaves the shared
    // default intact.
    EXPECT_NE(copy.pointer(), def.pointer());
    EXPECT_TRUE(type.isEqual(copy, def));
    EXPECT_EQ(type.compare(copy, def), tlox::COSOrderRelation{0});
    const scribe::ScribePosition other(doubles(1, 4, {1, 2, 3, 4}).get());
    // Equal values compare as 0; [1 2 3 4] against the default [0.3 0.3 0.1 0.1] gives 2.
    EXPECT_EQ(type.compare(COSValue::fromPointer(&other), def), tlox::COSOrderRelation{2});
    EXPECT_EQ(type.copy(null).pointer(), nullptr);
    type.destroy(copy);
    // Null is a legal value for copy, isEqual and destroy, so callers need no test of their own.
    type.destroy(null);
}

TEST_F(ShapedConversionTest, ArraysIn) {
    const auto position = fromArray<scribe::ScribePosition>(doubles(1, 4, {0.1, 0.2, 0.3, 0.4}).get());
    EXPECT_EQ(valuesOf(position->getPtr()), (std::vector<double>{0.1, 0.2, 0.3, 0.4}));
    // No array gives no value, while a 0-by-0 array gives a value object; the two stay distinct.
    EXPECT_EQ(fromArray<scribe::ScribePosition>(nullptr), nullptr);
    EXPECT_NE(fromArray<scribe::ColorbarTickLength>(doubles(0, 0).get()), nullptr);

    EXPECT_RAISES(fromArray<scribe::ScribePosition>(doubles(1, 2).get()), P + "ScribePositionSize");
    // A refusal is both raised and recorded. This runs before the other refusals, so the list
    // holds exactly this one entry.
    EXPECT_EQ(host::legacyErrors().items(), std::vector<std::string>{P + "ScribePositionSize"});
    EXPECT_RAISES(fromArray<scribe::TipInterpolationFactorType>(doubles(1, 1, {2}).get()),
                  P + "TipInterpolationFactorTypeRange");
    EXPECT_RAISES(fromArray<scribe::TipInterpolationFactorType>(doubles(0, 0).get()),
                  P + "TipInterpolationFactorTypeSize");
    EXPECT_TRUE(host::warnings().items().empty());
}

// For tick lengths a pair of doubles is cut down to its first number instead of being refused:
// {0.2, 0.7} becomes the scalar 0.2, as a row or as a column.
TEST_F(ShapedConversionTest, TwoTickLengthsGiveTheFirstWithAWarning) {
    // The unary plus turns each lambda into a plain function pointer. Without it the two lambdas
    // have different types and the braced list has no common element type.
    for (auto make : {+[] { return doubles(1, 2, {0.2, 0.7}); }, +[] { return doubles(2, 1, {0.2, 0.7}); }}) {
        // Cleared in each round, since the count below must be the warnings of one conversion.
        host::warnings().clear();
        const auto value = fromArray<scribe::ColorbarTickLength>(make().get());
        EXPECT_EQ(zqGetM(value->getPtr()), 1u);
        EXPECT_EQ(valuesOf(value->getPtr()), std::vector<double>{0.2});
        const auto warnings = host::warnings().items();
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_EQ(warnings[0].identifier(), P + "ColorbarTickLengthScalar");
    }
    host::warnings().clear();
    // The reduction is for doubles: a pair of singles keeps its two elements and fails on size.
    EXPECT_RAISES(fromArray<scribe::ColorbarTickLength>(numeric<float>(1, 2, {0.2f, 0.7f}).get()),
                  P + "ColorbarTickLengthSize");
    // The first number is NaN, so the pair is refused, and no warning about taking the first
    // element is left behind.
    EXPECT_RAISES(fromArray<scribe::ColorbarTickLength>(doubles(1, 2, {kNaN, 1}).get()), P + "NaN");
    EXPECT_TRUE(host::warnings().items().empty());
}

// A complex or sparse pair is refused as such: its first stored number is not its first element.
TEST_F(ShapedConversionTest, TwoElementComplexOrSparseTickLengthsAreRefused) {
    matrix::unique_array complexPair(zqCreateDoubleMatrix(1, 2, zqCOMPLEX));
    // A 1-by-2 double would otherwise qualify for the reduction, so complexity has to be looked at
    // before the first element is taken.
    EXPECT_RAISES(fromArray<scribe::ColorbarTickLength>(complexPair.get()), P + "Complex");
    matrix::unique_array sparsePair(zqCreateSparse(1, 2, 0, zqREAL));
    EXPECT_RAISES(fromArray<scribe::ColorbarTickLength>(sparsePair.get()), P + "Sparse");
    EXPECT_TRUE(host::warnings().items().empty());
}

TEST_F(ShapedConversionTest, ArraysOut) {
    const scribe::ColorbarTickLengthQC tickQC;
    const scribe::ScribePositionQC positionQC;

    // A null value gives a 0-by-0 double for both types. The arrays cannot be copied out of the
    // braced list, hence the reference.
    for (const auto& out : {toArray(tickQC, nullptr), toArray(positionQC, nullptr)}) {
        EXPECT_EQ(zqGetM(out.get()), 0u);
        EXPECT_EQ(zqGetN(out.get()), 0u);
        EXPECT_TRUE(zqIsDouble(out.get()));
    }

    const scribe::ColorbarTickLength emptyTick(doubles(0, 0).get());
    // The types part here: a tick length that is 0-by-0 or has no array goes out as the scalar 0,
    // while an empty position goes out as an empty array.
    EXPECT_EQ(valuesOf(toArray(tickQC, &emptyTick).get()), std::vector<double>{0});
    const scribe::ColorbarTickLength noArray;
    EXPECT_EQ(valuesOf(toArray(tickQC, &noArray).get()), std::vector<double>{0});
    const scribe::ScribePosition emptyPosition(doubles(0, 0).get());
    const auto out = toArray(positionQC, &emptyPosition);
    EXPECT_EQ(zqGetNumberOfElements(out.get()), 0u);
    // Even an empty result is a new array, because the caller frees what it receives.
    EXPECT_NE(out.get(), emptyPosition.getPtr());

    const scribe::ScribePosition position(doubles(1, 4, {1, 2, 3, 4}).get());
    const auto shared = toArray(positionQC, &position);
    // The array object is new but its numbers are shared with the value, so the caller may free
    // the result and must not write into it.
    EXPECT_NE(shared.get(), position.getPtr());
    EXPECT_EQ(zqGetData(shared.get()), zqGetData(position.getPtr()));  // shares the data
}

TEST_F(ShapedConversionTest, TextsInAndOut) {
    const scribe::ScribePositionSC sc;
    const auto value = std::unique_ptr<scribe::ScribePosition>(
        sc.from(COSValue::fromPointer("[1 2.5 -3 4]")).as<scribe::ScribePosition>());
    EXPECT_EQ(valuesOf(value->getPtr()), (std::vector<double>{1, 2.5, -3, 4}));
    char* text = sc.to(COSValue::fromPointer(value.get())).as<char>();
    EXPECT_STREQ(text, "[1 2.5 -3 4]");
    // The text is allocated by the converter and belongs to the caller, who releases it with
    // utFree.
    utFree(text);
    EXPECT_EQ(sc.to(COSValue::fromPointer(nullptr)).pointer(), nullptr);
    EXPECT_EQ(sc.from(COSValue::fromPointer(nullptr)).pointer(), nullptr);

    // A text of no rows or no columns gives an unchecked default value, for every type.
    const scribe::TipInterpolationFactorTypeSC factorSC;
    const std::unique_ptr<scribe::TipInterpolationFactorType> empty(
        factorSC.from(COSValue::fromPointer("[]")).as<scribe::TipInterpolationFactorType>());
    ASSERT_NE(empty, nullptr);
    // The value holds no array at all. The factor's check would have refused a 0-by-0 one, so
    // getting here shows that the check was skipped.
    EXPECT_EQ(empty->getPtr(), nullptr);
}

TEST_F(ShapedConversionTest, UnreadableTextsRaiseTheParseFailureNamingTheType) {
    const scribe::ScribePositionSC sc;
    const auto args = raisedMessage([&] { sc.from(COSValue::fromPointer("[0.3 zebra]")); },
                                    "VEXTAL:datatypes:ParseException");
    // The single argument of the message is the type's short name, not the package-qualified one.
    EXPECT_EQ(args, std::vector<std::string>{"ScribePosition"});
    EXPECT_EQ(host::legacyErrors().items(), std::vector<std::string>{"VEXTAL:datatypes:ParseException"});
    // The text reads well as three numbers, so the failure comes from the shape check and not from
    // the parser.
    EXPECT_RAISES(sc.from(COSValue::fromPointer("[1 2 3]")), P + "ScribePositionSize");
    // Rows of two and one elements do not form a matrix, so this counts as unreadable and not as a
    // wrong size.
    EXPECT_RAISES(scribe::TipInterpolationFactorTypeSC().from(COSValue::fromPointer("[1 2; 3]")),
                  "VEXTAL:datatypes:ParseException");
}

TEST_F(ShapedConversionTest, DatatypeObjectsLivePerContextAndOnceUnderRaces) {
    auto* first = scribe::ScribePositionDataType::getType();
    EXPECT_EQ(scribe::ScribePositionDataType::getType(), first);
    host::Context other;
    other.makeCurrent();
    EXPECT_NE(scribe::ScribePositionDataType::getType(), first);
    host::Context::clearCurrent();
    // Without a current context the answer is null, although two contexts have already made their
    // objects.
    EXPECT_EQ(scribe::ScribePositionDataType::getType(), nullptr);

    // The race exists just on the first request in a context, so each round starts with a new one.
    for (int round = 0; round < 20; ++round) {
        host::Context fresh;
        tlox::COSDataType* seen[2] = {};
        auto ask = [&](int i) {
            fresh.makeCurrent();
            // Each thread writes its own slot and the main thread reads after both joins, so the
            // array needs no lock.
            seen[i] = scribe::TipInterpolationFactorTypeDataType::getType();
        };
        std::thread a(ask, 0), b(ask, 1);
        a.join();
        b.join();
        EXPECT_EQ(seen[0], seen[1]);
    }
    // The current context was cleared above; the fixture's own is put back before its teardown
    // runs.
    context_.makeCurrent();
}

}  // namespace
