// Speed of `layoutBubbleCloud` on the radii that the peer benchmarks use (r = 1 + 9u^2 with the
// splitmix64 stream u(i, seed 2)), ratio 1, called through the gateway as the host calls it.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "chart/builtins/BubbleCloud.h"
#include "bench/PeerInputs.h"
#include "host/zq/Gateway.h"

namespace {

using bench::u01;

// Lays out n radii made by `radius(i)` with ratio 1, through the gateway, per iteration.
template <class Radius>
void runLayout(benchmark::State& state, Radius radius) {
    const std::size_t n = static_cast<std::size_t>(state.range(0));
    matrix::unique_array radii(zqCreateDoubleMatrix(1, n, zqREAL));
    double* r = zqGetPr(radii.get());
    for (std::size_t i = 0; i < n; ++i) r[i] = radius(i);
    const matrix::unique_array ratio(zqCreateDoubleScalar(1.0));
    const zqArray* in[] = {radii.get(), ratio.get()};
    for (auto _ : state) {
        auto out = host::callBuiltin(layoutBubbleCloud, 1, in);
        benchmark::DoNotOptimize(out);
    }
    state.counters["kcircles/s"] =
        benchmark::Counter(static_cast<double>(n) * 1e-3, benchmark::Counter::kIsIterationInvariantRate);
}

// The peers' radii: r = 1 + 9u^2.
void BM_LayoutBubbleCloud(benchmark::State& state) {
    runLayout(state, [](std::size_t i) {
        const double u = u01(i, 2);
        return 1.0 + 9.0 * u * u;
    });
}
BENCHMARK(BM_LayoutBubbleCloud)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();

// A degenerate layout: one radius 3.25 and the rest zero, so that most circles coincide.
void BM_LayoutBubbleCloudMostlyZero(benchmark::State& state) {
    runLayout(state, [](std::size_t i) { return i == 0 ? 3.25 : 0.0; });
}
BENCHMARK(BM_LayoutBubbleCloudMostlyZero)->Arg(240)->Arg(960)->Unit(benchmark::kMillisecond)->UseRealTime();

// Mixed sizes: one radius 3.25 and the rest 0.01, so that the small circles crowd round it.
void BM_LayoutBubbleCloudOneLargeManyTiny(benchmark::State& state) {
    runLayout(state, [](std::size_t i) { return i == 0 ? 3.25 : 0.01; });
}
BENCHMARK(BM_LayoutBubbleCloudOneLargeManyTiny)
    ->Name("OneLargeManyTiny")
    ->Arg(960)
    ->Arg(1920)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
