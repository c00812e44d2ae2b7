// Speed of `layoutBubbleCloud` on radii r_i = 1 + 9 u(i, 2)^2 (the splitmix64 stream of seed 2,
// RandomInputs.h), as given and in descending order, ratio 1, called through the
// gateway as the host calls it; and on two degenerate layouts. Each beside the floor (Floors.h)
// of reading its radii once and writing its 2-by-n centres once: the layout's search of the
// front, not memory, is its cost, and the ratios say by how much.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "bench/BenchmarkMain.h"
#include "bench/Floors.h"
#include "bench/RandomInputs.h"
#include "chart/builtins/BubbleCloud.h"
#include "host/zq/Gateway.h"

namespace {

using bench::u01;

// The n radii made by `radius(i)`, in descending order when `descending`.
template <class Radius>
matrix::unique_array radiiOf(std::size_t n, Radius radius, bool descending) {
    std::vector<double> values(n);
    for (std::size_t i = 0; i < n; ++i) values[i] = radius(i);
    if (descending) std::sort(values.begin(), values.end(), std::greater<>());
    matrix::unique_array radii(zqCreateDoubleMatrix(1, n, zqREAL));
    std::copy(values.begin(), values.end(), zqGetPr(radii.get()));
    return radii;
}

// The floor of every layout of n circles: n radii read once, 2-by-n centres written once.
void BM_ReadRadiiWriteCentresFloor(benchmark::State& state) {
    const std::size_t n = static_cast<std::size_t>(state.range(0));
    const matrix::unique_array radii(zqCreateDoubleMatrix(1, n, zqREAL));
    const bench::WriteFloor write(2 * n * sizeof(double), bench::Pages::asTheyCome);
    const bench::ReadFloor read({radii.get()}, write.bytes());
    bench::timeFloor(state, read, write);
}
BENCHMARK(BM_ReadRadiiWriteCentresFloor)->Arg(240)->Arg(960)->Arg(1000)->Arg(1920)->Arg(10000)->UseRealTime();

// Lays out the n radii made by `radius(i)` with ratio 1, through the gateway, per iteration;
// in descending order of radius when `descending`.
template <class Radius>
void runLayout(benchmark::State& state, Radius radius, bool descending = false) {
    const std::size_t n = static_cast<std::size_t>(state.range(0));
    const matrix::unique_array radii = radiiOf(n, radius, descending);
    const matrix::unique_array ratio(zqCreateDoubleScalar(1.0));
    const zqArray* in[] = {radii.get(), ratio.get()};
    for (auto _ : state) {
        auto out = host::callBuiltin(layoutBubbleCloud, 1, in);
        benchmark::DoNotOptimize(out);
    }
    state.counters["kcircles/s"] =
        benchmark::Counter(static_cast<double>(n) * 1e-3, benchmark::Counter::kIsIterationInvariantRate);
}

// The radii r_i = 1 + 9 u(i, 2)^2, laid out in the order given and in descending order (the
// order a caller that sorts its data first hands them over in).
double randomRadius(std::size_t i) {
    const double u = u01(i, 2);
    return 1.0 + 9.0 * u * u;
}
void BM_LayoutBubbleCloud(benchmark::State& state) {
    runLayout(state, randomRadius);
}
BENCHMARK(BM_LayoutBubbleCloud)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LayoutBubbleCloudDescending(benchmark::State& state) {
    runLayout(state, randomRadius, true);
}
BENCHMARK(BM_LayoutBubbleCloudDescending)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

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

int main(int argc, char** argv) {
    return bench::runBenchmarks(argc, argv,
                                {{"BM_LayoutBubbleCloud", "BM_ReadRadiiWriteCentresFloor"},
                                 {"BM_LayoutBubbleCloudDescending", "BM_ReadRadiiWriteCentresFloor"},
                                 {"BM_LayoutBubbleCloudMostlyZero", "BM_ReadRadiiWriteCentresFloor"},
                                 {"OneLargeManyTiny", "BM_ReadRadiiWriteCentresFloor"}});
}
