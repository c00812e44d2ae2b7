// Speed of the shared surface renderer's update of a 1000-by-1000 surface (faces in interpolated
// colour, edges both ways, gouraud lighting with normals recomputed at each read, as a surface's
// automatic normals are), beside the floor of building the Face's vertex data once: a plain loop
// over X, Y and Z into a fresh 3-by-(m*n) array.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/FreshOutputMemory.h"
#include "host/foundation/vrk/Detail.h"
#include "tests/support/TestSurfaceProxy.h"

namespace {

using namespace graphics::datatype;

constexpr std::size_t kSide = 1000;

void fillGrid(testing_support::TestSurface& s, std::size_t n) {
    s.x.reset(zqCreateDoubleMatrix(1, n, zqREAL));
    s.y.reset(zqCreateDoubleMatrix(n, 1, zqREAL));
    s.z.reset(zqCreateDoubleMatrix(n, n, zqREAL));
    for (std::size_t k = 0; k < n; ++k) zqGetPr(s.x.get())[k] = zqGetPr(s.y.get())[k] = static_cast<double>(k) / n;
    double* z = zqGetPr(s.z.get());
    for (std::size_t j = 0; j < n; ++j)
        for (std::size_t i = 0; i < n; ++i) z[i + j * n] = std::sin(0.01 * i) * std::cos(0.013 * j);
}

void countPoints(benchmark::State& state, std::size_t n) {
    state.counters["Mpoints/s"] =
        benchmark::Counter(static_cast<double>(n * n) * 1e-6, benchmark::Counter::kIsIterationInvariantRate);
}

// The floor: the Face's vertices built once, X per column, Y per row, Z per vertex.
void BM_FaceVertexDataOnce(benchmark::State& state) {
    testing_support::TestSurface s;
    fillGrid(s, kSide);
    const double *x = zqGetPr(s.x.get()), *y = zqGetPr(s.y.get()), *z = zqGetPr(s.z.get());
    for (auto _ : state) {
        matrix::unique_array v(zqCreateDoubleMatrix(3, kSide * kSide, zqREAL));
        double* out = zqGetPr(v.get());
        for (std::size_t j = 0, k = 0; j < kSide; ++j)
            for (std::size_t i = 0; i < kSide; ++i, ++k) out[3 * k] = x[j], out[3 * k + 1] = y[i], out[3 * k + 2] = z[k];
        benchmark::DoNotOptimize(out);
    }
    countPoints(state, kSide);
}
BENCHMARK(BM_FaceVertexDataOnce)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SurfaceUpdate(benchmark::State& state) {
    testing_support::TestSurface s;
    fillGrid(s, kSide);
    s.faceColor = MeshColor(MeshColor::Style::interp);
    s.faceLighting = Lighting::gouraud;
    s.edgeLighting = Lighting::gouraud;
    s.meshStyle = MeshStyle::both;
    for (auto _ : state) {
        s.calls.clear();
        s.update();
    }
    countPoints(state, kSide);
}
BENCHMARK(BM_SurfaceUpdate)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    host::Context context;
    context.makeCurrent();
    return bench::runWithFreshOutputMemory(argc, argv);
}
