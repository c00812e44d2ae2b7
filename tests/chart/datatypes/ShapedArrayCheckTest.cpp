// The check of the shaped-array value types: the order of its tests, which failure is reported,
// and the validating constructors with their empty exemptions.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "chart/datatypes/ShapedArrays.h"
#include "tests/chart/datatypes/DatatypeTestSupport.h"

namespace {

using namespace datatype_tests;

// Feeds hand-made arrays to the static checks of three value types and compares the one identifier
// left in the exception holder. A table runs the three checks over the same arrays, so a
// difference between the types shows within one row. The later tests cover what surrounds the
// checks: the constructors throw the stored failure, two of them let null and 0-by-0 through, and
// a value can check the array it holds.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The identifier left in the holder, or "" when the check accepted the array (and left it empty).
using CheckFn = bool (*)(const zqArray*, qvboost::exception_ptr&);
// Uses a fresh holder for each call, because a check leaves an older failure in place. The two
// contradictory outcomes, accepted with a failure and refused without one, get texts of their own,
// so they can match no expected identifier.
std::string failureOf(CheckFn check, const zqArray* a) {
    qvboost::exception_ptr error;
    const bool ok = check(a, error);
    if (ok) return error ? "accepted, but a failure was stored" : "";
    if (!error) return "refused without a failure";
    // The holder does not show what it contains; rethrowing is how the stored exception gets its
    // type back so that its identifier can be read.
    try {
        qvboost::rethrow_exception(error);
    } catch (const foundation::core::except::IMsgIDException& e) {
        return e.identifier();
    }
    return "not a message-ID failure";
}

matrix::unique_array sparse(bool complex) {
    matrix::unique_array a(zqCreateSparse(1, 1, 1, complex ? zqCOMPLEX : zqREAL));
    return a;
}
matrix::unique_array complexScalar() {
    return matrix::unique_array(zqCreateDoubleMatrix(1, 1, zqCOMPLEX));
}
// The one use asks for 1-by-1-by-2: the first two dimensions look like a scalar, and the three
// checks must still report the size.
matrix::unique_array doubles3(std::size_t a, std::size_t b, std::size_t c) {
    const zqIndex dims[3] = {a, b, c};
    return matrix::unique_array(zqCreateNumericArray(3, dims, zqDOUBLE_CLASS, zqREAL));
}

struct Case {
    const char* what;
    // A maker instead of a finished array: the array is built under its row's trace and freed when
    // that row is done.
    std::function<matrix::unique_array()> make;
    const char* tickLength;  // expected failure of each type's check ("" accepted)
    const char* position;
    const char* factor;
};

const std::string P = "VEXTAL:gq:shaped_arrays:";

// After sparse and complex, which win outright, a later test overwrites an earlier failure. The
// rows show type beating size (2-by-2 int8), range beating size ([2 0.5 -1]), NaN beating range
// ([2 NaN 0.5]) and Inf beating NaN ([1 Inf NaN 2]).
TEST(ShapedArrayCheck, ReportsTheLastFailureFoundAfterSparseAndComplex) {
    const Case cases[] = {
        {"1-by-1 double 0.5", [] { return doubles(1, 1, {0.5}); }, "", "ScribePositionSize", ""},
        {"1-by-4 double",
         [] {
             return doubles(1, 4, {0.3, 0.3, 0.1, 0.1});
         },
         "ColorbarTickLengthSize", "", "TipInterpolationFactorTypeSize"},
        {"1-by-1 single", [] { return numeric<float>(1, 1, {0.25f}); }, "", "ScribePositionSize", ""},
        {"1-by-1 int32", [] { return numeric<std::int32_t>(1, 1, {1}); }, "ColorbarTickLengthType",
         "ScribePositionType", "TipInterpolationFactorTypeType"},
        {"1-by-1 logical", [] { return matrix::unique_array(zqCreateLogicalScalar(true)); },
         "ColorbarTickLengthType", "ScribePositionType", "TipInterpolationFactorTypeType"},
        {"sparse", [] { return sparse(false); }, "Sparse", "Sparse", "Sparse"},
        {"sparse and complex", [] { return sparse(true); }, "Sparse", "Sparse", "Sparse"},
        {"complex", complexScalar, "Complex", "Complex", "Complex"},
        {"2-by-2 finite",
         [] {
             // The baseline for the next row: the same shape with finite numbers gives the size
             // failure.
             return doubles(2, 2, {0.1, 0.2, 0.3, 0.4});
         },
         "ColorbarTickLengthSize", "ScribePositionSize", "TipInterpolationFactorTypeSize"},
        {"2-by-2 with NaN",
         [] {
             // The NaN alone changes the answer from size to NaN, for the three types alike.
             return doubles(2, 2, {0.1, kNaN, 0.3, 0.4});
         },
         "NaN", "NaN", "NaN"},
        {"2-by-2 int8", [] { return numeric<std::int8_t>(2, 2); }, "ColorbarTickLengthType",
         "ScribePositionType", "TipInterpolationFactorTypeType"},
        {"1-by-1-by-1... three dimensions", [] { return doubles3(1, 1, 2); }, "ColorbarTickLengthSize",
         "ScribePositionSize", "TipInterpolationFactorTypeSize"},
        {"[1 Inf NaN 2]",
         [] {
             // Four in a row is the right shape for a position, so for that type the failure comes
             // from the contents alone.
             return doubles(1, 4, {1, kInf, kNaN, 2});
         },
         "Inf", "Inf", "Inf"},
        {"1-by-0 double", [] { return doubles(1, 0); }, "ColorbarTickLengthSize", "ScribePositionSize",
         "TipInterpolationFactorTypeSize"},
        {"factor 1", [] { return doubles(1, 1, {1}); }, "", "ScribePositionSize", ""},
        {"factor 0", [] { return doubles(1, 1, {0}); }, "", "ScribePositionSize", ""},
        {"factor -0.5", [] { return doubles(1, 1, {-0.5}); }, "", "ScribePositionSize",
         "TipInterpolationFactorTypeRange"},
        {"factor 1.5 single", [] { return numeric<float>(1, 1, {1.5f}); }, "", "ScribePositionSize",
         "TipInterpolationFactorTypeRange"},
        {"factor Inf", [] { return doubles(1, 1, {kInf}); }, "Inf", "Inf", "Inf"},
        {"factor NaN", [] { return doubles(1, 1, {kNaN}); }, "NaN", "NaN", "NaN"},
        {"[2 NaN 0.5]",
         [] {
             // For the factor three things are wrong here: three elements, 2 above the range, and
             // a NaN. The NaN is what remains.
             return doubles(1, 3, {2, kNaN, 0.5});
         },
         "NaN", "NaN", "NaN"},
        {"[2 0.5 -1]",
         [] {
             // The size is wrong for all three types; the factor also has a range test, and 2 and
             // -1 fail it, so its column differs from the other two.
             return doubles(1, 3, {2, 0.5, -1});
         },
         "ColorbarTickLengthSize", "ScribePositionSize", "TipInterpolationFactorTypeRange"},
    };
    // An empty key must stay empty: with the prefix added it could not equal the "" that failureOf
    // gives for an accepted array.
    auto expected = [](const char* key) { return *key ? P + key : std::string(); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto a = c.make();
        EXPECT_EQ(failureOf(static_cast<CheckFn>(&scribe::ColorbarTickLength::isValidShape), a.get()),
                  expected(c.tickLength));
        // The name is overloaded with a member that takes no arguments (used further down), so the
        // cast selects the static form that takes an array and a holder.
        EXPECT_EQ(failureOf(static_cast<CheckFn>(&scribe::ScribePosition::isScribePosition), a.get()),
                  expected(c.position));
        EXPECT_EQ(failureOf(static_cast<CheckFn>(&scribe::TipInterpolationFactorType::isFactor), a.get()),
                  expected(c.factor));
    }
}

TEST(ShapedArrayCheck, TheCheckNeverClearsTheHolder) {
    qvboost::exception_ptr error;
    const auto bad = doubles(2, 2);
    EXPECT_FALSE(scribe::ScribePosition::isScribePosition(bad.get(), error));
    const auto good = doubles(1, 4);
    // The return value is the answer, not the holder: this array is accepted while the failure of
    // the 2-by-2 one is still stored.
    EXPECT_TRUE(scribe::ScribePosition::isScribePosition(good.get(), error));
    EXPECT_TRUE(error);
}

TEST(ShapedArrayCheck, ValidatingConstructorsRaiseTheFailure) {
    // Two values in a column are refused by the constructor. Taking the first of two tick lengths
    // is done by the array conversion, not here.
    const auto tall = doubles(2, 1, {0.1, 0.2});
    EXPECT_RAISES(scribe::ColorbarTickLength(tall.get()), P + "ColorbarTickLengthSize");
    // Empty, but 1-by-0 and not 0-by-0, so the exemption does not apply.
    const auto row = doubles(1, 0);
    EXPECT_RAISES(scribe::ScribePosition(row.get()), P + "ScribePositionSize");
    // The range includes both ends: the table accepts 0 and 1, and 2 lies outside.
    const auto two = doubles(1, 1, {2});
    EXPECT_RAISES(scribe::TipInterpolationFactorType(two.get()), P + "TipInterpolationFactorTypeRange");
}

TEST(ShapedArrayCheck, OnlyTickLengthAndPositionExemptNullAndZeroByZero) {
    const auto empty = doubles(0, 0);
    EXPECT_EQ(scribe::ColorbarTickLength(empty.get()).getPtr() != nullptr, true);
    EXPECT_NO_THROW(scribe::ScribePosition(empty.get()));
    // The cast gives the null a type, so that the constructor taking an array pointer is the one
    // chosen.
    EXPECT_NO_THROW(scribe::ScribePosition(static_cast<const zqArray*>(nullptr)));
    EXPECT_RAISES(scribe::TipInterpolationFactorType(empty.get()), P + "TipInterpolationFactorTypeSize");
    EXPECT_RAISES(scribe::TipInterpolationFactorType(static_cast<const zqArray*>(nullptr)),
                  P + "TipInterpolationFactorTypeSize");

    // The validation hook gives the same exemptions and leaves the holder untouched.
    const scribe::ColorbarTickLength tick;
    // Calls the hook through the base class, as code that knows just the base would.
    const graphics::datatype::ArrayBase& base = tick;
    qvboost::exception_ptr error;
    EXPECT_TRUE(base.validate(nullptr, error));
    EXPECT_TRUE(base.validate(empty.get(), error));
    EXPECT_FALSE(error);
    const scribe::TipInterpolationFactorType factor(doubles(1, 1, {0.5}).get());
    // The hook follows the constructor of its own type: the factor has no exemption, so 0-by-0 is
    // refused and the holder is filled.
    EXPECT_FALSE(static_cast<const graphics::datatype::ArrayBase&>(factor).validate(empty.get(), error));
    EXPECT_TRUE(error);
}

TEST(ShapedArrayValue, CopiesAssignsAndChecksItsOwnArray) {
    // The array passed in is a temporary freed at the end of this statement, so the later reads
    // work only if the value keeps data of its own.
    const scribe::ScribePosition source(doubles(1, 4, {0.1, 0.2, 0.3, 0.4}).get());
    scribe::ScribePosition target;
    EXPECT_FALSE(target == source);
    target = source;
    EXPECT_TRUE(target == source);
    EXPECT_EQ(valuesOf(source.getPtr()), (std::vector<double>{0.1, 0.2, 0.3, 0.4}));
    EXPECT_TRUE(target.isScribePosition());
    // The constructor lets 0-by-0 through, but the value's own check has no such exemption and
    // answers false.
    EXPECT_FALSE(scribe::ScribePosition(doubles(0, 0).get()).isScribePosition());
    EXPECT_EQ(scribe::ScribePosition::getClassName(), "ScribePosition");

    // Calls the class's allocation function directly, without constructing an object, to see that
    // the memory comes back zeroed. For the same reason the block goes back through the matching
    // operator delete with no destructor call.
    void* block = scribe::ScribePosition::operator new(sizeof(scribe::ScribePosition));
    EXPECT_EQ(*static_cast<unsigned char*>(block), 0);
    scribe::ScribePosition::operator delete(block);
}

}  // namespace
