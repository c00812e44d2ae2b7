// Speed of `isosurf` on an n-cubed gyroid volume (sin x cos y + sin y cos z + sin z cos x, each
// coordinate over three periods, t_i = 6 pi i / (n - 1), each value rounded to float and held as
// a double), isovalue 0.25, shared vertices, verbose off, called through the gateway as the host
// calls it; beside the floor of reading the volume once and writing the call's vertices and
// faces once into blocks that ask for huge pages, as the kernel's do.
//
// The output blocks are freed after each call, and each call's output is fresh memory, as a host
// that frees its results sees it. To see the time with the memory kept between calls, run with
// --output_memory=kept (OutputMemory.h); the context at the top of the output names the mode.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "bench/BenchmarkMain.h"
#include "bench/Floors.h"
#include "chart/builtins/Isosurface.h"
#include "host/zq/Gateway.h"

namespace {

matrix::unique_array gyroid(std::size_t n) {
    std::vector<double> s(n), c(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = 2.0 * std::numbers::pi * 3 * static_cast<double>(i) / static_cast<double>(n - 1);
        s[i] = std::sin(t);
        c[i] = std::cos(t);
    }
    const zqIndex dims[3] = {n, n, n};
    matrix::unique_array volume(zqCreateNumericArray(3, dims, zqDOUBLE_CLASS, zqREAL));
    double* v = zqGetPr(volume.get());
    // x runs fastest (rows), then y (columns), then z (pages).
    for (std::size_t k = 0; k < n; ++k)
        for (std::size_t j = 0; j < n; ++j)
            for (std::size_t i = 0; i < n; ++i)
                *v++ = static_cast<float>(s[i] * c[j] + s[j] * c[k] + s[k] * c[i]);
    return volume;
}

// The volume and the other inputs of one call.
struct Call {
    explicit Call(std::size_t n) : volume(gyroid(n)) {}
    matrix::unique_array volume, colors{zqCreateDoubleMatrix(0, 0, zqREAL)}, iso{zqCreateDoubleScalar(0.25)},
        zero{zqCreateDoubleScalar(0)};
    const zqArray* in[5] = {volume.get(), colors.get(), iso.get(), zero.get(), zero.get()};
};

// The floor: one read of the volume, from where the call, which writes its output between two
// reads of the volume, finds it; then the call's vertices and faces (in blocks of the sizes it
// returns) written once into blocks asking for huge pages.
void BM_ReadVolumeWriteOutput(benchmark::State& state) {
    const Call call(static_cast<std::size_t>(state.range(0)));
    const auto out = host::callBuiltin(isosurf, 2, call.in);
    const std::size_t blocks[] = {bench::dataBytes({out[0].get()}), bench::dataBytes({out[1].get()})};
    const bench::WriteFloor write(blocks, bench::Pages::huge);
    const bench::ReadFloor read({call.volume.get()}, write.bytes());
    bench::timeFloor(state, read, write);
}
BENCHMARK(BM_ReadVolumeWriteOutput)->Arg(128)->Arg(256)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_IsosurfGyroid(benchmark::State& state) {
    const std::size_t n = static_cast<std::size_t>(state.range(0));
    const Call call(n);
    std::size_t vertices = 0, faces = 0;
    for (auto _ : state) {
        auto out = host::callBuiltin(isosurf, 2, call.in);
        vertices = zqGetN(out[0].get());
        faces = zqGetN(out[1].get());
        benchmark::DoNotOptimize(out);
    }
    state.counters["vertices"] = static_cast<double>(vertices);
    state.counters["triangles"] = static_cast<double>(faces);
    state.counters["Mvoxels/s"] = benchmark::Counter(static_cast<double>(n * n * n) * 1e-6,
                                                     benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_IsosurfGyroid)->Arg(128)->Arg(256)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return bench::runBenchmarks(argc, argv, {{"BM_IsosurfGyroid", "BM_ReadVolumeWriteOutput"}});
}
