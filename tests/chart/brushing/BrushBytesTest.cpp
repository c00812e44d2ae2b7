// Brush bytes: every numeric class converts element by element to the low byte of its
// truncation, without an out-of-range float-to-int conversion, in the input's shape as M-by-N;
// other classes raise the property error for "BrushData".
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <tuple>
#include <variant>
#include <limits>
#include <vector>

#include "chart/brushing/BrushBytes.h"
#include "host/zq/zqArray.h"
#include "tests/support/MessageIdAssertions.h"

namespace {

using chart::brushDataToUint8;
using chart::lowByteOfTruncation;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct TruncationRow {
    double value;
    std::uint8_t byte;
};
constexpr TruncationRow kTruncations[] = {
    {3.9, 3},           {2.7, 2},           {-0.5, 0},           {-0.2, 0},
    {-1.0, 255},        {256.0, 0},         {257.0, 1},          {255.999, 255},
    {kNaN, 0},          {kInf, 0},          {-kInf, 0},          {2147483647.9, 255},  // 2^31 - 1
    {2147483648.0, 0},  {1e300, 0},         {-2147483648.9, 0},  {-2147483649.0, 0},
    {-2147483391.0, 1},  // -2^31 + 257: in range, low byte 1
};

TEST(BrushBytes, TruncationKeepsTheLowByteAndGivesZeroWithoutAnInt32) {
    for (const TruncationRow& row : kTruncations)
        EXPECT_EQ(lowByteOfTruncation(row.value), row.byte) << "value " << row.value;
    // Evaluated by the compiler, which rejects an undefined conversion in a constant expression,
    // so casting NaN straight to an integer would not build.
    static_assert(lowByteOfTruncation(-1.0) == 255 && lowByteOfTruncation(kNaN) == 0);
}

// A 1-by-n array of class `id` holding `values` converted to T.
template <class T>
matrix::unique_array rowOf(zqClassID id, const std::vector<T>& values) {
    matrix::unique_array a(zqCreateNumericMatrix(1, values.size(), id, zqREAL));
    // An empty vector may have a null data(), which memcpy must not be given even for 0 bytes.
    if (!values.empty()) std::memcpy(zqGetData(a.get()), values.data(), values.size() * sizeof(T));
    return a;
}

// Reads the data as uint8 without checking the class, so callers pass only uint8 results. The
// bytes are copied, and the array may go away afterwards.
std::vector<std::uint8_t> bytesOf(const zqArray* a) {
    const auto* p = static_cast<const std::uint8_t*>(zqGetData(a));
    return {p, p + zqGetNumberOfElements(a)};
}

struct ClassRow {
    const char* name;
    // A plain function pointer, which a lambda without captures converts to: the array is created
    // when the test calls it, not while the static table is initialised.
    matrix::unique_array (*make)();
    std::vector<std::uint8_t> bytes;
};

// The int32 range limits only the floating classes: 3e9 gives 0, whereas UINT32_MAX and UINT64_MAX
// keep their low byte 255 and INT64_MIN + 3 gives 3. For the integers, 258 is 256 + 2 and gives 2,
// and -256 gives 0.
const ClassRow kClasses[] = {
    {"double", [] { return rowOf<double>(zqDOUBLE_CLASS, {3.9, -1, 257, kNaN, -kInf, 3e9}); }, {3, 255, 1, 0, 0, 0}},
    {"single", [] { return rowOf<float>(zqSINGLE_CLASS, {3.9f, -1, 257, NAN, INFINITY, 3e9f}); }, {3, 255, 1, 0, 0, 0}},
    {"int8", [] { return rowOf<std::int8_t>(zqINT8_CLASS, {1, -1, 127, -128}); }, {1, 255, 127, 128}},
    {"uint8", [] { return rowOf<std::uint8_t>(zqUINT8_CLASS, {0, 1, 255}); }, {0, 1, 255}},
    {"int16", [] { return rowOf<std::int16_t>(zqINT16_CLASS, {1, 258, -1, -256}); }, {1, 2, 255, 0}},
    {"uint16", [] { return rowOf<std::uint16_t>(zqUINT16_CLASS, {1, 258, 65535}); }, {1, 2, 255}},
    {"int32", [] { return rowOf<std::int32_t>(zqINT32_CLASS, {1, 258, -1, INT32_MIN}); }, {1, 2, 255, 0}},
    {"uint32", [] { return rowOf<std::uint32_t>(zqUINT32_CLASS, {1, 258, UINT32_MAX}); }, {1, 2, 255}},
    {"int64", [] { return rowOf<std::int64_t>(zqINT64_CLASS, {1, 258, -1, INT64_MIN + 3}); }, {1, 2, 255, 3}},
    {"uint64", [] { return rowOf<std::uint64_t>(zqUINT64_CLASS, {1, 258, UINT64_MAX}); }, {1, 2, 255}},
};

TEST(BrushBytes, EachNumericClassGivesOneByteAnElementInInputOrder) {
    for (const ClassRow& row : kClasses) {
        const matrix::unique_array in = row.make();
        const matrix::unique_array out = brushDataToUint8(in.get());
        // Fatal, because bytesOf below would misread an array of another class.
        ASSERT_EQ(zqGetClassID(out.get()), zqUINT8_CLASS) << row.name;
        EXPECT_FALSE(zqIsComplex(out.get())) << row.name;
        EXPECT_EQ(zqGetM(out.get()), 1u) << row.name;
        EXPECT_EQ(bytesOf(out.get()), row.bytes) << row.name;
    }
}

TEST(BrushBytes, TheResultIsMByTheProductOfTheOtherDimensions) {
    // Two rows, and 3 * 2 = 6 columns once the third dimension is folded into the second.
    const zqIndex dims[] = {2, 3, 2};
    const matrix::unique_array in(zqCreateNumericArray(3, dims, zqDOUBLE_CLASS, zqREAL));
    for (std::size_t k = 0; k < 12; ++k) zqGetPr(in.get())[k] = static_cast<double>(k);
    const matrix::unique_array out = brushDataToUint8(in.get());
    EXPECT_EQ(zqGetNumberOfDimensions(out.get()), 2u);
    EXPECT_EQ(zqGetM(out.get()), 2u);
    EXPECT_EQ(zqGetN(out.get()), 6u);
    // The values run 0 to 11 in storage order, so folding the dimensions must not move any
    // element.
    EXPECT_EQ(bytesOf(out.get()), (std::vector<std::uint8_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));

    // Empty data of any numeric class stay empty, in the same M-by-N size.
    for (const auto& [m, n, id] : {std::tuple{zqIndex{0}, zqIndex{0}, zqDOUBLE_CLASS},
                                  std::tuple{zqIndex{3}, zqIndex{0}, zqINT16_CLASS},
                                  std::tuple{zqIndex{0}, zqIndex{5}, zqUINT64_CLASS}}) {
        const matrix::unique_array empty(zqCreateNumericMatrix(m, n, id, zqREAL));
        const matrix::unique_array bytes = brushDataToUint8(empty.get());
        EXPECT_EQ(zqGetClassID(bytes.get()), zqUINT8_CLASS);
        EXPECT_EQ(zqGetM(bytes.get()), m);
        // The column count survives even without rows: 0-by-5 stays 0-by-5 and does not collapse
        // to 0-by-0.
        EXPECT_EQ(zqGetN(bytes.get()), n);
    }
}

TEST(BrushBytes, ComplexDataGiveTheBytesOfTheirRealParts) {
    const matrix::unique_array in(zqCreateNumericMatrix(1, 3, zqDOUBLE_CLASS, zqCOMPLEX));
    // Pairs of real and imaginary part. Each imaginary part is 9, a byte that no real part here
    // gives, so reading one by mistake would show in the result.
    const double interleaved[] = {2.7, 9, -1, 9, 257, 9};
    std::memcpy(zqGetData(in.get()), interleaved, sizeof interleaved);
    // The temporary result lives until the end of the full expression, long enough for bytesOf to
    // copy from it.
    EXPECT_EQ(bytesOf(brushDataToUint8(in.get()).get()), (std::vector<std::uint8_t>{2, 255, 1}));
}

TEST(BrushBytes, ClassesWithoutAConversionRaiseThePropertyErrorForBrushData) {
    const matrix::unique_array logical(zqCreateLogicalMatrix(1, 2));
    const matrix::unique_array text(zqCreateString("ab"));
    const matrix::unique_array cell(zqCreateCellMatrix(1, 1));
    // The list holds bare pointers; the arrays above keep ownership and outlive the loop. A null
    // array must raise the same error as a wrong class.
    for (const zqArray* bad : std::initializer_list<const zqArray*>{logical.get(), text.get(), cell.get(), nullptr}) {
        try {
            brushDataToUint8(bad);
            // Reached only when nothing was thrown. It records the failure and lets the loop go on
            // to the next array.
            ADD_FAILURE() << "no error";
        } catch (const foundation::core::except::IMsgIDException& e) {
            EXPECT_EQ(e.identifier(), "VEXTAL:gq:InvalidArrayClass");
            // Fatal, since the next line indexes the first argument.
            ASSERT_EQ(e.message().args().size(), 1u);
            EXPECT_EQ(std::get<std::string>(e.message().args()[0]), "BrushData");
        }
    }
    // A sparse double array is of a numeric class, yet it is refused for its storage, with the
    // error of zqMustBeFull instead of the property error.
    const matrix::unique_array sparse(zqCreateSparse(2, 2, 1, zqREAL));
    EXPECT_MSGID(brushDataToUint8(sparse.get()), "VEXTAL:zq:MustBeFull");
}

}  // namespace
