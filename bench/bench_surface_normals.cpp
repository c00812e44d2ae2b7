// Speed of the surface normals on an n-by-n grid of a smooth surface (vector X and Y, matrix Z),
// each call's output in fresh memory as in the other surface benchmarks (the context at the top
// of the output names the memory mode), beside the floors (Floors.h): one read of the inputs,
// and that read plus one write of the output into the same memory.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "bench/BenchmarkMain.h"
#include "bench/Floors.h"
#include "host/gqscene/SurfaceNormals.h"
#include "host/zq/matrix.h"

namespace {

struct Grid {
    explicit Grid(std::size_t n)
        : x(zqCreateDoubleMatrix(1, n, zqREAL)),
          y(zqCreateDoubleMatrix(n, 1, zqREAL)),
          z(zqCreateDoubleMatrix(n, n, zqREAL)) {
        for (std::size_t k = 0; k < n; ++k)
            zqGetPr(x.get())[k] = zqGetPr(y.get())[k] = static_cast<double>(k) / n;
        double* v = zqGetPr(z.get());
        for (std::size_t j = 0; j < n; ++j)
            for (std::size_t i = 0; i < n; ++i) v[i + j * n] = std::sin(0.01 * i) * std::cos(0.013 * j);
        faces.reset(gq::surface_utils::createSurfaceFaceNormals(x.get(), y.get(), z.get()));
    }
    matrix::unique_array x, y, z, faces;
};

void countPoints(benchmark::State& state, std::size_t n) {
    state.counters["Mpoints/s"] =
        benchmark::Counter(static_cast<double>(n * n) * 1e-6, benchmark::Counter::kIsIterationInvariantRate);
}

// The output of the normals of a kind: the face normals (kind 0) or the vertex normals (kind 1).
matrix::unique_array normals(const Grid& g, bool vertices) {
    return matrix::unique_array(
        vertices ? gq::surface_utils::createSurfaceVertexNormals(g.faces.get(), g.z.get())
                 : gq::surface_utils::createSurfaceFaceNormals(g.x.get(), g.y.get(), g.z.get()));
}

// The read of the inputs of the face normals (X, Y and Z) or of the vertex normals (the face
// normals; Z gives only their shape), from where a call that writes `written` bytes finds them.
bench::ReadFloor readInputs(const Grid& g, bool vertices, std::size_t written) {
    return vertices ? bench::ReadFloor({g.faces.get()}, written)
                    : bench::ReadFloor({g.x.get(), g.y.get(), g.z.get()}, written);
}

// The floor of reading, for the normals of the kind that the second argument names: their inputs
// read once, from where the call finds them.
void BM_ReadInputsFloor(benchmark::State& state) {
    const std::size_t n = static_cast<std::size_t>(state.range(0));
    const Grid g(n);
    const bool vertices = state.range(1) != 0;
    const bench::ReadFloor read = readInputs(g, vertices, bench::dataBytes({normals(g, vertices).get()}));
    bench::timeFloor(state, read);
    countPoints(state, n);
}
BENCHMARK(BM_ReadInputsFloor)->ArgsProduct({{1000}, {0, 1}})->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor of a call: the same read, then as many bytes as its output written once.
void BM_ReadInputsWriteOutputFloor(benchmark::State& state) {
    const std::size_t n = static_cast<std::size_t>(state.range(0));
    const Grid g(n);
    const bool vertices = state.range(1) != 0;
    const bench::WriteFloor write(bench::dataBytes({normals(g, vertices).get()}), bench::Pages::asTheyCome);
    const bench::ReadFloor read = readInputs(g, vertices, write.bytes());
    bench::timeFloor(state, read, write);
    countPoints(state, n);
}
BENCHMARK(BM_ReadInputsWriteOutputFloor)
    ->ArgsProduct({{1000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_FaceNormals(benchmark::State& state) {
    const std::size_t n = static_cast<std::size_t>(state.range(0));
    const Grid g(n);
    for (auto _ : state) {
        matrix::unique_array faces(
            gq::surface_utils::createSurfaceFaceNormals(g.x.get(), g.y.get(), g.z.get()));
        benchmark::DoNotOptimize(faces);
    }
    countPoints(state, n);
}
BENCHMARK(BM_FaceNormals)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_VertexNormals(benchmark::State& state) {
    const std::size_t n = static_cast<std::size_t>(state.range(0));
    const Grid g(n);
    for (auto _ : state) {
        matrix::unique_array vertices(
            gq::surface_utils::createSurfaceVertexNormals(g.faces.get(), g.z.get()));
        benchmark::DoNotOptimize(vertices);
    }
    countPoints(state, n);
}
BENCHMARK(BM_VertexNormals)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor's arguments for a run of the normals of `kind`: its own, then the kind.
bench::FloorArgs floorOf(std::int64_t kind) {
    return [kind](const std::vector<std::int64_t>& args) {
        return std::vector<std::int64_t>{args.at(0), kind};
    };
}

}  // namespace

int main(int argc, char** argv) {
    return bench::runBenchmarks(argc, argv,
                                {{"BM_FaceNormals", "BM_ReadInputsFloor", 1, floorOf(0)},
                                 {"BM_FaceNormals", "BM_ReadInputsWriteOutputFloor", 1, floorOf(0)},
                                 {"BM_VertexNormals", "BM_ReadInputsFloor", 1, floorOf(1)},
                                 {"BM_VertexNormals", "BM_ReadInputsWriteOutputFloor", 1, floorOf(1)}});
}
