// The door of the contour built-ins: argument counts, the numeric-matrix test, sizes, levels,
// the reading of every numeric class, and the order in which these fail.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>

#include "chart/builtins/TwoDInputArray.h"
#include "host/zq/Recorders.h"
#include "tests/chart/builtins/ContourTestSupport.h"

namespace {

using namespace contour_test;
using chart::contour_utils::TwoDInputArray;

// The rows hold 0 and 1, so a level of 0.5 crosses the cell between them while a level of 7
// crosses nothing.
matrix::unique_array grid2x2() {
    return matrixOf({{0, 0}, {1, 1}});
}

// Several cases break two rules at once to fix the order: 2 outputs with 9 inputs must report the
// outputs, and so must 2 outputs with 0 inputs. Zero outputs are not refused by themselves, since
// that case goes on to report too few inputs.
TEST(ContourArguments, CountsAreTestedBeforeAnyInputInOrderOutputsThenTooManyThenTooFew) {
    const zqArray* none = nullptr;
    struct Case {
        host::BuiltinFn fn;
        int nlhs;
        int nrhs;
        const char* expected;
    };
    // The counts sit just outside what each built-in takes: 3 and 5 around the four inputs of the
    // level form, 4 and 6 around the five of the band form.
    const Case cases[] = {
        {generatecontourlevelImpl, 2, 9, "VEXTAL:maxlhs"}, {generatecontourlevelImpl, 1, 5, "VEXTAL:maxrhs"},
        {generatecontourlevelImpl, 1, 3, "VEXTAL:minrhs"}, {generatecontourlevelImpl, 0, 0, "VEXTAL:minrhs"},
        {fillcontourintervalImpl, 2, 0, "VEXTAL:maxlhs"},  {fillcontourintervalImpl, 1, 6, "VEXTAL:maxrhs"},
        {fillcontourintervalImpl, 1, 4, "VEXTAL:minrhs"},
    };
    for (const Case& c : cases) {
        // Null inputs: nothing may be read before the counts are judged.
        const std::vector<const zqArray*> inputs(static_cast<std::size_t>(c.nrhs), none);
        // errorOf gives the identifier of the error raised, or an empty string when the call
        // succeeds.
        EXPECT_EQ(errorOf([&] { host::callBuiltin(c.fn, c.nlhs, inputs); }), c.expected)
            << "nlhs " << c.nlhs << " nrhs " << c.nrhs;
    }
}

TEST(TwoDInputArrayTest, NumericMatrixTest) {
    struct Case {
        const char* what;
        std::function<matrix::unique_array()> make;
        bool valid;
    };
    // The lambda for the 2-by-2-by-2 case captures this by reference, so it must live until the
    // loop has called every make.
    const zqIndex cube[3] = {2, 2, 2};
    // Validity depends on both class and shape: both dimensions must be at least 2, with exactly
    // two of them, and the data real and numeric. Sparse counts as valid here; it fails later,
    // when an element is read.
    const Case cases[] = {
        {"2-by-2 double",
         [] {
             return matrixOf({{1, 2}, {3, 4}});
         },
         true},
        {"2-by-3 uint8",
         [] {
             return matrixOf<std::uint8_t>({{1, 2, 3}, {3, 4, 5}});
         },
         true},
        {"sparse 2-by-2", [] { return matrix::unique_array(zqCreateSparse(2, 2, 1, zqREAL)); }, true},
        {"1-by-5",
         [] {
             return matrixOf({{1, 2, 3, 4, 5}});
         },
         false},
        {"5-by-1",
         [] {
             return matrixOf({{1}, {2}, {3}, {4}, {5}});
         },
         false},
        {"complex", [] { return matrix::unique_array(zqCreateDoubleMatrix(2, 2, zqCOMPLEX)); }, false},
        {"empty", [] { return matrix::unique_array(zqCreateDoubleMatrix(0, 3, zqREAL)); }, false},
        {"2-by-2-by-2",
         [&] { return matrix::unique_array(zqCreateNumericArray(3, cube, zqDOUBLE_CLASS, zqREAL)); }, false},
        {"logical", [] { return matrix::unique_array(zqCreateLogicalMatrix(2, 2)); }, false},
        {"char", [] { return matrix::unique_array(zqCreateString("abcd")); }, false},
        {"cell", [] { return matrix::unique_array(zqCreateCellMatrix(2, 2)); }, false},
    };
    for (const Case& c : cases) {
        const matrix::unique_array a = c.make();
        const TwoDInputArray view(a.get());
        EXPECT_EQ(view.valid(), c.valid) << c.what;
        // An invalid view reports no rows or columns even when the array has some, as with 1-by-5.
        EXPECT_EQ(view.rows(), c.valid ? zqGetM(a.get()) : 0u) << c.what;
        EXPECT_EQ(view.columns(), c.valid ? zqGetN(a.get()) : 0u) << c.what;
        // Through the built-in, each invalid matrix is refused in the X, Y or Z position.
        for (int position = 0; position < 3 && !c.valid; ++position) {
            // The other two matrices and the level are good, so the error can only come from the
            // position under test.
            const auto good = grid2x2(), level = scalar(0.5);
            std::vector<const zqArray*> in = {good.get(), good.get(), good.get(), level.get()};
            in[static_cast<std::size_t>(position)] = a.get();
            EXPECT_EQ(errorOf([&] { call(generatecontourlevelImpl, in); }),
                      "VEXTAL:contour:InvalidNumericMatrix")
                << c.what << " at input " << position;
        }
    }
}

TEST(TwoDInputArrayTest, EveryNumericClassReadsAsDouble) {
    // The values are written by column-major index, and getValue takes the column first and the
    // row second. Index 1 is therefore row 1 of column 0, read back as getValue(0, 1), and index 2
    // is getValue(1, 0).
    const auto i64 = matrixOf<std::int64_t>({{0, 0}, {0, 0}});
    static_cast<std::int64_t*>(zqGetData(i64.get()))[1] = (std::int64_t{1} << 53) + 1;
    // Above 2^53 doubles are 2 apart, so 2^53 + 3 lies midway between 2^53 + 2 and 2^53 + 4; the
    // tie goes to the latter, whose significand is even.
    static_cast<std::int64_t*>(zqGetData(i64.get()))[2] = -(std::int64_t{1} << 53) - 3;
    const auto u64 = matrixOf<std::uint64_t>({{0, 0}, {0, 0}});
    static_cast<std::uint64_t*>(zqGetData(u64.get()))[0] = UINT64_MAX;
    // Doubles at 2^63 are 2048 apart, so 1024 would be the tie and 1025 must round up to 2^63 +
    // 2048. Both values in this matrix have the top bit set, so a signed read would turn them
    // negative.
    static_cast<std::uint64_t*>(zqGetData(u64.get()))[3] = (std::uint64_t{1} << 63) + 1025;
    const TwoDInputArray a(i64.get()), b(u64.get());
    EXPECT_EQ(a.getValue(0, 1), 9007199254740992.0) << "2^53 + 1 rounds to 2^53 (ties to even)";
    EXPECT_EQ(a.getValue(1, 0), -9007199254740996.0) << "-(2^53 + 3) rounds to -(2^53 + 4)";
    EXPECT_EQ(b.getValue(0, 0), 18446744073709551616.0) << "2^64 - 1 reads as 2^64";
    EXPECT_EQ(b.getValue(1, 1), 9223372036854777856.0) << "2^63 + 1025 rounds up past the tie";

    // These are the ends of narrower classes: -128 needs a signed read and 4294967295 an unsigned
    // one. The float 0.1f is compared after widening, because it does not equal the double 0.1.
    const auto s = matrixOf<float>({{0.1f, -2.5f}, {3, 4}});
    const auto i8 = matrixOf<std::int8_t>({{-128, 127}, {3, 4}});
    const auto u32 = matrixOf<std::uint32_t>({{4294967295.0, 1}, {3, 4}});
    EXPECT_EQ(TwoDInputArray(s.get()).getValue(0, 0), static_cast<double>(0.1f));
    EXPECT_EQ(TwoDInputArray(s.get()).getValue(1, 0), -2.5);
    EXPECT_EQ(TwoDInputArray(i8.get()).getValue(0, 0), -128.0);
    EXPECT_EQ(TwoDInputArray(i8.get()).getValue(1, 0), 127.0);
    EXPECT_EQ(TwoDInputArray(u32.get()).getValue(0, 0), 4294967295.0);
    EXPECT_EQ(TwoDInputArray(u32.get()).getValue(1, 1), 4.0);
}

TEST(ContourArguments, MatricesOfDifferentClassesAreReadTogether) {
    const auto x = matrixOf<std::int16_t>({{1, 2}, {1, 2}});
    const auto y = matrixOf<float>({{1, 1}, {2, 2}});
    const auto z = matrixOf({{0, 0}, {1, 1}});
    // Z goes from 0 in the row at y = 1 to 1 in the row at y = 2, so level 0.5 lies halfway, at y
    // = 1.5, and the line spans x from 1 to 2.
    const ContourResult r = levelLines(x.get(), y.get(), z.get(), 0.5);
    EXPECT_EQ(r.lines, (Strips{{{1, 1.5}, {2, 1.5}}}));
}

TEST(ContourArguments, SizesMustAgree) {
    const auto a34 = matrixOf(Rows(3, std::vector<double>(4, 0)));
    // This has the same 12 elements as the 3-by-4 matrix, so comparing element counts would not be
    // enough; the 3-by-5 one below shares only the row count.
    const auto a43 = matrixOf(Rows(4, std::vector<double>(3, 0)));
    const auto a35 = matrixOf(Rows(3, std::vector<double>(5, 0)));
    const auto level = scalar(0.5);
    EXPECT_EQ(errorOf([&] {
                  call(generatecontourlevelImpl, {a34.get(), a34.get(), a43.get(), level.get()});
              }),
              "VEXTAL:contour:SizeMismatch");
    EXPECT_EQ(errorOf([&] {
                  call(generatecontourlevelImpl, {a34.get(), a34.get(), a35.get(), level.get()});
              }),
              "VEXTAL:contour:SizeMismatch");
    EXPECT_EQ(errorOf([&] {
                  call(generatecontourlevelImpl, {a34.get(), nullptr, a34.get(), level.get()});
              }),
              "VEXTAL:contour:SizeMismatch")
        << "a missing matrix";
    // Sizes are judged before the level.
    const auto bad = matrixOf({{1, 2}});
    // The 1-by-2 level would fail as InvalidLevel by itself, so the size error shows which check
    // comes first.
    EXPECT_EQ(errorOf([&] {
                  call(generatecontourlevelImpl, {a34.get(), a34.get(), a35.get(), bad.get()});
              }),
              "VEXTAL:contour:SizeMismatch");
}

TEST(ContourArguments, LevelMustBeANumericScalar) {
    const auto z = grid2x2();
    const auto row = matrixOf({{0.5, 0.6}});
    const auto empty = matrix::unique_array(zqCreateDoubleMatrix(0, 0, zqREAL));
    const auto text = matrix::unique_array(zqCreateString("a"));
    const auto yes = matrix::unique_array(zqCreateLogicalScalar(true));
    // Each is refused for its own reason: two elements, none, a character, a logical. The last two
    // hold a single element, so the class matters as well as the count.
    for (const zqArray* level : {row.get(), empty.get(), text.get(), yes.get()})
        EXPECT_EQ(errorOf([&] {
                      call(generatecontourlevelImpl, {z.get(), z.get(), z.get(), level});
                  }),
                  "VEXTAL:contour:InvalidLevel");

    // Any numeric class serves as a level, not just double.
    const auto i8 = matrixOf<std::int8_t>({{0}});
    EXPECT_EQ(errorOf([&] { call(generatecontourlevelImpl, {z.get(), z.get(), z.get(), i8.get()}); }), "");
    // NaN is accepted as a level and raises nothing.
    const auto nan = scalar(std::nan(""));
    EXPECT_EQ(errorOf([&] { call(generatecontourlevelImpl, {z.get(), z.get(), z.get(), nan.get()}); }), "");

    // The band reads both levels; a bad upper level fails although the lower one is good.
    const auto half = scalar(0.5);
    // The one-row pair is now the upper level, in the fifth slot, after a valid lower one.
    EXPECT_EQ(errorOf([&] {
                  call(fillcontourintervalImpl, {z.get(), z.get(), z.get(), half.get(), row.get()});
              }),
              "VEXTAL:contour:InvalidLevel");
}

TEST(ContourArguments, FirstFailingCheckWinsAndIsRaisedInTheLegacyForm) {
    const auto bad = matrixOf({{1, 2, 3}});
    const auto z = grid2x2();
    const auto row = matrixOf({{0.5, 0.6}});
    // The recorder is shared state, so entries left by earlier tests must be cleared before the
    // exact comparison below.
    host::legacyErrors().clear();
    // X is 1-by-3, which also disagrees in size with Y and Z, and the level has two elements. The
    // matrix test must win over both the size and the level checks.
    EXPECT_EQ(errorOf([&] {
                  call(generatecontourlevelImpl, {bad.get(), z.get(), z.get(), row.get()});
              }),
              "VEXTAL:contour:InvalidNumericMatrix")
        << "an invalid X is reported before an invalid level";
    // Exactly one entry means that the call stopped at the first failure and did not go on to
    // record the later ones.
    EXPECT_EQ(host::legacyErrors().items(), std::vector<std::string>{"VEXTAL:contour:InvalidNumericMatrix"});
}

TEST(ContourArguments, SparseMatricesFailAtTheirFirstRead) {
    // A sparse matrix passes the numeric-matrix and size checks, so an error appears only when an
    // element is fetched. That makes it a probe for which inputs are read, and when.
    const auto sparse = matrix::unique_array(zqCreateSparse(2, 2, 1, zqREAL));
    const auto z = grid2x2(), x = columnNumbers(2, 2), y = rowNumbers(2, 2);
    const auto low = scalar(0.5), none = scalar(7);
    // Z is read at the first cell row, whatever the level.
    EXPECT_EQ(errorOf([&] {
                  call(generatecontourlevelImpl, {x.get(), y.get(), sparse.get(), none.get()});
              }),
              "VEXTAL:zq:InvalidArrayShape");
    // X and Y only in cells the level crosses.
    EXPECT_EQ(errorOf([&] {
                  // Z runs from 0 to 1, so level 7 crosses no cell and the sparse X is never
                  // touched.
                  call(generatecontourlevelImpl, {sparse.get(), y.get(), z.get(), none.get()});
              }),
              "");
    // Level 0.5 crosses the cell, so the point coordinates are needed and the sparse X is read.
    EXPECT_EQ(errorOf([&] {
                  call(generatecontourlevelImpl, {sparse.get(), y.get(), z.get(), low.get()});
              }),
              "VEXTAL:zq:InvalidArrayShape");
    EXPECT_EQ(errorOf([&] {
                  call(generatecontourlevelImpl, {x.get(), sparse.get(), z.get(), low.get()});
              }),
              "VEXTAL:zq:InvalidArrayShape");
    // An empty band reads nothing at all.
    EXPECT_EQ(
        errorOf([&] {
            // Lower and upper level are the same 0.5, so the band is empty and the call succeeds
            // even with three sparse matrices.
            call(fillcontourintervalImpl, {sparse.get(), sparse.get(), sparse.get(), low.get(), low.get()});
        }),
        "");
}

}  // namespace
