// The floors themselves (Floors.h), so that a reader can check that they are floors: the read
// floor beside a plain vectorised sum of the same bytes (64-bit integer adds, which the compiler
// vectorises on its own) and beside a single running sum of the doubles (which times its add
// chain, not the memory), and two arrays read in step beside the same two read one after the
// other; the fresh-write floor beside a plain loop of stores into fresh memory. Sizes: Z of a
// 1000-by-1000 grid (8 MB, which the last-level cache may hold) and of a 4000-by-4000 one
// (128 MB, from memory).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <numeric>
#include <utility>

#include "bench/BenchmarkMain.h"
#include "bench/Floors.h"
#include "host/zq/matrix.h"
#include "host/zq/zqDataBlock.h"

namespace {

// The values of a 1-by-count array, made once per count: which = 0 and 1 give two arrays.
const matrix::unique_array& array(std::size_t count, int which = 0) {
    static std::map<std::pair<std::size_t, int>, matrix::unique_array> arrays;
    matrix::unique_array& a = arrays[{count, which}];
    if (!a) {
        a.reset(zqCreateDoubleMatrix(1, count, zqREAL));
        for (std::size_t k = 0; k < count; ++k)
            zqGetPr(a.get())[k] = static_cast<double>((k + which) % 1000) * 1e-3;
    }
    return a;
}

std::size_t countOf(const benchmark::State& state) {
    return static_cast<std::size_t>(state.range(0)) / sizeof(double);
}

void countBytes(benchmark::State& state) {
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_ReadFloor(benchmark::State& state) {
    const zqArray* v = array(countOf(state)).get();
    for (auto _ : state) benchmark::DoNotOptimize(bench::readFloor(zqGetPr(v), countOf(state)));
    countBytes(state);
}

[[gnu::noinline]] std::uint64_t plainVectorisedSum(const double* v, std::size_t count) {
    const auto* words = reinterpret_cast<const std::uint64_t*>(v);
    return std::accumulate(words, words + count, std::uint64_t{0});
}

void BM_PlainVectorisedSum(benchmark::State& state) {
    const zqArray* v = array(countOf(state)).get();
    for (auto _ : state) benchmark::DoNotOptimize(plainVectorisedSum(zqGetPr(v), countOf(state)));
    countBytes(state);
}

[[gnu::noinline]] double oneRunningSum(const double* v, std::size_t count) {
    return std::accumulate(v, v + count, 0.0);
}

void BM_OneRunningSum(benchmark::State& state) {
    const zqArray* v = array(countOf(state)).get();
    for (auto _ : state) benchmark::DoNotOptimize(oneRunningSum(zqGetPr(v), countOf(state)));
    countBytes(state);
}

// Two arrays of the given bytes each, as the floor reads them: in step.
void BM_ReadFloorTwoArrays(benchmark::State& state) {
    const zqArray *x = array(countOf(state), 0).get(), *y = array(countOf(state), 1).get();
    for (auto _ : state) benchmark::DoNotOptimize(bench::readFloor({x, y}));
    state.SetBytesProcessed(2 * state.iterations() * state.range(0));
}

void BM_ReadTwoArraysOneAfterTheOther(benchmark::State& state) {
    const zqArray *x = array(countOf(state), 0).get(), *y = array(countOf(state), 1).get();
    for (auto _ : state) benchmark::DoNotOptimize(bench::readFloor({x}) + bench::readFloor({y}));
    state.SetBytesProcessed(2 * state.iterations() * state.range(0));
}

void BM_WriteFreshFloor(benchmark::State& state) {
    const std::size_t bytes = static_cast<std::size_t>(state.range(0));
    for (auto _ : state) bench::writeFreshFloor(bytes, bench::Pages::asTheyCome);
    countBytes(state);
}

// Fresh blocks from the same allocator, written with one 8-byte store per word.
void BM_WriteFreshLoop(benchmark::State& state) {
    const std::size_t count = countOf(state);
    for (auto _ : state) {
        auto* block = static_cast<double*>(zqMallocBlock(count * sizeof(double)));
        for (std::size_t k = 0; k < count; ++k) block[k] = static_cast<double>(k);
        benchmark::DoNotOptimize(block);
        zqFreeBlock(block);
    }
    countBytes(state);
}

constexpr std::int64_t kSmall = 8'000'000, kLarge = 128'000'000;
BENCHMARK(BM_ReadFloor)->Arg(kSmall)->Arg(kLarge)->UseRealTime();
BENCHMARK(BM_PlainVectorisedSum)->Arg(kSmall)->Arg(kLarge)->UseRealTime();
BENCHMARK(BM_OneRunningSum)->Arg(kSmall)->Arg(kLarge)->UseRealTime();
BENCHMARK(BM_ReadFloorTwoArrays)->Arg(kSmall)->Arg(kLarge)->UseRealTime();
BENCHMARK(BM_ReadTwoArraysOneAfterTheOther)->Arg(kSmall)->Arg(kLarge)->UseRealTime();
BENCHMARK(BM_WriteFreshFloor)->Arg(kSmall)->Arg(kLarge)->UseRealTime();
BENCHMARK(BM_WriteFreshLoop)->Arg(kSmall)->Arg(kLarge)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return bench::runBenchmarks(argc, argv,
                                {{"BM_PlainVectorisedSum", "BM_ReadFloor"},
                                 {"BM_OneRunningSum", "BM_ReadFloor"},
                                 {"BM_ReadTwoArraysOneAfterTheOther", "BM_ReadFloorTwoArrays"},
                                 {"BM_WriteFreshLoop", "BM_WriteFreshFloor"}});
}
