// Tests of `isosurf`: small volumes with exact vertices, errors, progress text, the interrupt
// test, and the fast kernel against a plain reference on volumes with ties, NaN and infinities.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "chart/builtins/Isosurface.h"
#include "chart/builtins/IsosurfaceKernel.h"
#include "host/util/utUtil.h"
#include "host/zq/Gateway.h"
#include "tests/chart/builtins/IsosurfaceReference.h"

namespace {

using matrix::unique_array;
// Exercises the isosurface code at two levels. The IsosurfTest cases call the built-in through the
// host gateway with small arrays and check vertices, faces, colours, error identifiers, printed
// text and interrupts; makeArray, callIsosurf, run and identifierOf prepare those calls. The
// IsosurfKernelTest cases call extractIsosurface directly and compare it with the slow reference,
// or check properties of the mesh such as closedness. The printed text and the interrupt state are
// shared by the whole process, so tests that use them clear them.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Values are written for double arrays only; for other classes the list is ignored and just the
// class and size matter. The list must not be longer than the array.
unique_array makeArray(std::vector<zqIndex> dims, const std::vector<double>& values,
                       zqComplexity complexity = zqREAL, zqClassID classId = zqDOUBLE_CLASS) {
    unique_array a(zqCreateNumericArray(dims.size(), dims.data(), classId, complexity));
    if (classId == zqDOUBLE_CLASS) {
        double* data = zqGetPr(a.get());
        for (std::size_t n = 0; n < values.size(); ++n) {
            // Complex data is interleaved, real part at 2n and imaginary part at 2n + 1.
            if (complexity == zqCOMPLEX) {
                data[2 * n] = values[n];
                data[2 * n + 1] = 1e300;  // an imaginary part that must be ignored
            } else {
                data[n] = values[n];
            }
        }
    }
    return a;
}
unique_array scalar(double v) {
    return unique_array(zqCreateDoubleScalar(v));
}
unique_array empty() {
    return unique_array(zqCreateDoubleMatrix(0, 0, zqREAL));
}

struct Result {
    std::vector<double> vertices, faces, colors;
    // Kept apart from the colours because the empty shapes differ: 0x0 when no colours were
    // passed, 1x0 when colours were passed but no vertex arose.
    std::vector<zqIndex> colorDims;
};

// Copies the elements out, so the result outlives the array. Meant for real double arrays.
std::vector<double> values(const unique_array& a) {
    const double* p = zqGetPr(a.get());
    return std::vector<double>(p, p + zqGetNumberOfElements(a.get()));
}

std::vector<unique_array> callIsosurf(int nlhs, const zqArray* volume, const zqArray* colors, double iso,
                                      double noShare, double verbose) {
    // Named locals own the scalars, so the raw pointers in the input list stay valid through the
    // call.
    const unique_array isoA = scalar(iso), shareA = scalar(noShare), verboseA = scalar(verbose);
    const zqArray* in[] = {volume, colors, isoA.get(), shareA.get(), verboseA.get()};
    return host::callBuiltin(isosurf, nlhs, in);
}

// Asks for all three outputs, in the order vertices, faces, colours. The first two must have three
// rows even when they have no columns.
Result run(const zqArray* volume, const zqArray* colors, double iso, double noShare = 0, double verbose = 0) {
    auto out = callIsosurf(3, volume, colors, iso, noShare, verbose);
    EXPECT_EQ(zqGetM(out[0].get()), 3u);
    EXPECT_EQ(zqGetM(out[1].get()), 3u);
    const zqIndex* cd = zqGetDimensions(out[2].get());
    return {values(out[0]), values(out[1]), values(out[2]), {cd[0], cd[1]}};
}

// Only the host's user error is turned into a string; another exception type escapes and fails the
// calling test.
std::string identifierOf(std::vector<const zqArray*> in, int nlhs) {
    try {
        host::callBuiltin(isosurf, nlhs, in);
    } catch (const host::UserError& e) {
        return e.identifier();
    }
    return "(no error)";
}

// A 2x2x2 volume of zeros with 1 in its first element.
std::vector<double> singleCorner() {
    return {1, 0, 0, 0, 0, 0, 0, 0};
}

TEST(IsosurfTest, SingleCornerGivesOneTriangleFacingTheCorner) {
    // The lone triangle has three distinct vertices, so shared and unshared output are identical
    // and one expectation serves all three values.
    for (double noShare : {0.0, 1.0, 0.5}) {
        SCOPED_TRACE(noShare);
        const auto volume = makeArray({2, 2, 2}, singleCorner());
        const Result r = run(volume.get(), empty().get(), 0.5, noShare);
        // The vertices lie on the edges towards the next column, page and row, in the order of the
        // edge walk.
        EXPECT_EQ(r.vertices, (std::vector<double>{1.5, 1, 1, 1, 1, 1.5, 1, 1.5, 1}));
        EXPECT_EQ(r.faces, (std::vector<double>{1, 2, 3}));
        EXPECT_EQ(r.colorDims, (std::vector<zqIndex>{0, 0}));
        // (v2 - v1) x (v3 - v1) points from the surface towards the corner (1, 1, 1).
        const double* v = r.vertices.data();
        const double u[3] = {v[3] - v[0], v[4] - v[1], v[5] - v[2]},
                     w[3] = {v[6] - v[0], v[7] - v[1], v[8] - v[2]};
        const double normal[3] = {u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2],
                                  u[0] * w[1] - u[1] * w[0]};
        // With u = (-0.5, 0, 0.5) and w = (-0.5, 0.5, 0) the cross product is -0.25 in each
        // component. Swapping two vertices of the face would flip all three signs.
        EXPECT_EQ(normal[0], -0.25);
        EXPECT_EQ(normal[1], -0.25);
        EXPECT_EQ(normal[2], -0.25);
    }
}

