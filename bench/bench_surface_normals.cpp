// Speed of the surface normals on an n-by-n grid of a smooth surface (vector X and Y, matrix Z),
// beside the floor of reading Z once, so that the normals read as a ratio to one pass.
#include <benchmark/benchmark.h>

#include <cmath>

#include "host/gqscene/SurfaceNormals.h"
#include "host/zq/matrix.h"

namespace {

struct Grid {
    matrix::unique_array x, y, z;
};

Grid grid(std::size_t n) {
    Grid g{matrix::unique_array(zqCreateDoubleMatrix(1, n, zqREAL)), matrix::unique_array(zqCreateDoubleMatrix(n, 1, zqREAL)),
           matrix::unique_array(zqCreateDoubleMatrix(n, n, zqREAL))};
    for (std::size_t k = 0; k < n; ++k) zqGetPr(g.x.get())[k] = zqGetPr(g.y.get())[k] = static_cast<double>(k) / n;
    double* z = zqGetPr(g.z.get());
    for (std::size_t j = 0; j < n; ++j)
        for (std::size_t i = 0; i < n; ++i) z[i + j * n] = std::sin(0.01 * i) * std::cos(0.013 * j);
    return g;
}

void countPoints(benchmark::State& state, std::size_t n) {
    state.counters["Mpoints/s"] =
        benchmark::Counter(static_cast<double>(n * n) * 1e-6, benchmark::Counter::kIsIterationInvariantRate);
}

// The floor: one pass summing Z.
void BM_ReadZOnce(benchmark::State& state) {
    const std::size_t n = static_cast<std::size_t>(state.range(0));
    const Grid g = grid(n);
    const double* z = zqGetPr(g.z.get());
    for (auto _ : state) {
        double sum = 0;
        for (std::size_t k = 0; k < n * n; ++k) sum += z[k];
        benchmark::DoNotOptimize(sum);
    }
    countPoints(state, n);
}
BENCHMARK(BM_ReadZOnce)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FaceNormals(benchmark::State& state) {
    const std::size_t n = static_cast<std::size_t>(state.range(0));
    const Grid g = grid(n);
    for (auto _ : state) {
        matrix::unique_array faces(gq::surface_utils::createSurfaceFaceNormals(g.x.get(), g.y.get(), g.z.get()));
        benchmark::DoNotOptimize(faces);
    }
    countPoints(state, n);
}
BENCHMARK(BM_FaceNormals)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_VertexNormals(benchmark::State& state) {
    const std::size_t n = static_cast<std::size_t>(state.range(0));
    const Grid g = grid(n);
    const matrix::unique_array faces(gq::surface_utils::createSurfaceFaceNormals(g.x.get(), g.y.get(), g.z.get()));
    for (auto _ : state) {
        matrix::unique_array vertices(gq::surface_utils::createSurfaceVertexNormals(faces.get(), g.z.get()));
        benchmark::DoNotOptimize(vertices);
    }
    countPoints(state, n);
}
BENCHMARK(BM_VertexNormals)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
