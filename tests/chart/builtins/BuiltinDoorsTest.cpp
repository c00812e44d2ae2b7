// The doors of the built-ins against inputs the host does not make but a caller may: null input
// slots, and array records whose dimensions multiply past the element count they hold. Each is
// refused with the built-in's own identifier before anything is read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/builtins/BubbleCloud.h"
#include "chart/builtins/ContourEntryPoints.h"
#include "chart/builtins/Isosurface.h"
#include "host/zq/Gateway.h"
#include "tests/support/ForgedArrays.h"

namespace {

using matrix::unique_array;
using testing_support::forgeDimensions;
using testing_support::halfWrap;

// Either gateway form: plain or owning output slots.
template <class Builtin>
std::string identifierOf(Builtin fn, int nlhs, const std::vector<const zqArray*>& in) {
    // Only host::UserError is turned into a string; any other exception leaves the function and
    // fails the calling test.
    try {
        host::callBuiltin(fn, nlhs, in);
    } catch (const host::UserError& e) {
        return e.identifier();
    }
    // This text matches no identifier the tests expect, so a call that is accepted shows up as a
    // mismatch.
    return "(no error)";
}

// Element k in storage order holds fill + k, so doubles({1, 3}, 1) holds 1, 2, 3. With a zero
// dimension, as in {0, 0}, the loop does not run and the array stays empty.
unique_array doubles(std::vector<zqIndex> dims, double fill = 0) {
    unique_array a(zqCreateNumericArray(dims.size(), dims.data(), zqDOUBLE_CLASS, zqREAL));
    for (std::size_t k = 0; k < zqGetNumberOfElements(a.get()); ++k) zqGetPr(a.get())[k] = fill + double(k);
    return a;
}
unique_array scalar(double v) {
    return unique_array(zqCreateDoubleScalar(v));
}

// The five inputs of isosurf with one slot replaced.
std::vector<const zqArray*> isosurfInputs(const zqArray* volume, std::size_t slot, const zqArray* replacement) {
    // The returned vector holds raw pointers, so these arrays are static to outlive the call. A
    // null volume selects the good one; to pass a null volume, put nullptr in slot 0. A slot of 5
    // or more replaces nothing.
    static const unique_array good = doubles({2, 2, 2}), none = doubles({0, 0}), half = scalar(0.5), zero = scalar(0);
    std::vector<const zqArray*> in = {volume ? volume : good.get(), none.get(), half.get(), zero.get(), zero.get()};
    if (slot < in.size()) in[slot] = replacement;
    return in;
}

TEST(BuiltinDoors, NullInputsAreRefusedWithTheSlotsIdentifier) {
    // These owners stay in scope until every call in the table below has run, since the input
    // lists borrow their pointers.
    const unique_array grid = doubles({2, 2}), level = scalar(0.5), radii = doubles({1, 3}, 1), ratio = scalar(1);
    struct Case {
        const char* what;
        std::string identifier;
        std::string got;
    };
    const std::string iso = "VEXTAL:isosurf:", contour = "VEXTAL:contour:", bubbles = "VEXTAL:bubbleCloud:";
    // The built-ins run while this table is being filled, and the loop below only compares
    // strings. Inputs beside the null one are well formed, so the identifier must come from the
    // null slot. A null Z is reported as a size mismatch, not as an invalid numeric matrix.
    const Case cases[] = {
        {"isosurf volume", iso + "InvalidVolume", identifierOf(isosurf, 1, isosurfInputs(nullptr, 0, nullptr))},
        {"isosurf colours", iso + "InvalidColors", identifierOf(isosurf, 1, isosurfInputs(nullptr, 1, nullptr))},
        {"isosurf isovalue", iso + "InvalidIsovalue", identifierOf(isosurf, 1, isosurfInputs(nullptr, 2, nullptr))},
        {"isosurf noShare", iso + "InvalidNoShare", identifierOf(isosurf, 1, isosurfInputs(nullptr, 3, nullptr))},
        {"isosurf verbose", iso + "InvalidVerbose", identifierOf(isosurf, 1, isosurfInputs(nullptr, 4, nullptr))},
        {"bubble radii", bubbles + "InvalidRadii", identifierOf(layoutBubbleCloud, 1, {nullptr})},
        {"bubble ratio", bubbles + "InvalidAspectRatio",
         identifierOf(layoutBubbleCloud, 1, {radii.get(), nullptr})},
        {"bubble start", bubbles + "InvalidStartPositions",
         identifierOf(layoutBubbleCloud, 1, {radii.get(), ratio.get(), nullptr})},
        {"contour Z", contour + "SizeMismatch",
         identifierOf(generatecontourlevelImpl, 1, {grid.get(), grid.get(), nullptr, level.get()})},
        {"contour level", contour + "InvalidLevel",
         identifierOf(generatecontourlevelImpl, 1, {grid.get(), grid.get(), grid.get(), nullptr})},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.identifier) << c.what;
}

// M-by-N records of 4 (or 0) elements whose dimensions say 2^64 + 4 (or 2^64).
TEST(BuiltinDoors, MatricesWhoseDimensionsOverflowAreRefused) {
    const unique_array level = scalar(0.5), upper = scalar(2);
    // k = 2 gives a record that really holds 4 elements, and k = 0 gives one that holds none, so
    // the refusal cannot rest on emptiness alone.
    for (const zqIndex k : {zqIndex{2}, zqIndex{0}}) {
        SCOPED_TRACE(k);
        unique_array forged = doubles({2 * k, 1});
        // For k = 2 the dimensions become 2^63 + 2 by 2, whose product 2^64 + 4 wraps to 4 in 64
        // bits.
        forgeDimensions(forged.get(), {halfWrap(k), 2});
        // The wrapped product equals the real element count, so comparing those two numbers would
        // not reveal the forged dimensions.
        ASSERT_EQ(zqGetNumberOfElements(forged.get()), 2 * k);
        const zqArray* z = forged.get();
        // One record serves as X, Y and Z, so their sizes agree and the refusal cannot come from
        // the size comparison.
        EXPECT_EQ(identifierOf(generatecontourlevelImpl, 1, {z, z, z, level.get()}),
                  "VEXTAL:contour:InvalidNumericMatrix");
        EXPECT_EQ(identifierOf(fillcontourintervalImpl, 1, {z, z, z, level.get(), upper.get()}),
                  "VEXTAL:contour:InvalidNumericMatrix");
    }
}

TEST(BuiltinDoors, VolumesWhoseDimensionsOverflowAreRefused) {
    const struct {
        std::vector<zqIndex> dims;
        zqIndex elements;
    } cases[] = {
        {{halfWrap(2), 2, 2}, 8},  // 2^65 + 8 elements wrap to 8
        {{halfWrap(0), 2, 2}, 0},  // 2^65 wraps to none
        {{2, halfWrap(1), 4}, 8},  // the second dimension
        {{2, 2, halfWrap(2)}, 8},  // the third
    };
    for (const auto& c : cases) {
        unique_array volume = doubles({c.elements, 1});
        forgeDimensions(volume.get(), c.dims);
        ASSERT_EQ(zqGetNumberOfElements(volume.get()), c.elements);
        // Slot 5 lies past the five inputs, so only the volume differs from a good call.
        EXPECT_EQ(identifierOf(isosurf, 3, isosurfInputs(volume.get(), 5, nullptr)), "VEXTAL:isosurf:InvalidVolume")
            << c.dims[0] << "x" << c.dims[1] << "x" << c.dims[2];
    }
}

// The bubble cloud reads its radii as a list of the element count, whatever the dimensions say.
TEST(BuiltinDoors, RadiiAreReadAsTheirElementCount) {
    // Two radii, 1 and 2, under dimensions of 2^63 + 1 by 2: the product 2^64 + 2 wraps to 2, the
    // true count.
    unique_array radii = doubles({2, 1}, 1);
    forgeDimensions(radii.get(), {halfWrap(1), 2});
    const std::vector<const zqArray*> in = {radii.get()};
    // Called directly because the output is needed; an error here would escape and fail the test.
    const auto out = host::callBuiltin(layoutBubbleCloud, 1, in);
    // The result is 2-by-2 for two radii, so its size follows the element count and not the forged
    // first dimension.
    EXPECT_EQ(zqGetM(out[0].get()), 2u);
    EXPECT_EQ(zqGetN(out[0].get()), 2u);
}

}  // namespace
