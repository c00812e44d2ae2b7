// The floors themselves (Floors.h), so that a reader can check that they are floors: the read
// floor beside a read of the same bytes written with SSE2 intrinsics into four accumulators
// (which the floor must never be slower than) and beside a single running sum of the doubles
// (which times its add chain, not the memory), and two arrays read in step beside the same two
// read one after the other; the fresh-write floor beside a plain loop of stores into fresh
// memory. Sizes: Z of a 1000-by-1000 grid (8 MB, which the last-level cache may hold) and of a
// 4000-by-4000 one (128 MB, from memory).
#include <benchmark/benchmark.h>
#include <emmintrin.h>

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

// The same bytes summed as SSE2 pairs into four accumulators, in intrinsics.
[[gnu::noinline]] double fourSse2Accumulators(const double* v, std::size_t count) {
    __m128d a = _mm_setzero_pd(), b = a, c = a, d = a;
    std::size_t k = 0;
    for (; k + 8 <= count; k += 8) {
        a = _mm_add_pd(a, _mm_loadu_pd(v + k));
        b = _mm_add_pd(b, _mm_loadu_pd(v + k + 2));
        c = _mm_add_pd(c, _mm_loadu_pd(v + k + 4));
        d = _mm_add_pd(d, _mm_loadu_pd(v + k + 6));
    }
    double sums[2];
    _mm_storeu_pd(sums, _mm_add_pd(_mm_add_pd(a, b), _mm_add_pd(c, d)));
    double total = sums[0] + sums[1];
    for (; k < count; ++k) total += v[k];
    return total;
}

void BM_FourSse2Accumulators(benchmark::State& state) {
    const zqArray* v = array(countOf(state)).get();
    for (auto _ : state) benchmark::DoNotOptimize(fourSse2Accumulators(zqGetPr(v), countOf(state)));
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
BENCHMARK(BM_FourSse2Accumulators)->Arg(kSmall)->Arg(kLarge)->UseRealTime();
BENCHMARK(BM_OneRunningSum)->Arg(kSmall)->Arg(kLarge)->UseRealTime();
BENCHMARK(BM_ReadFloorTwoArrays)->Arg(kSmall)->Arg(kLarge)->UseRealTime();
BENCHMARK(BM_ReadTwoArraysOneAfterTheOther)->Arg(kSmall)->Arg(kLarge)->UseRealTime();
BENCHMARK(BM_WriteFreshFloor)->Arg(kSmall)->Arg(kLarge)->UseRealTime();
BENCHMARK(BM_WriteFreshLoop)->Arg(kSmall)->Arg(kLarge)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return bench::runBenchmarks(argc, argv,
                                {{"BM_FourSse2Accumulators", "BM_ReadFloor"},
                                 {"BM_OneRunningSum", "BM_ReadFloor"},
                                 {"BM_ReadTwoArraysOneAfterTheOther", "BM_ReadFloorTwoArrays"},
                                 {"BM_WriteFreshLoop", "BM_WriteFreshFloor"}});
}
