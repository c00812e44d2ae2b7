// The host array record: dimensions, copies, ownership of elements, equality.
#include "host/zq/matrix.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "host/foundation/Exception.h"
#include "host/util/StringArray.h"
#include "host/zq/zqSizeLimits.h"

namespace {

using matrix::unique_array;

// The stored dimensions are read back as a range as long as zqGetNumberOfDimensions says, so a
// trailing one that was kept would show as a longer vector. Only ones after the last larger
// dimension go: {2, 1, 4} keeps its middle one, and {3, 1, 1} stops at two dimensions.
TEST(ZqArray, DimensionsKeepTwoAndDropTrailingSingletons) {
    struct Case {
        std::vector<zqIndex> given;
        std::vector<zqIndex> stored;
    };
    // No dimensions at all are stored as 0-by-0, and a single one becomes a column, so {5} is
    // stored as {5, 1}.
    const Case cases[] = {
        {{}, {0, 0}}, {{5}, {5, 1}}, {{2, 3}, {2, 3}}, {{2, 3, 1, 1}, {2, 3}}, {{2, 1, 4}, {2, 1, 4}}, {{3, 1, 1}, {3, 1}},
    };
    for (const Case& c : cases) {
        // In the empty case the count is 0 and data() may be null, so the creator must not read
        // the pointer then.
        unique_array a(zqCreateNumericArray(c.given.size(), c.given.data(), zqDOUBLE_CLASS, zqREAL));
        EXPECT_EQ(std::vector<zqIndex>(zqGetDimensions(a.get()), zqGetDimensions(a.get()) + zqGetNumberOfDimensions(a.get())),
                  c.stored);
    }
}

// Dimensions whose element count passes the host's maximum (2^48 - 1), or wraps around, make no
// array: every creator raises the host's size error. Counts of zero stay fine however large
// the other dimensions are.
TEST(ZqArray, CreatorsRefuseDimensionsPastTheMaximumElementCount) {
    constexpr zqIndex kHalf = zqIndex{1} << 63, k32 = zqIndex{1} << 32, k48 = zqIndex{1} << 48;
    using Creator = std::function<zqArray*(zqIndex, zqIndex)>;
    const char* fields[1] = {"f"};
    // Each entry binds everything but the row and column counts, so one loop can drive all the
    // creators. The struct entry captures the field names by reference, and the three-dimension
    // entry puts a one in the middle so that the count is a product of more than two factors.
    const std::pair<const char*, Creator> creators[] = {
        {"numeric", [](zqIndex m, zqIndex n) { return zqCreateNumericMatrix(m, n, zqINT8_CLASS, zqREAL); }},
        {"complex", [](zqIndex m, zqIndex n) { return zqCreateDoubleMatrix(m, n, zqCOMPLEX); }},
        {"logical", [](zqIndex m, zqIndex n) { return zqCreateLogicalMatrix(m, n); }},
        {"char", [](zqIndex m, zqIndex n) { const zqIndex d[2] = {m, n}; return zqCreateCharArray(2, d); }},
        {"cell", [](zqIndex m, zqIndex n) { return zqCreateCellMatrix(m, n); }},
        {"struct", [&](zqIndex m, zqIndex n) { return zqCreateStructMatrix(m, n, 1, fields); }},
        {"sparse", [](zqIndex m, zqIndex n) { return zqCreateSparse(m, n, 1, zqREAL); }},
        {"sparse logical", [](zqIndex m, zqIndex n) { return zqCreateSparseLogicalMatrix(m, n, 1); }},
        {"object", [](zqIndex m, zqIndex n) { return zqCreateObjectMatrix(m, n, "demo.Thing"); }},
        {"string", [](zqIndex m, zqIndex n) { const std::size_t d[2] = {m, n}; return Vantorium::String::createStringArray(d); }},
        {"three dimensions",
         [](zqIndex m, zqIndex n) { const zqIndex d[3] = {m, 1, n}; return zqCreateNumericArray(3, d, zqDOUBLE_CLASS, zqREAL); }},
    };
    // A product taken modulo 2^64 would look small for the first two pairs: (2^63 + 2) * 2 wraps
    // to 4 and 2^32 * 2^32 wraps to 0. The third does not wrap but is one past the maximum, and
    // the last is the largest index there is.
    const std::pair<zqIndex, zqIndex> refused[] = {{kHalf + 2, 2}, {k32, k32}, {k48, 1}, {1, ~zqIndex{0}}};
    for (const auto& [what, create] : creators) {
        for (const auto& [m, n] : refused) {
            std::string id = "<none>";
            try {
                unique_array made(create(m, n));
            } catch (const foundation::core::except::IMsgIDException& e) {
                id = e.identifier();
            }
            EXPECT_EQ(id, "VEXTAL:pmaxsize") << what << " " << m << "x" << n;
        }
        // A zero dimension makes the count 0, so 2^63 rows alone must not be refused. This runs
        // outside the try block: an exception here fails the test.
        unique_array none(create(kHalf, 0));
        EXPECT_EQ(zqGetNumberOfElements(none.get()), 0u) << what;
    }
    // Changing the dimensions of an existing array must apply the same limit. The product wraps to
    // 4 here, and the array must still have its 0 elements after the refusal.
    unique_array empty(zqCreateDoubleMatrix(0, 0, zqREAL));
    const zqIndex wrapping[2] = {kHalf + 2, 2};
    EXPECT_THROW(zqSetDimensions(empty.get(), wrapping, 2), foundation::core::except::IMsgIDException);
    EXPECT_EQ(zqGetNumberOfElements(empty.get()), 0u);
}

// With a maximum array size preference, arrays whose elements would take more bytes are refused
// with the host's size-limit error; those within it, and empty ones however large, are made.
TEST(ZqArray, CreatorsKeepToTheMaximumArraySizePreference) {
    // The limit is host state that outlives this test, so it is set back to 0 further down. The
    // checks in between do not return early on failure, so that line is still reached after a
    // mismatch.
    host::setMaximumArrayBytes(1024);
    const std::size_t hundred[2] = {1, 100}, twoHundred[2] = {1, 200};
    const auto identifierOf = [](const std::function<zqArray*()>& create) {
        try {
            unique_array made(create());
        } catch (const foundation::core::except::IMsgIDException& e) {
            return e.identifier();
        }
        return std::string("<none>");
    };
    // The limit is inclusive: 128 doubles of 8 bytes take exactly 1024 bytes and are made, while
    // 129 take 1032 and are refused.
    EXPECT_EQ(identifierOf([] { return zqCreateDoubleMatrix(1, 128, zqREAL); }), "<none>");
    EXPECT_EQ(identifierOf([] { return zqCreateDoubleMatrix(1, 129, zqREAL); }), "VEXTAL:array:SizeLimitExceeded");
    // A complex element counts both of its parts, 16 bytes, so 64 elements reach the limit exactly
    // and 65 take 1040.
    EXPECT_EQ(identifierOf([] { return zqCreateDoubleMatrix(1, 64, zqCOMPLEX); }), "<none>");
    EXPECT_EQ(identifierOf([] { return zqCreateDoubleMatrix(1, 65, zqCOMPLEX); }), "VEXTAL:array:SizeLimitExceeded");
    EXPECT_EQ(identifierOf([] { return zqCreateCellMatrix(1, 200); }), "VEXTAL:array:SizeLimitExceeded");
    // A string array is limited by its element count as well: 100 elements fit and 200 do not,
    // which places the charge for one element between about 5 and 10 bytes.
    EXPECT_EQ(identifierOf([&] { return Vantorium::String::createStringArray(hundred); }), "<none>");
    EXPECT_EQ(identifierOf([&] { return Vantorium::String::createStringArray(twoHundred); }),
              "VEXTAL:array:SizeLimitExceeded");
    EXPECT_EQ(identifierOf([] { return zqCreateDoubleMatrix(zqIndex{1} << 40, 0, zqREAL); }), "<none>");
    // Zero lifts the limit, as the next line shows with the same 129 doubles that were refused
    // above.
    host::setMaximumArrayBytes(0);
    EXPECT_EQ(identifierOf([] { return zqCreateDoubleMatrix(1, 129, zqREAL); }), "<none>");
}

TEST(ZqArray, SharedDataCopySharesValuesDeepCopyDoesNot) {
    unique_array a(zqCreateDoubleMatrix(2, 2, zqREAL));
    zqGetPr(a.get())[0] = 1.5;
    unique_array shared = matrix::detail::do_shared_copy(a.get());
    unique_array deep = matrix::detail::do_deep_copy(a.get());
    // The write comes after both copies were made. A pointer from zqGetPr writes straight into the
    // shared data without separating it first, so the shared copy sees 7.0 while the deep copy
    // keeps 1.5.
    zqGetPr(a.get())[0] = 7.0;
    EXPECT_EQ(zqGetPr(shared.get())[0], 7.0);
    EXPECT_EQ(zqGetPr(deep.get())[0], 1.5);
    a.reset();  // the shared copy keeps the data alive
    EXPECT_EQ(zqGetPr(shared.get())[0], 7.0);
}

TEST(ZqArray, CellsAndStructsOwnTheirElements) {
    unique_array cell(zqCreateCellMatrix(1, 2));
    zqSetCell(cell.get(), 0, zqCreateDoubleScalar(3));
    zqSetCell(cell.get(), 0, zqCreateDoubleScalar(4));  // frees the replaced element
    unique_array copy = matrix::detail::do_deep_copy(cell.get());
    // A deep copy duplicates the elements too, not just the cell's pointers, so the same slot
    // holds different arrays in the two. A slot that was never set stays null in the copy.
    EXPECT_NE(zqGetCell(copy.get(), 0), zqGetCell(cell.get(), 0));
    EXPECT_EQ(zqGetScalar(zqGetCell(copy.get(), 0)), 4.0);
    EXPECT_EQ(zqGetCell(copy.get(), 1), nullptr);

    const char* names[] = {"A", "B"};
    unique_array s(zqCreateStructMatrix(1, 1, 2, names));
    // The struct takes over the new string and frees it with itself. Field numbers count from
    // zero, so "B" is 1, and an unknown name answers -1 instead of raising.
    zqSetField(s.get(), 0, "B", zqCreateString("text"));
    EXPECT_EQ(zqGetFieldNumber(s.get(), "B"), 1);
    EXPECT_EQ(zqGetFieldNumber(s.get(), "C"), -1);
    EXPECT_EQ(zqGetUtf8String(zqGetField(s.get(), 0, "B")), "text");
    EXPECT_EQ(zqGetField(s.get(), 0, "A"), nullptr);
}

TEST(ZqArray, EqualityWithOptionalNanEquality) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    unique_array a(zqCreateDoubleMatrix(1, 2, zqREAL));
    unique_array b(zqCreateDoubleMatrix(1, 2, zqREAL));
    // Element 0 keeps its initial zero in both arrays, so the NaN in element 1 alone decides. NaN
    // never compares equal to itself, hence the false answer unless the last argument asks for
    // NaNs to match.
    zqGetPr(a.get())[1] = zqGetPr(b.get())[1] = nan;
    EXPECT_FALSE(zqAreMatricesEqualNanOptional(a.get(), b.get(), 0));
    EXPECT_TRUE(zqAreMatricesEqualNanOptional(a.get(), b.get(), 1));
    unique_array other(zqCreateNumericMatrix(1, 2, zqSINGLE_CLASS, zqREAL));
    EXPECT_FALSE(zqAreMatricesEqualNanOptional(a.get(), other.get(), 1));
}