TEST(IsosurfTest, VolumeWithoutCrossingGivesEmptyMatrices) {
    const auto volume = makeArray({3, 2, 2}, std::vector<double>(12, 7.0));
    const auto colors = makeArray({3, 2, 2}, std::vector<double>(12, 1.0));
    const Result r = run(volume.get(), colors.get(), 0.5);
    EXPECT_TRUE(r.vertices.empty());
    EXPECT_TRUE(r.faces.empty());
    // Colours were given, so the shape is one row by zero vertices rather than 0x0.
    EXPECT_EQ(r.colorDims, (std::vector<zqIndex>{1, 0}));
    auto out = callIsosurf(2, volume.get(), empty().get(), 0.5, 0, 0);
    EXPECT_EQ(zqGetN(out[0].get()), 0u);
    EXPECT_EQ(zqGetN(out[1].get()), 0u);
}

TEST(IsosurfTest, ColoursAreInterpolatedAlongTheCrossedEdges) {
    const auto volume = makeArray({2, 2, 2}, singleCorner());
    const auto colors = makeArray({2, 2, 2}, {10, 20, 30, 40, 50, 60, 70, 80});
    const Result r = run(volume.get(), colors.get(), 0.75);
    // t = 0.25 from the above corner towards columns, pages and rows.
    EXPECT_EQ(r.vertices, (std::vector<double>{1.25, 1, 1, 1, 1, 1.25, 1, 1.25, 1}));
    // Rows vary fastest, so the next column holds 30, the next page 50 and the next row 20.
    // Following the vertex order, the colours are 15, 20 and 12.5.
    EXPECT_EQ(r.colors,
              (std::vector<double>{(30 - 10) * 0.25 + 10, (50 - 10) * 0.25 + 10, (20 - 10) * 0.25 + 10}));
    EXPECT_EQ(r.colorDims, (std::vector<zqIndex>{1, 3}));
}

