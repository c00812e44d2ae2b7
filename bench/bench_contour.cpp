// Speed of the contour built-ins, called through the gateway as the host calls them, on an n-by-n
// grid: t_j = 8 pi j / (n - 1), z[i, j] = sin(t_j) cos(t_i) + 0.02 (u(i n + j, 1) - 0.5) (four
// periods, splitmix64 noise with seed 1, RandomInputs.h), X and Y full meshgrids of t_j and t_i.
// The floors (Floors.h): one read of Z, and for the band one read of Z plus one write of its
// output into blocks asking for huge pages, as each call's output is.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "bench/BenchmarkMain.h"
#include "bench/Floors.h"
#include "bench/RandomInputs.h"
#include "chart/builtins/ContourEntryPoints.h"
#include "host/zq/Gateway.h"

namespace {

using bench::u01;

struct Grid {
    matrix::unique_array x, y, z;
};

// z[i, j] has i the row (y) and j the column (x); host arrays are column-major, so it lies at
// j n + i, while its noise is element i n + j of the stream.
const Grid& grid(std::size_t n) {
    static std::map<std::size_t, std::unique_ptr<Grid>> grids;
    auto& g = grids[n];
    if (g) return *g;
    g = std::make_unique<Grid>();
    std::vector<double> t(n);
    for (std::size_t j = 0; j < n; ++j)
        t[j] = 2.0 * M_PI * 4 * static_cast<double>(j) / static_cast<double>(n - 1);
    g->x.reset(zqCreateDoubleMatrix(n, n, zqREAL));
    g->y.reset(zqCreateDoubleMatrix(n, n, zqREAL));
    g->z.reset(zqCreateDoubleMatrix(n, n, zqREAL));
    double *x = zqGetPr(g->x.get()), *y = zqGetPr(g->y.get()), *z = zqGetPr(g->z.get());
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j) {
            const std::size_t k = j * n + i;
            x[k] = t[j];
            y[k] = t[i];
            double v = std::sin(t[j]) * std::cos(t[i]);
            v += 0.02 * (u01(i * n + j, 1) - 0.5);
            z[k] = v;
        }
    return *g;
}

const double kLevels[10] = {-0.9, -0.7, -0.5, -0.3, -0.1, 0.1, 0.3, 0.5, 0.7, 0.9};

// The floor of every contour call: one read of Z, from where a call that writes little beside it
// finds it (a contour line's points are few beside Z).
void BM_ReadZ(benchmark::State& state) {
    const Grid& g = grid(static_cast<std::size_t>(state.range(0)));
    const bench::ReadFloor read({g.z.get()}, 0);
    bench::timeFloor(state, read);
}

std::size_t vertexCount(const zqArray* out, const char* field) {
    if (zqGetClassID(out) != zqSTRUCT_CLASS) return 0;
    const zqArray* v = zqGetField(out, 0, field);
    return v ? zqGetN(v) : 0;
}

// Contour lines at one level, as one call.
void BM_ContourLinesOneLevel(benchmark::State& state) {
    const Grid& g = grid(static_cast<std::size_t>(state.range(0)));
    matrix::unique_array level(zqCreateDoubleScalar(0.1));
    const zqArray* in[4] = {g.x.get(), g.y.get(), g.z.get(), level.get()};
    std::size_t points = 0;
    for (auto _ : state) {
        auto out = host::callBuiltin(generatecontourlevelImpl, 1, in);
        points = vertexCount(out[0].get(), "LineVertices");
        benchmark::DoNotOptimize(out);
    }
    state.counters["points"] = static_cast<double>(points);
}

// Ten levels from -0.9 to 0.9, one call each.
void BM_ContourLinesTenLevels(benchmark::State& state) {
    const Grid& g = grid(static_cast<std::size_t>(state.range(0)));
    std::vector<matrix::unique_array> levels;
    for (double l : kLevels) levels.emplace_back(zqCreateDoubleScalar(l));
    std::size_t points = 0;
    for (auto _ : state) {
        points = 0;
        for (const auto& level : levels) {
            const zqArray* in[4] = {g.x.get(), g.y.get(), g.z.get(), level.get()};
            auto out = host::callBuiltin(generatecontourlevelImpl, 1, in);
            points += vertexCount(out[0].get(), "LineVertices");
            benchmark::DoNotOptimize(out);
        }
    }
    state.counters["points"] = static_cast<double>(points);
}

// The band [0.1, 0.5) with its upper lines.
void BM_FilledBand(benchmark::State& state) {
    const Grid& g = grid(static_cast<std::size_t>(state.range(0)));
    matrix::unique_array lower(zqCreateDoubleScalar(0.1)), upper(zqCreateDoubleScalar(0.5));
    const zqArray* in[5] = {g.x.get(), g.y.get(), g.z.get(), lower.get(), upper.get()};
    std::size_t triangles = 0, lines = 0;
    for (auto _ : state) {
        auto out = host::callBuiltin(fillcontourintervalImpl, 1, in);
        triangles = vertexCount(out[0].get(), "TriangleVertices");
        lines = vertexCount(out[0].get(), "LineVertices");
        benchmark::DoNotOptimize(out);
    }
    state.counters["triangle_points"] = static_cast<double>(triangles);
    state.counters["line_points"] = static_cast<double>(lines);
}

// The band's floor: one read of Z, from where the band, which writes its output between two
// reads of Z, finds it; then its output (the band's vertices and strip starts, in blocks of the
// sizes BM_FilledBand returns) written once into blocks asking for huge pages, freed again as the
// host frees the output.
void BM_ReadZWriteBandOutput(benchmark::State& state) {
    const Grid& g = grid(static_cast<std::size_t>(state.range(0)));
    matrix::unique_array lower(zqCreateDoubleScalar(0.1)), upper(zqCreateDoubleScalar(0.5));
    const zqArray* in[5] = {g.x.get(), g.y.get(), g.z.get(), lower.get(), upper.get()};
    const auto band = host::callBuiltin(fillcontourintervalImpl, 1, in);
    std::vector<std::size_t> blocks;
    for (const char* field : {"TriangleVertices", "TriangleStripData", "LineVertices", "LineStripData"})
        if (const zqArray* a = zqGetField(band[0].get(), 0, field)) blocks.push_back(bench::dataBytes({a}));
    const bench::WriteFloor write(blocks, bench::Pages::huge);
    const bench::ReadFloor read({g.z.get()}, write.bytes());
    bench::timeFloor(state, read, write);
}

BENCHMARK(BM_ReadZ)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadZWriteBandOutput)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ContourLinesOneLevel)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ContourLinesTenLevels)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilledBand)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::runBenchmarks(argc, argv,
                                {{"BM_ContourLinesOneLevel", "BM_ReadZ"},
                                 {"BM_ContourLinesTenLevels", "BM_ReadZ", 10},
                                 {"BM_FilledBand", "BM_ReadZ"},
                                 {"BM_FilledBand", "BM_ReadZWriteBandOutput"}});
}
