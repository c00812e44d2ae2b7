// The data-tip argument checks: the acceptance rule of each check as a table, how far a refused
// argument goes before the host's conversion is asked, which conversion errors count as a
// refusal, and the six errors with their identifiers and raise forms.
#include "chart/datatips/DataTipArgumentChecks.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <new>

#include "chart/datatypes/ChartDatatypeRegistration.h"
#include "host/gqdatatypes/Point2dDataType.h"
#include "host/zq/Recorders.h"
#include "tests/chart/datatypes/DatatypeTestSupport.h"
#include "tests/support/HostFixture.h"
#include "tests/support/MessageIdAssertions.h"

namespace {

using datatype_tests::doubles;
using datatype_tests::numeric;
using datatype_tests::stringScalar;
using datatype_tests::text;
using graphics::chart::interaction::isValidDirection;
using graphics::chart::interaction::isValidIndex;
using graphics::chart::interaction::isValidPixelPosition;
using graphics::chart::interaction::isValidPositionPolygon;
using Make = std::function<matrix::unique_array()>;
using tlox::internal::makeInterned;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// The names under which the repository files the conversions from "any". The tests replace or
// remove conversions under these names, so they have to match what the checks look up.
const char* const kPoint2d = "vextal.graphics.datatype.Point2d";
const char* const kTipDirection = "vextal.graphics.chart.datatype.TipDirectionType";

// The array is built by a function when the case is run, so a table can be written down without
// owning any arrays.
struct Case {
    const char* what;
    Make make;
    bool valid;
};

// Stands for an argument that is no array at all, which the checks must refuse without reading it.
matrix::unique_array none() { return nullptr; }

matrix::unique_array logicalTrue() { return matrix::unique_array(zqCreateLogicalScalar(true)); }

// The values alternate between real and imaginary parts: {1, 1, 2, 2} gives 1+1i and 2+2i. There
// is room for 2*m*n values, and those left out stay zero.
matrix::unique_array complexDouble(std::size_t m, std::size_t n, std::initializer_list<double> interleaved) {
    matrix::unique_array a(zqCreateDoubleMatrix(m, n, zqCOMPLEX));
    std::size_t k = 0;
    for (double v : interleaved) zqGetPr(a.get())[k++] = v;
    return a;
}

// A sparse double whose stored elements are the first `stored` of column 0, with `block0` in the
// first slot of its data block whether stored or not.
matrix::unique_array sparse(std::size_t m, std::size_t n, std::size_t stored, double block0) {
    // There is room for one stored element, so `stored` may be 0 or 1. The column starts are
    // running totals: a 2-by-3 array storing one element gets 0, 1, 1, 1, which puts it in column
    // 0 and leaves the other columns empty.
    matrix::unique_array a(zqCreateSparse(m, n, 1, zqREAL));
    zqGetPr(a.get())[0] = block0;
    for (std::size_t j = 1; j <= n; ++j) zqGetJc(a.get())[j] = stored;
    return a;
}

// The first two dimensions would do for a polygon, so the third is the reason for a refusal.
matrix::unique_array threeD() {
    const zqIndex dims[3] = {2, 3, 2};
    return matrix::unique_array(zqCreateNumericArray(3, dims, zqDOUBLE_CLASS, zqREAL));
}

// A conversion the test files under a pair of the repository: it counts its calls and answers
// with `body`.
class ScriptedConversion final : public tlox::COSTypeConversion {
public:
    using Body = std::function<tlox::COSValue(const zqArray*)>;
    // The repository takes ownership of the conversion, so the counter is shared with the test,
    // which reads it afterwards.
    ScriptedConversion(std::shared_ptr<int> calls, Body body) : calls_(std::move(calls)), body_(std::move(body)) {}
    tlox::COSValue to(tlox::COSValue) const override { return {}; }
    // Counts before the body runs, so that a body that throws is counted too.
    tlox::COSValue from(tlox::COSValue value) const override {
        ++*calls_;
        return body_(value.as<const zqArray>());
    }

private:
    std::shared_ptr<int> calls_;
    Body body_;
};

// Files the conversion from "any" to the datatype and returns the counter that it shares with the
// test.
std::shared_ptr<int> fileConversion(const char* datatype, ScriptedConversion::Body body) {
    auto calls = std::make_shared<int>(0);
    tlox::COSTypeRepository::addConversion(makeInterned("any"), makeInterned(datatype),
                                           std::make_unique<ScriptedConversion>(calls, std::move(body)));
    return calls;
}

class DataTipArgumentChecks : public testing_support::HostFixture {};

TEST_F(DataTipArgumentChecks, IndexIsAPositiveWholeDoubleOrSingleScalar) {
    // The value rows stay within double and single and vary the number, whereas the class rows
    // carry a number that would be valid, such as int32 3, and are refused for their class.
    // Infinity passes although it is not finite.
    const Case cases[] = {
        {"1", [] { return doubles(1, 1, {1}); }, true},
        {"2.0", [] { return doubles(1, 1, {2.0}); }, true},
        {"single 7", [] { return numeric<float>(1, 1, {7.0f}); }, true},
        {"positive infinity", [] { return doubles(1, 1, {kInf}); }, true},
        {"sparse storing 3", [] { return sparse(1, 1, 1, 3); }, true},
        {"0", [] { return doubles(1, 1, {0}); }, false},
        {"-1", [] { return doubles(1, 1, {-1}); }, false},
        {"1.5", [] { return doubles(1, 1, {1.5}); }, false},
        {"NaN", [] { return doubles(1, 1, {kNaN}); }, false},
        {"single 2.5", [] { return numeric<float>(1, 1, {2.5f}); }, false},
        {"int32 3", [] { return numeric<std::int32_t>(1, 1, {3}); }, false},
        {"logical true", &logicalTrue, false},
        {"char '1'", [] { return text("1"); }, false},
        {"1-by-2", [] { return doubles(1, 2, {1, 2}); }, false},
        {"2-by-1", [] { return doubles(2, 1, {1, 2}); }, false},
        {"empty", [] { return doubles(0, 0); }, false},
        {"no array", &none, false},
        // Whatever the data block holds past the stored elements is not the value.
        {"sparse storing nothing", [] { return sparse(1, 1, 0, 5); }, false},
    };
    // The temporary array lives until the end of the full expression, so the raw pointer stays
    // good for the whole check.
    for (const Case& c : cases) EXPECT_EQ(isValidIndex(c.make().get()), c.valid) << c.what;
}

TEST_F(DataTipArgumentChecks, PixelPositionIsTwoElementsThatTheHostTakesAsAPoint) {
    // The two chars and the complex pair have the right count, so the count cannot be what refuses
    // them. Both a row and a column are accepted.
    const Case cases[] = {
        {"1-by-2 double", [] { return doubles(1, 2, {10, 20}); }, true},
        {"2-by-1 column", [] { return doubles(2, 1, {10, 20}); }, true},
        {"int16 pair", [] { return numeric<std::int16_t>(1, 2, {3, 4}); }, true},
        {"1-by-3", [] { return doubles(1, 3, {1, 2, 3}); }, false},
        {"scalar", [] { return doubles(1, 1, {1}); }, false},
        {"empty", [] { return doubles(1, 0); }, false},
        {"no array", &none, false},
        {"two chars", [] { return text("ab"); }, false},
        {"complex pair", [] { return complexDouble(1, 2, {1, 1, 2, 2}); }, false},
    };
    for (const Case& c : cases) EXPECT_EQ(isValidPixelPosition(c.make().get()), c.valid) << c.what;

    // The same pair that passed above is refused once no conversion is filed, and the missing
    // conversion does not surface as an error.
    tlox::COSTypeRepository::removeConversion(makeInterned("any"), makeInterned(kPoint2d));
    EXPECT_FALSE(isValidPixelPosition(doubles(1, 2, {10, 20}).get()));
}

TEST_F(DataTipArgumentChecks, PixelPositionOfAnotherCountNeverReachesTheConversion) {
    // This conversion would accept anything, so a refusal below can come only from the check made
    // ahead of it, and the counter proves that it was not asked.
    const auto calls = fileConversion(kPoint2d, [](const zqArray*) {
        return tlox::COSValue::fromPointer(new graphics::datatype::Point2d{1, 2});
    });
    EXPECT_FALSE(isValidPixelPosition(doubles(1, 3, {1, 2, 3}).get()));
    EXPECT_FALSE(isValidPixelPosition(doubles(0, 2).get()));
    EXPECT_EQ(*calls, 0);
    EXPECT_TRUE(isValidPixelPosition(doubles(1, 2, {1, 2}).get()));  // and its point is destroyed
    EXPECT_EQ(*calls, 1);
}

TEST_F(DataTipArgumentChecks, PixelPositionRefusesOnHostUserErrorsOnlyAndOnNoPoint) {
    // A conversion may succeed and still deliver no point, which counts as a refusal.
    fileConversion(kPoint2d, [](const zqArray*) { return tlox::COSValue::fromPointer(nullptr); });
    EXPECT_FALSE(isValidPixelPosition(doubles(1, 2, {1, 2}).get()));

    // Running out of memory says nothing about the argument, so it must leave the check as it is.
    // The checking form lets it through as well, which is why "<other>" is expected and not the
    // identifier for a bad position.
    fileConversion(kPoint2d, [](const zqArray*) -> tlox::COSValue { throw std::bad_alloc(); });
    EXPECT_THROW(isValidPixelPosition(doubles(1, 2, {1, 2}).get()), std::bad_alloc);
    EXPECT_MSGID(graphics::chart::interaction::checkPixelPosition(doubles(1, 2, {1, 2}).get()), "<other>");
}

TEST_F(DataTipArgumentChecks, PositionPolygonIsTwoRowsOfAtLeastThreeFinitePoints) {
    // The sparse rows have six elements but room for one stored value, so a check that read six
    // doubles would run past the block. The complex rows have twelve doubles for six elements, and
    // the NaN sits in the twelfth, where a check that counted elements would miss it. The integer
    // rows have nothing to test for finiteness.
    const Case cases[] = {
        {"2-by-3 double", [] { return doubles(2, 3, {0, 0, 1, 0, 1, 1}); }, true},
        {"2-by-5 int16", [] { return numeric<std::int16_t>(2, 5); }, true},
        {"2-by-3 int32, no finiteness test", [] { return numeric<std::int32_t>(2, 3, {1, 2, 3}); }, true},
        {"2-by-3 single", [] { return numeric<float>(2, 3, {0, 0, 1, 0, 1, 1}); }, true},
        // Only the stored values are read: a sparse polygon's data block holds just those.
        {"sparse 2-by-3 storing one value", [] { return sparse(2, 3, 1, 4); }, true},
        {"sparse 2-by-3 storing a NaN", [] { return sparse(2, 3, 1, kNaN); }, false},
        {"2-by-2", [] { return doubles(2, 2); }, false},
        {"3-by-3", [] { return doubles(3, 3); }, false},
        {"2-by-4 with a NaN", [] { return doubles(2, 4, {0, 0, 1, kNaN}); }, false},
        {"2-by-3 with an infinity", [] { return doubles(2, 3, {0, 0, 1, 0, kInf, 1}); }, false},
        {"single 2-by-3 with an infinity", [] { return numeric<float>(2, 3, {-HUGE_VALF}); }, false},
        // Real and imaginary parts interleave: the last element's parts lie past the first
        // six stored doubles.
        {"complex 2-by-3, last imaginary part NaN",
         [] { return complexDouble(2, 3, {0, 0, 1, 0, 1, 1, 0, 0, 1, 0, 1, kNaN}); }, false},
        {"complex 2-by-3, finite", [] { return complexDouble(2, 3, {0, 0, 1, 0, 1, 1}); }, true},
        {"2-by-3-by-2", &threeD, false},
        {"2-by-3 logical", [] { return matrix::unique_array(zqCreateLogicalMatrix(2, 3)); }, false},
        {"2-by-3 char", [] { return matrix::unique_array(zqCreateCharArray(2, std::array<zqIndex, 2>{2, 3}.data())); },
         false},
        {"empty", [] { return doubles(0, 0); }, false},
        {"no array", &none, false},
    };
    for (const Case& c : cases) EXPECT_EQ(isValidPositionPolygon(c.make().get()), c.valid) << c.what;
}

TEST_F(DataTipArgumentChecks, DirectionIsOneOfTheTipDirections) {
    // Has to stay ahead of the registration below: with no conversion filed, even a good direction
    // is refused.
    EXPECT_FALSE(isValidDirection(text("up").get()));  // not before the conversion is filed
    chart::datatypes::registerTypeConversions<scribe::TipDirectionType>();
    // Char text and a string scalar are both accepted, and "RIGHT" shows that the letter case does
    // not matter.
    const Case cases[] = {
        {"up", [] { return text("up"); }, true},
        {"down", [] { return text("down"); }, true},
        {"left as a string scalar", [] { return stringScalar("left"); }, true},
        {"RIGHT", [] { return text("RIGHT"); }, true},
        {"sideways", [] { return text("sideways"); }, false},
        {"empty text", [] { return text(""); }, false},
        {"number", [] { return doubles(1, 1, {1}); }, false},
        {"no array", &none, false},
    };
    for (const Case& c : cases) EXPECT_EQ(isValidDirection(c.make().get()), c.valid) << c.what;
}

TEST_F(DataTipArgumentChecks, DirectionTurnsEveryConversionErrorIntoARefusal) {
    // Unlike the pixel position check, this one takes even std::bad_alloc as a refusal, so the
    // same throwing conversion leads to false here.
    const auto calls = fileConversion(kTipDirection, [](const zqArray*) -> tlox::COSValue { throw std::bad_alloc(); });
    EXPECT_FALSE(isValidDirection(text("").get()));
    EXPECT_EQ(*calls, 0);  // an empty text is refused before the conversion
    EXPECT_FALSE(isValidDirection(text("up").get()));
    EXPECT_EQ(*calls, 1);
    // The checking form follows the same rule: the caller sees InvalidDirection and not the error
    // of the conversion.
    EXPECT_MSGID(graphics::chart::interaction::checkDirection(text("up").get()),
                 "VEXTAL:specgraph:chartMixin:DataAnnotatable:InvalidDirection");
}

TEST_F(DataTipArgumentChecks, FailedChecksRaiseTheirErrorThroughTheLegacyPath) {
    using namespace graphics::chart::interaction;
    // Without this the good direction in the table would be refused, as no conversion would be
    // filed for it.
    chart::datatypes::registerTypeConversions<scribe::TipDirectionType>();
    // Pairs a checking function with an argument that it accepts and the last part of the
    // identifier that it raises for a null argument.
    struct Check {
        void (*check)(const zqArray*);
        Make good;
        const char* key;
    };
    const Check checks[] = {
        {&checkIndex, [] { return doubles(1, 1, {3}); }, "InvalidIndex"},
        {&checkPixelPosition, [] { return doubles(1, 2, {3, 4}); }, "InvalidPixelPosition"},
        {&checkPositionPolygon, [] { return doubles(2, 3); }, "InvalidPositionPolygon"},
        {&checkDirection, [] { return text("down"); }, "InvalidDirection"},
    };
    for (const Check& c : checks) {
        const std::string id = std::string("VEXTAL:specgraph:chartMixin:DataAnnotatable:") + c.key;
        // Emptied for each check, so that the list read at the end belongs to this check alone.
        host::legacyErrors().clear();
        // A good argument raises nothing. The list is not cleared afterwards, so the single entry
        // expected below also proves that this call recorded nothing.
        EXPECT_MSGID(c.check(c.good().get()), "<none>") << c.key;
        EXPECT_MSGID(c.check(nullptr), id);
        // The error is both thrown and recorded, and recorded exactly once.
        EXPECT_EQ(host::legacyErrors().items(), std::vector<std::string>{id});
    }
}

TEST_F(DataTipArgumentChecks, QueryRoadErrorsAreThrownDirectly) {
    using namespace graphics::chart::interaction;
    // The count of zero at the end has meaning only if the list starts out empty.
    host::legacyErrors().clear();
    for (const char* name : {"doGetNearestIndex", "doIncrementIndex"}) {
        try {
            throwMethodNotImplemented(name);
            // Reached if the function returns, which would otherwise let the test pass without
            // looking at an error.
            ADD_FAILURE() << "nothing thrown for " << name;
        } catch (const foundation::core::except::IMsgIDException& e) {
            EXPECT_EQ(e.identifier(), "VEXTAL:specgraph:chartMixin:DataAnnotatable:MethodNotImplemented");
            // The method name travels as the single argument of the message, and the text below is
            // that argument put into the sentence.
            EXPECT_EQ(e.message().args(), std::vector<resource_core::MsgArg>{std::string(name)});
            EXPECT_EQ(e.messageText(), std::string("The method '") + name + "' is not implemented by this object's class.");
        }
    }
    EXPECT_MSGID(throwInvalidBehaviorHelper(), "VEXTAL:specgraph:chartMixin:DataAnnotatable:InvalidBehaviorHelper");
    // In contrast to the argument checks above, neither of these errors leaves an entry in the
    // legacy list.
    EXPECT_EQ(host::legacyErrors().size(), 0u);
}

}  // namespace