TEST(ZqArray, SparseToFullPlacesStoredElements) {
    unique_array s(zqCreateSparse(3, 2, 2, zqREAL));
    // Storage is by compressed columns: Ir holds the row of each stored value and Jc the index
    // where each column's values start. Jc[0] stays 0, so column 0 holds value 0 at row 2 and
    // column 1 holds value 1 at row 0.
    zqGetIr(s.get())[0] = 2;
    zqGetIr(s.get())[1] = 0;
    zqGetJc(s.get())[1] = 1;
    zqGetJc(s.get())[2] = 2;
    zqGetPr(s.get())[0] = 5;
    zqGetPr(s.get())[1] = 6;
    unique_array full = matrix::convert_to_full_if_needed(s.get());
    ASSERT_TRUE(full);
    // The full array is in column order, so an element lies at row + 3 * column: 5 lands at 2 + 0
    // = 2 and 6 at 0 + 3 = 3.
    const double expected[] = {0, 0, 5, 6, 0, 0};
    EXPECT_TRUE(std::equal(expected, expected + 6, zqGetPr(full.get())));
    // An empty result means that no conversion was needed and the caller goes on with its own
    // array. It is not an error.
    EXPECT_FALSE(matrix::convert_to_full_if_needed(full.get()));
}

TEST(ZqArray, TypedViewRefusesOtherShapesAndClasses) {
    unique_array cx(zqCreateDoubleMatrix(2, 2, zqCOMPLEX));
    unique_array single(zqCreateNumericMatrix(2, 2, zqSINGLE_CLASS, zqREAL));
    unique_array ok(zqCreateDoubleMatrix(2, 2, zqREAL));
    // The view is refused at construction for complex data, for another class and for null, so
    // code that holds one can read real doubles without further checks.
    EXPECT_THROW(matrix::typed_array<double>{cx.get()}, foundation::core::except::IMsgIDException);
    EXPECT_THROW(matrix::typed_array<double>{single.get()}, foundation::core::except::IMsgIDException);
    EXPECT_THROW(matrix::typed_array<double>{nullptr}, foundation::core::except::IMsgIDException);
    EXPECT_EQ(matrix::typed_array<double>(ok.get()).size(), 4u);
}

TEST(ZqArray, ConversionRoundsAndSaturatesIntegers) {
    unique_array a(zqCreateDoubleMatrix(1, 4, zqREAL));
    // One value for each rule: a tie, a negative below the range of an unsigned type, a value
    // above 255, and NaN, which becomes 0.
    const double values[] = {2.5, -3.5, 300, std::numeric_limits<double>::quiet_NaN()};
    std::copy(values, values + 4, zqGetPr(a.get()));
    unique_array u8 = matrix::convert_if_needed(a.get(), zqUINT8_CLASS);
    const auto* d = static_cast<const std::uint8_t*>(zqGetData(u8.get()));
    EXPECT_EQ(d[0], 2);  // ties to even
    EXPECT_EQ(d[1], 0);
    EXPECT_EQ(d[2], 255);
    EXPECT_EQ(d[3], 0);
    // Asking for the class the array already has gives an empty result, as with the conversion to
    // full.
    EXPECT_FALSE(matrix::convert_if_needed(a.get(), zqDOUBLE_CLASS));
}

}  // namespace
