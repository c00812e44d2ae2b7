// `qvchart-demo contour`: calls the contour built-ins as the host language would, on a sample
// field, prints what they computed and draws it as an SVG picture.
#include "tools/qvchart-demo/ContourCommand.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "chart/builtins/BuiltinGateway.h"
#include "host/zq/Gateway.h"

// These two declarations serve only as types: runContourCommand takes their signatures with
// decltype and casts the looked-up addresses to them. A signature that differs from the library's
// would make the calls through those pointers undefined.
QVCHART_BUILTIN void generatecontourlevelImpl(int nlhs, zqArray* plhs[], int nrhs,
                                              const zqArray* const prhs[]);
QVCHART_BUILTIN void fillcontourintervalImpl(int nlhs, zqArray* plhs[], int nrhs,
                                             const zqArray* const prhs[]);

namespace demo {
namespace {

// Both directions have the same step: 6 / 80 and 4.5 / 60 are each 0.075, so the grid cells are
// square.
constexpr std::size_t kRows = 61, kColumns = 81;
// Each level shares its index with a colour in colourOf. A level added here needs a colour at the
// same place there, or the lookup would run past the colour table.
constexpr double kLevels[] = {-4, -2, -1, 0, 1, 2, 4, 6};
constexpr double kBandLower = 1, kBandUpper = 3;

// The sample field on [-3, 3] by [-2.25, 2.25]: two peaks and a pit, with a hole of NaN values
// that the contours must go around.
struct SampleField {
    matrix::unique_array x, y, z;
};

SampleField makeField() {
    // The three matrices must have the same shape, because one index k addresses the same grid
    // point in all of them.
    SampleField f{matrix::unique_array(zqCreateDoubleMatrix(kRows, kColumns, zqREAL)),
                  matrix::unique_array(zqCreateDoubleMatrix(kRows, kColumns, zqREAL)),
                  matrix::unique_array(zqCreateDoubleMatrix(kRows, kColumns, zqREAL))};
    double *x = zqGetPr(f.x.get()), *y = zqGetPr(f.y.get()), *z = zqGetPr(f.z.get());
    for (std::size_t j = 0; j < kColumns; ++j)
        for (std::size_t i = 0; i < kRows; ++i) {
            // With 61 rows, column 2 and row 5 give k = 2 * 61 + 5 = 127. Having the column loop
            // outside makes k rise by one at each step.
            const std::size_t k = j * kRows + i;  // column-major, as the host stores matrices
            // Dividing by the count less one puts the ends exactly on the border: column 0 gives
            // -3, column 40 gives 0 and column 80 gives 3. The rows run from -2.25 to 2.25 in the
            // same way.
            const double u = -3 + 6.0 * static_cast<double>(j) / (kColumns - 1);
            const double v = -2.25 + 4.5 * static_cast<double>(i) / (kRows - 1);
            x[k] = u;
            y[k] = v;
            z[k] = 3 * (1 - u) * (1 - u) * std::exp(-u * u - (v + 1) * (v + 1)) -
                   10 * (u / 5 - u * u * u - std::pow(v, 5)) * std::exp(-u * u - v * v) -
                   std::exp(-(u + 1) * (u + 1) - v * v) / 3;
            // Cuts a disc of radius 0.3 around (1.15, 0.95) out of z alone, replacing the value
            // just computed. The x and y matrices stay complete.
            if (std::hypot(u - 1.15, v - 0.95) < 0.3) z[k] = std::nan("");
        }
    return f;
}

// Strips as x and y pairs, since the picture is flat and z is dropped. The vertex count is the
// number of columns in the vertex matrix, taken separately from the strips.
struct Strips {
    std::vector<std::vector<std::pair<double, double>>> strips;
    std::size_t vertices = 0;
};

Strips readStrips(const zqArray* result, const char* verticesField, const char* startsField) {
    Strips out;
    // A result that is not a struct, or lacks the vertex field, gives no strips and a count of
    // zero, so the callers draw nothing and go on.
    if (zqGetClassID(result) != zqSTRUCT_CLASS || zqGetFieldNumber(result, verticesField) < 0) return out;
    const zqArray* v = zqGetField(result, 0, verticesField);
    const zqArray* s = zqGetField(result, 0, startsField);
    const double* xyz = zqGetPr(v);
    // The starts are 1-based column numbers with one extra entry that marks the end. Starts of 1,
    // 4, 6 mean two strips: columns 1 to 3 and columns 4 to 5.
    const auto* starts = static_cast<const std::uint32_t*>(zqGetData(s));
    out.vertices = zqGetN(v);
    // Written as k + 1 < n because n is unsigned: n - 1 would wrap to a huge number for an empty
    // array. An array with a single entry yields no strip.
    for (std::size_t k = 0; k + 1 < zqGetN(s); ++k) {
        out.strips.emplace_back();
        // Each column holds three doubles, and col counts from 1. Column 4 therefore has its x at
        // index 9 and its y at index 10, while index 11 is skipped.
        for (std::uint32_t col = starts[k]; col < starts[k + 1]; ++col)
            out.strips.back().emplace_back(xyz[3 * (col - 1)], xyz[3 * (col - 1) + 1]);
    }
    return out;
}

// Picture coordinates: 100 pixels per unit, y upwards.
std::string at(double x, double y) {
    char text[64];
    // The 20 is the margin around the plot. The field's top left corner (-3, 2.25) lands on 20,20
    // and its bottom right (3, -2.25) on 620,470, which are the corners of the rectangle drawn in
    // runContourCommand. Changing the scale or the field's range means changing that rectangle and
    // the picture size too.
    std::snprintf(text, sizeof text, "%.2f,%.2f", 20 + (x + 3) * 100, 20 + (2.25 - y) * 100);
    return text;
}

const char* colourOf(double level) {
    static const char* const kColours[] = {"#3b4cc0", "#6282ea", "#8db0fe", "#b8d0f9",
                                           "#f2cbb7", "#f49a7b", "#de604d", "#b40426"};
    for (std::size_t i = 0; i < std::size(kLevels); ++i)
        if (kLevels[i] == level) return kColours[i];
    return "black";
}

}  // namespace

int runContourCommand(const EntryLookup& lookup, const char* svgPath) {
    const auto lines =
        reinterpret_cast<decltype(&generatecontourlevelImpl)>(lookup("generatecontourlevelImpl"));
    const auto band = reinterpret_cast<decltype(&fillcontourintervalImpl)>(lookup("fillcontourintervalImpl"));
    // Tested before the output file is opened, so a library without these entries leaves an
    // existing picture untouched.
    if (!lines || !band) {
        std::fprintf(stderr, "qvchart-demo: the library lacks the contour built-ins\n");
        return 1;
    }
    const SampleField field = makeField();
    std::FILE* svg = std::fopen(svgPath, "w");
    if (!svg) {
        std::fprintf(stderr, "qvchart-demo: cannot write %s\n", svgPath);
        return 1;
    }
    std::fprintf(svg, "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"640\" height=\"490\">\n");
    std::fprintf(svg,
                 "<rect x=\"20\" y=\"20\" width=\"600\" height=\"450\" fill=\"white\" stroke=\"#888\"/>\n");
    std::printf("contour: sample field %zu-by-%zu\n", kRows, kColumns);

    // The band first, so that the lines are drawn over it: every triangle of every strip.
    matrix::unique_array lower(zqCreateDoubleScalar(kBandLower)), upper(zqCreateDoubleScalar(kBandUpper));
    // The array only borrows its pointers. The holders behind them live to the end of the
    // function, and the same x, y and z are used again for each level below.
    const zqArray* bandInputs[5] = {field.x.get(), field.y.get(), field.z.get(), lower.get(), upper.get()};
    const auto bandOut = host::callBuiltin(band, 1, bandInputs);
    // One call returns both the filled area and its boundary lines. They are read from the same
    // struct through different pairs of fields.
    const Strips triangles = readStrips(bandOut[0].get(), "TriangleVertices", "TriangleStripData");
    const Strips bandLines = readStrips(bandOut[0].get(), "LineVertices", "LineStripData");
    std::fprintf(svg, "<g fill=\"#ffe08a\" stroke=\"#ffe08a\" stroke-width=\"0.3\">\n");
    // Each run of three neighbouring vertices is one triangle, so a strip of 5 vertices gives 3.
    // Testing i + 2 < size also skips strips of fewer than three vertices without unsigned
    // wrap-around.
    for (const auto& strip : triangles.strips)
        for (std::size_t i = 0; i + 2 < strip.size(); ++i)
            std::fprintf(svg, "<polygon points=\"%s %s %s\"/>\n", at(strip[i].first, strip[i].second).c_str(),
                         at(strip[i + 1].first, strip[i + 1].second).c_str(),
                         at(strip[i + 2].first, strip[i + 2].second).c_str());
    std::fprintf(svg,
                 "</g>\n<g fill=\"none\" stroke=\"#9a6a00\" stroke-width=\"1\" stroke-dasharray=\"4 3\">\n");
    for (const auto& strip : bandLines.strips) {
        std::fprintf(svg, "<polyline points=\"");
        for (const auto& [x, y] : strip) std::fprintf(svg, "%s ", at(x, y).c_str());
        std::fprintf(svg, "\"/>\n");
    }
    std::fprintf(svg, "</g>\n");
    std::printf("band [%g, %g): %zu triangle strips, %zu vertices; upper lines: %zu strips, %zu vertices\n",
                kBandLower, kBandUpper, triangles.strips.size(), triangles.vertices, bandLines.strips.size(),
                bandLines.vertices);

    // One call per level, so that each level gets its own counts and its own SVG group in its own
    // colour. The scalar and the result are released at the end of each turn.
    for (double level : kLevels) {
        matrix::unique_array l(zqCreateDoubleScalar(level));
        const zqArray* inputs[4] = {field.x.get(), field.y.get(), field.z.get(), l.get()};
        const auto out = host::callBuiltin(lines, 1, inputs);
        const Strips s = readStrips(out[0].get(), "LineVertices", "LineStripData");
        std::printf("level %g: %zu line strips, %zu vertices\n", level, s.strips.size(), s.vertices);
        std::fprintf(svg, "<g fill=\"none\" stroke=\"%s\" stroke-width=\"1.5\">\n", colourOf(level));
        for (const auto& strip : s.strips) {
            std::fprintf(svg, "<polyline points=\"");
            for (const auto& [x, y] : strip) std::fprintf(svg, "%s ", at(x, y).c_str());
            std::fprintf(svg, "\"/>\n");
        }
        std::fprintf(svg, "</g>\n");
    }
    // Closes the root element, which must come after the last group for the picture to be
    // well-formed.
    std::fprintf(svg, "</svg>\n");
    std::fclose(svg);
    std::printf("wrote %s\n", svgPath);
    return 0;
}

}  // namespace demo