TEST(IsosurfTest, CornerAtTheIsovalueCountsAsBelowAndMergesVertices) {
    // Corner 0 above, corner 1 exactly at the isovalue: the vertex of edge 0 lies on corner 1.
    std::vector<double> v(8, 0.0);
    v[0] = 1;
    v[2] = 0.5;  // row 1, column 2 (corner 1)
    const auto volume = makeArray({2, 2, 2}, v);
    const Result onCorner = run(volume.get(), empty().get(), 0.5);
    // Edge 0 gives t = (0.5 - 1) / (0.5 - 1) = 1 and so x = 2. Corner 1 is not above, so its edges
    // to the zero corners stay uncrossed and there is still a single triangle.
    EXPECT_EQ(onCorner.vertices, (std::vector<double>{2, 1, 1, 1, 1, 1.5, 1, 1.5, 1}));
    EXPECT_EQ(onCorner.faces, (std::vector<double>{1, 2, 3}));
    // Corner 0 at the isovalue, all others above: three edges cross at corner 0 itself. Shared,
    // they merge into one vertex and the degenerate triangle is dropped; unshared, it stays.
    std::vector<double> w(8, 1.0);
    w[0] = 0.5;
    const auto merged = makeArray({2, 2, 2}, w);
    const Result shared = run(merged.get(), empty().get(), 0.5, 0);
    EXPECT_EQ(shared.vertices, (std::vector<double>{1, 1, 1}));
    EXPECT_TRUE(shared.faces.empty());
    const Result unshared = run(merged.get(), empty().get(), 0.5, 1);
    EXPECT_EQ(unshared.vertices, (std::vector<double>{1, 1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(unshared.faces, (std::vector<double>{1, 2, 3}));
    // Both corners equal: the edge is never crossed, whatever the isovalue.
    const auto flat = makeArray({2, 2, 2}, {1, 1, 1, 1, 0, 0, 0, 0});
    const Result r = run(flat.get(), empty().get(), 0.5);
    // Only the four edges along the pages cross, each halfway. They form one four-sided polygon,
    // hence two triangles at z = 1.5.
    EXPECT_EQ(r.faces.size(), 2u * 3u);
    for (std::size_t n = 2; n < r.vertices.size(); n += 3) EXPECT_EQ(r.vertices[n], 1.5);
}

// Comparisons with NaN are false, and no clamped value lies beyond an infinite isovalue. The clamp
// matters for -Inf: a raw -Inf corner would count as at or below it, and its edge to a finite
// corner would cross.
TEST(IsosurfTest, NonFiniteIsovaluesCrossNothing) {
    const auto volume = makeArray({2, 2, 2}, {kInf, -kInf, 0, 1, 2, 3, kNaN, 5});
    for (double iso : {kNaN, kInf, -kInf}) {
        const Result r = run(volume.get(), empty().get(), iso);
        EXPECT_TRUE(r.vertices.empty()) << iso;
        EXPECT_TRUE(r.faces.empty()) << iso;
    }
}

TEST(IsosurfTest, OutputCountsUpToThreeAreAccepted) {
    const auto volume = makeArray({2, 2, 2}, singleCorner());
    for (int nlhs : {0, 1, 2, 3}) {
        // An output count of 0 still returns the first output, so out[0] can be read in each
        // round.
        auto out = callIsosurf(nlhs, volume.get(), empty().get(), 0.5, 0, 0);
        EXPECT_EQ(zqGetN(out[0].get()), 3u) << nlhs;
    }
}

TEST(IsosurfTest, ErrorsNameTheirIdentifiers) {
    const auto good = makeArray({2, 2, 2}, singleCorner());
    const auto matrix2d = makeArray({2, 2}, {1, 0, 0, 0});
    const auto fourD = makeArray({2, 2, 2, 2}, std::vector<double>(16, 0.0));
    // Three-dimensional, so it passes the check on the number of dimensions and fails on the size
    // of one.
    const auto thin = makeArray({1, 5, 5}, std::vector<double>(25, 0.0));
    const auto single = makeArray({2, 2, 2}, {}, zqREAL, zqSINGLE_CLASS);
    // Each bad colour array has one defect: this one has the right class but 4 elements for 8
    // values, while the text below has 8 characters but the wrong class.
    const auto smallColors = makeArray({2, 2}, {1, 2, 3, 4});
    const auto charColors = unique_array(zqCreateString("abcdefgh"));
    const auto iso = scalar(0.5), zero = scalar(0);
    const auto emptyA = empty();
    // A single element as required, so only the class can be rejected.
    const auto int8 = makeArray({1, 1}, {}, zqREAL, zqINT8_CLASS);
    struct Case {
        // Raw pointers into the arrays declared above, which must outlive the table.
        std::vector<const zqArray*> in;
        int nlhs;
        const char* identifier;
    } cases[] = {
        {{good.get(), emptyA.get(), iso.get(), zero.get()}, 1, "VEXTAL:isosurf:WrongNumberOfInputs"},
        {{good.get(), emptyA.get(), iso.get(), zero.get(), zero.get(), zero.get()},
         1,
         "VEXTAL:isosurf:WrongNumberOfInputs"},
        {{good.get(), emptyA.get(), iso.get(), zero.get(), zero.get()},
         4,
         "VEXTAL:isosurf:WrongNumberOfOutputs"},
        {{matrix2d.get(), emptyA.get(), iso.get(), zero.get(), zero.get()},
         1,
         "VEXTAL:isosurf:WrongNumberOfDimensions"},
        {{fourD.get(), emptyA.get(), iso.get(), zero.get(), zero.get()},
         1,
         "VEXTAL:isosurf:WrongNumberOfDimensions"},
        {{thin.get(), emptyA.get(), iso.get(), zero.get(), zero.get()},
         1,
         "VEXTAL:isosurf:WrongDimensionSizes"},
        // Inputs that cannot be read as the kernel reads them.
        {{single.get(), emptyA.get(), iso.get(), zero.get(), zero.get()}, 1, "VEXTAL:isosurf:InvalidVolume"},
        {{good.get(), smallColors.get(), iso.get(), zero.get(), zero.get()},
         1,
         "VEXTAL:isosurf:InvalidColors"},
        {{good.get(), charColors.get(), iso.get(), zero.get(), zero.get()},
         1,
         "VEXTAL:isosurf:InvalidColors"},
        {{good.get(), emptyA.get(), emptyA.get(), zero.get(), zero.get()},
         1,
         "VEXTAL:isosurf:InvalidIsovalue"},
        {{good.get(), emptyA.get(), int8.get(), zero.get(), zero.get()}, 1, "VEXTAL:isosurf:InvalidIsovalue"},
        {{good.get(), emptyA.get(), iso.get(), emptyA.get(), zero.get()}, 1, "VEXTAL:isosurf:InvalidNoShare"},
        {{good.get(), emptyA.get(), iso.get(), zero.get(), emptyA.get()}, 1, "VEXTAL:isosurf:InvalidVerbose"},
    };
    for (const Case& c : cases) EXPECT_EQ(identifierOf(c.in, c.nlhs), c.identifier) << c.identifier;
}

TEST(IsosurfTest, ErrorTextsAreTheFixedEnglishOnes) {
    // The size of 1 is in the middle here, while the identifier test has it first.
    const auto thin = makeArray({2, 1, 5}, std::vector<double>(10, 0.0));
    const auto flat = makeArray({2, 5}, std::vector<double>(10, 0.0));
    const auto z = scalar(0);
    for (auto [volume, text] :
         {std::pair{thin.get(), "isosurf requires that all three dimensions be greater than 1."},
          std::pair{flat.get(), "isosurf requires 3 dimensional data."}}) {
        // The colours are a single zero and do not match the volume's ten elements, yet the
        // volume's own error is expected. The volume must therefore be checked before the colours.
        const zqArray* in[] = {volume, z.get(), z.get(), z.get(), z.get()};
        try {
            host::callBuiltin(isosurf, 1, in);
            // Without this a call that throws nothing would pass, since the text is compared only
            // in the handler.
            ADD_FAILURE() << "no error";
        } catch (const host::UserError& e) {
            EXPECT_STREQ(e.what(), text);
        }
    }
}

// Joins the pieces, so the tests do not depend on how the text is split over print calls.
std::string printedText() {
    std::string all;
    for (const std::string& s : host::printed().items()) all += s;
    return all;
}

TEST(IsosurfTest, ProgressTextFollowsVerbose) {
    // Three pages make two layers of cubes, which accounts for the two dots expected below.
    const auto volume = makeArray({2, 2, 3}, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    const std::string header = "ISOSURFACE: Computing triangles and vertices...\n  V-done\n";
    const std::string summary = "ISOSURFACE: number of vertices=3   number of triangles=1\n";
    const struct {
        // Header and summary appear for a nonzero verbose, while the dots depend on its value as
        // an integer. That is why 0.5 prints the first two without dots.
        double verbose;
        std::string expected;
    } cases[] = {
        {0, ""},
        {1, header + "..\n" + summary},
        {-3, header + "..\n" + summary},
        {0.5, header + summary},  // truncates to 0: no dots, no line end
        {kNaN, header + "..\n" + summary},
        {1e12, header + "..\n" + summary},  // out of the 32-bit range: counts as nonzero
    };
    for (const auto& c : cases) {
        // Drops the text of the previous round, which would otherwise be joined to this one.
        host::printed().clear();
        run(volume.get(), empty().get(), 0.5, 0, c.verbose);
        EXPECT_EQ(printedText(), c.expected) << c.verbose;
    }
}

TEST(IsosurfTest, NoShareOfNaNOrOutOfRangeCountsAsNonzero) {
    // Two cubes side by side share two vertices unless every triangle gets its own.
    std::vector<double> v(12, 0.0);
    v[2] = 1;  // row 1, column 2: a corner of both cubes
    const auto middle = makeArray({2, 3, 2}, v);
    // Each cube cuts off the raised corner with one triangle. The vertices on the row edge and the
    // page edge at column 2 belong to both cubes, so 3 + 3 - 2 = 4 remain.
    const std::size_t shared = run(middle.get(), empty().get(), 0.5, 0).vertices.size() / 3;
    EXPECT_EQ(shared, 4u);
    // The two huge values do not fit a 32-bit integer; they must switch sharing off just as 1
    // does.
    for (double noShare : {1.0, kNaN, 1e12, -1e12}) {
        EXPECT_EQ(run(middle.get(), empty().get(), 0.5, noShare).vertices.size() / 3, 6u) << noShare;
    }
}

TEST(IsosurfTest, ComplexInputsUseTheirRealParts) {
    const std::vector<double> v = {1, 0, 0.25, 0, 0, 0.75, 0, 0};
    const auto real = makeArray({2, 2, 2}, v);
    const auto complexVolume = makeArray({2, 2, 2}, v, zqCOMPLEX);
    const auto colors = makeArray({2, 2, 2}, {1, 2, 3, 4, 5, 6, 7, 8}, zqCOMPLEX);
    const auto realColors = makeArray({2, 2, 2}, {1, 2, 3, 4, 5, 6, 7, 8});
    // The isovalue is complex too, so the volume, the colours and the isovalue all carry the large
    // imaginary part. Reading one as a real value would spoil the comparison.
    const auto isoC = makeArray({1, 1}, {0.5}, zqCOMPLEX);
    const auto z = scalar(0);
    const zqArray* in[] = {complexVolume.get(), colors.get(), isoC.get(), z.get(), z.get()};
    auto out = host::callBuiltin(isosurf, 3, in);
    const Result expected = run(real.get(), realColors.get(), 0.5);
    EXPECT_EQ(values(out[0]), expected.vertices);
    EXPECT_EQ(values(out[1]), expected.faces);
    EXPECT_EQ(values(out[2]), expected.colors);
}

TEST(IsosurfTest, InfiniteValuesAreClampedAndGiveFiniteVertices) {
    std::vector<double> v(8, -kInf);
    v[0] = kInf;
    const auto volume = makeArray({2, 2, 2}, v);
    const Result r = run(volume.get(), empty().get(), 0.0);
    // Fatal on failure, because the first vertex is read below.
    ASSERT_EQ(r.vertices.size(), 9u);
    // Without clamping, t would be (0 - Inf) / (-Inf - Inf), which is NaN.
    for (double c : r.vertices) EXPECT_TRUE(std::isfinite(c));
    // Halfway between -C and C.
    EXPECT_EQ(r.vertices[0], 1.5);
}

// --- the kernel against the reference ---

struct Volume {
    // Rows, columns and pages, with rows varying fastest in both lists. The colours may stay empty
    // when a test needs none.
    std::size_t d0, d1, d2;
    std::vector<double> values, colors;
};

// The generator is seeded by the caller, so repeated runs with the same library give the same
// volume and a failure can be reproduced from its seed.
Volume randomVolume(unsigned seed, std::size_t d0, std::size_t d1, std::size_t d2, bool oddValues) {
    std::mt19937 gen(seed);
    std::uniform_int_distribution<int> level(0, 4);
    std::uniform_real_distribution<double> color(-1, 1);
    Volume v{d0, d1, d2, {}, {}};
    for (std::size_t n = 0; n < d0 * d1 * d2; ++n) {
        // Few distinct levels: many corners equal the isovalue and many edges are flat.
        double x = level(gen) * 0.25;
        // The extra draw per element shifts the random sequence, so one seed gives unrelated
        // volumes with and without odd values.
        if (oddValues) {
            const int pick = level(gen);
            if (pick == 0 && n % 7 == 0) x = kNaN;
            // Multiples of 5 only, with the sign by parity: element 5 may become Inf and element
            // 10 -Inf.
            if (pick == 1 && n % 5 == 0) x = n % 2 ? kInf : -kInf;
            if (pick == 2) x = std::nextafter(x, n % 2 ? 2.0 : -2.0);  // vertices that round onto a grid node
        }
        v.values.push_back(x);
        v.colors.push_back(color(gen));
    }
    return v;
}

// Runs kernel and reference on the same data and demands the same numbers in the same order. A
// kernel that finds the same surface but numbers its vertices differently fails here.
void expectSameAsReference(const Volume& v, double iso, bool noShare, bool withColors) {
    chart::isosurface::VolumeView view;
    view.values = v.values.data();
    view.colors = withColors ? v.colors.data() : nullptr;
    view.rows = v.d0;
    view.columns = v.d1;
    view.pages = v.d2;
    chart::isosurface::IsosurfaceMesh mesh;
    chart::isosurface::ExtractOptions options;
    options.isovalue = iso;
    options.noShare = noShare;
    chart::isosurface::extractIsosurface(view, options, mesh);
    const auto ref = isosurface_reference::extract(v.values, withColors ? &v.colors : nullptr, v.d0, v.d1,
                                                   v.d2, iso, noShare);
    // The counts must agree first: the comparison below takes its length from the reference and
    // reads the kernel's buffers through bare pointers.
    ASSERT_EQ(mesh.vertexCount, ref.vertexCount());
    ASSERT_EQ(mesh.faceCount, ref.faceCount());
    const auto same = [](const double* a, const std::vector<double>& b) {
        // Exact comparison without tolerance, so the kernel has to round as the reference does.
        // NaN needs its own test because it is unequal to itself.
        for (std::size_t n = 0; n < b.size(); ++n)
            if (!(a[n] == b[n] || (std::isnan(a[n]) && std::isnan(b[n])))) return false;
        return true;
    };
    EXPECT_TRUE(same(mesh.vertices.data(), ref.vertices));
    EXPECT_TRUE(same(mesh.faces.data(), ref.faces));
    if (withColors) {
        EXPECT_TRUE(same(mesh.colors.data(), ref.colors));
    }
}

TEST(IsosurfKernelTest, MatchesReferenceOnVolumesWithTiesNaNAndInfinities) {
    const struct {
        unsigned seed;
        std::size_t d0, d1, d2;
        bool odd;
        // The levels are multiples of 0.25 from 0 to 1, so these isovalues meet ties, except
        // 0.125, which lies between two levels. At 1.0 only nudged or infinite values can be
        // above.
        double iso;
    } cases[] = {
        {1, 5, 4, 6, false, 0.5},  {2, 7, 3, 5, false, 0.25}, {3, 6, 6, 6, true, 0.5},
        {4, 9, 5, 4, true, 0.125}, {5, 2, 9, 7, true, 0.0},   {6, 8, 8, 3, true, 1.0},
        // Columns longer than the vector steps of the classification, with their remainders.
        {7, 37, 3, 4, true, 0.5},
    };
    for (const auto& c : cases) {
        // Built once per case, so all four combinations of sharing and colours see the same data.
        const Volume v = randomVolume(c.seed, c.d0, c.d1, c.d2, c.odd);
        for (bool noShare : {false, true})
            for (bool colors : {false, true}) {
                SCOPED_TRACE(testing::Message()
                             << "seed " << c.seed << " noShare " << noShare << " colors " << colors);
                expectSameAsReference(v, c.iso, noShare, colors);
            }
    }
}

// f = squared distance from the centre: the sphere's inside is below the isovalue.
Volume sphere(std::size_t n, double radius) {
    Volume v{n, n, n, {}, {}};
    // The centre is moved off the grid's middle, and further along the pages than along rows and
    // columns, so the sphere is not symmetric to the grid.
    const double c = (static_cast<double>(n) - 1) / 2 + 0.1;
    // Pages outermost and rows innermost, matching the column-major layout the kernel reads.
    for (std::size_t p = 0; p < n; ++p)
        for (std::size_t col = 0; col < n; ++col)
            for (std::size_t r = 0; r < n; ++r) {
                const double x = col - c, y = r - c, z = p - c * 1.05;
                // Subtracting the squared radius puts the surface at the isovalue 0.
                v.values.push_back(x * x + y * y + z * z - radius * radius);
            }
    return v;
}

TEST(IsosurfKernelTest, SphereIsClosedAndFacesOutwards) {
    // The centre is 11.6 in rows and columns and 12.18 in pages, so a radius of 8.3 stays within 0
    // to 23 on each axis. A sphere cut by the border would leave open edges.
    const Volume v = sphere(24, 8.3);
    expectSameAsReference(v, 0.0, false, false);
    chart::isosurface::VolumeView view{v.values.data(), nullptr, v.d0, v.d1, v.d2};
    chart::isosurface::IsosurfaceMesh mesh;
    // The edge check below needs the default options to share vertices: with three own vertices
    // per face, no edge would have its reverse.
    chart::isosurface::extractIsosurface(view, {}, mesh);
    ASSERT_GT(mesh.faceCount, 500u);
    // Every directed edge once, and its reverse once: closed and consistently oriented.
    std::map<std::pair<std::uint64_t, std::uint64_t>, int> directed;
    // Sums a . (b x c) over the faces, which is six times the signed volume. For a closed surface
    // the sum does not depend on where the origin lies.
    double volume6 = 0;
    const double* f = mesh.faces.data();
    const double* p = mesh.vertices.data();
    for (std::uint64_t t = 0; t < mesh.faceCount; ++t) {
        const std::uint64_t id[3] = {static_cast<std::uint64_t>(f[3 * t]),
                                     static_cast<std::uint64_t>(f[3 * t + 1]),
                                     static_cast<std::uint64_t>(f[3 * t + 2])};
        for (int e = 0; e < 3; ++e) ++directed[{id[e], id[(e + 1) % 3]}];
        // Face entries are one-based, hence the subtraction.
        const double* a = p + 3 * (id[0] - 1);
        const double* b = p + 3 * (id[1] - 1);
        const double* c = p + 3 * (id[2] - 1);
        volume6 += a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0]) +
                   a[2] * (b[0] * c[1] - b[1] * c[0]);
    }
    for (const auto& [edge, count] : directed) {
        EXPECT_EQ(count, 1);
        EXPECT_EQ(directed.count({edge.second, edge.first}), 1u);
    }
    // Faces point towards the values above the isovalue, outwards: positive enclosed volume.
    const double expected = 4.0 / 3.0 * std::numbers::pi * 8.3 * 8.3 * 8.3;
    // The expected volume is about 2395. The flat triangles only approximate the sphere, so 3
    // percent, about 72, is allowed; inward faces would give a negative volume and fail clearly.
    EXPECT_NEAR(volume6 / 6, expected, expected * 0.03);
}

TEST(IsosurfKernelTest, SharedAndUnsharedDescribeTheSameTriangles) {
    // With levels in steps of 0.25 and an isovalue of 0.5, corners can lie exactly on the surface,
    // which yields triangles with coinciding corners.
    const Volume v = randomVolume(11, 7, 6, 5, false);
    for (const Volume& vol : {v, sphere(12, 4.1)}) {
        chart::isosurface::VolumeView view{vol.values.data(), nullptr, vol.d0, vol.d1, vol.d2};
        chart::isosurface::IsosurfaceMesh shared, unshared;
        chart::isosurface::extractIsosurface(view, {0.5, false, false}, shared);
        chart::isosurface::extractIsosurface(view, {0.5, true, false}, unshared);
        using Point = std::tuple<double, double, double>;
        // Looks up a corner's coordinates through the face list, which makes meshes with different
        // vertex numbering comparable.
        auto corner = [](const chart::isosurface::IsosurfaceMesh& m, std::uint64_t face, int c) {
            const double* pt =
                m.vertices.data() + 3 * (static_cast<std::uint64_t>(m.faces.data()[3 * face + c]) - 1);
            return Point{pt[0], pt[1], pt[2]};
        };
        std::vector<std::array<Point, 3>> fromShared, fromUnshared;
        for (std::uint64_t t = 0; t < shared.faceCount; ++t)
            fromShared.push_back({corner(shared, t, 0), corner(shared, t, 1), corner(shared, t, 2)});
        for (std::uint64_t t = 0; t < unshared.faceCount; ++t) {
            const std::array<Point, 3> tri{corner(unshared, t, 0), corner(unshared, t, 1),
                                           corner(unshared, t, 2)};
            // The shared mesh leaves out triangles whose corners merged, while the unshared one
            // keeps them, so they are removed here before comparing.
            if (tri[0] != tri[1] && tri[1] != tri[2] && tri[0] != tri[2]) fromUnshared.push_back(tri);
        }
        // Compares the sequences, so the triangles must also come in the same order and start at
        // the same corner.
        EXPECT_EQ(fromShared, fromUnshared);
        // Counts all unshared faces, including those filtered out above.
        EXPECT_EQ(unshared.vertexCount, 3 * unshared.faceCount);
    }
}

// The interrupt is polled every kPollCubes cubes within a page as well as after it, so that a
// huge page can be interrupted before its end.
TEST(IsosurfKernelTest, InterruptIsPolledWithinLongPages) {
    // One page of 1000 x 1000 cubes, a plane across every column: polled many times before
    // the page ends.
    const std::size_t n = 1001;
    std::vector<double> values(n * n * 2);
    // Each value is its own zero-based row, 0 to 1000. The isovalue 500.5 therefore crosses one
    // cube in each of the 1000 columns, and faces arise all along the page.
    for (std::size_t k = 0; k < values.size(); ++k) values[k] = static_cast<double>(k % n);  // the row
    chart::isosurface::VolumeView view{values.data(), nullptr, n, n, 2};
    chart::isosurface::IsosurfaceMesh mesh;
    // The interrupt state is global, so leftovers from another test must not reach this run.
    utInterruptState::ClearInterrupt();
    chart::isosurface::extractIsosurface(view, {500.5, false, false}, mesh);
    const unsigned long polls = utInterruptState::PollCount();
    // The integer division counts full blocks of kPollCubes cubes, and at least three polls are
    // expected for each block.
    EXPECT_GE(polls, 3 * ((n - 1) * (n - 1) / chart::isosurface::kPollCubes));

    // Interrupted at the last poll before the page's end: some of the page's faces are made,
    // not all of them.
    utInterruptState::RequestInterrupt(polls - 1);
    chart::isosurface::IsosurfaceMesh stopped;
    try {
        chart::isosurface::extractIsosurface(view, {500.5, false, false}, stopped);
        ADD_FAILURE() << "not interrupted";
    } catch (const foundation::core::except::IMsgIDException& e) {
        EXPECT_EQ(e.identifier(), "VEXTAL:interrupted");
    }
    // Reset before the checks so that the request cannot reach later tests.
    utInterruptState::ClearInterrupt();
    // The mesh is filled through a reference, so what was built before the throw can still be
    // counted.
    EXPECT_GT(stopped.faceCount, 0u);
    EXPECT_LT(stopped.faceCount, mesh.faceCount);
}

TEST(IsosurfTest, InterruptRaisesTheHostsErrorAndStoresNothing) {
    // All values lie above the isovalue, so there is no surface and the interrupt has to be
    // noticed without any face being made.
    const auto volume = makeArray({2, 2, 4}, std::vector<double>(16, 1.0));
    // Zero asks for the interrupt at the very first poll.
    utInterruptState::RequestInterrupt(0);
    EXPECT_EQ(
        identifierOf({volume.get(), empty().get(), scalar(0.5).get(), scalar(0).get(), scalar(0).get()}, 3),
        "VEXTAL:interrupted");
    utInterruptState::ClearInterrupt();
}

}  // namespace
