// The floors themselves (Floors.h), so that a reader can check that they are floors. The read
// floor beside a read of the same bytes written with SSE2 intrinsics into four accumulators
// (which the floor must never be slower than) and beside a single running sum of the doubles
// (which times its add chain, not the memory), from the cache and from memory; two arrays read in
// step beside the same two read one after the other; the write floor beside each of its two ways
// of writing a block alone, into 4 KiB and into huge pages. Sizes: Z of a 1000-by-1000 grid
// (8 MB, which the last-level cache may hold, read from it and flushed to memory before each
// read), of a 4000-by-4000 one (128 MB, from memory), and output blocks of 8, 32 and 128 MB.
#include <benchmark/benchmark.h>
#include <emmintrin.h>

#include <cstdint>
#include <map>
#include <numeric>
#include <utility>

#include "bench/BenchmarkMain.h"
#include "bench/Floors.h"
#include "host/zq/matrix.h"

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

// Read runs: bytes, then 1 to read them from memory (flushed from the caches before each read)
// or 0 to read them from where the last read left them.
bench::ReadFloor floorOf(std::initializer_list<const zqArray*> arrays, const benchmark::State& state) {
    return bench::ReadFloor(arrays, state.range(1) != 0 ? bench::lastLevelCacheBytes() : 0);
}

// The flush that floorOf's floor makes, for the reads beside it.
void flushLikeTheFloor(benchmark::State& state, const bench::ReadFloor& floor, const zqArray* v) {
    if (!floor.flushes()) return;
    state.PauseTiming();
    bench::flushFromCaches(std::span(&v, 1));
    state.ResumeTiming();
}

void BM_ReadFloor(benchmark::State& state) {
    const zqArray* v = array(countOf(state)).get();
    const bench::ReadFloor read = floorOf({v}, state);
    bench::timeFloor(state, read);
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
    const bench::ReadFloor floor = floorOf({v}, state);
    for (auto _ : state) {
        flushLikeTheFloor(state, floor, v);
        benchmark::DoNotOptimize(fourSse2Accumulators(zqGetPr(v), countOf(state)));
    }
    state.SetLabel(floor.label());
    countBytes(state);
}

[[gnu::noinline]] double oneRunningSum(const double* v, std::size_t count) {
    return std::accumulate(v, v + count, 0.0);
}

void BM_OneRunningSum(benchmark::State& state) {
    const zqArray* v = array(countOf(state)).get();
    const bench::ReadFloor floor = floorOf({v}, state);
    for (auto _ : state) {
        flushLikeTheFloor(state, floor, v);
        benchmark::DoNotOptimize(oneRunningSum(zqGetPr(v), countOf(state)));
    }
    state.SetLabel(floor.label());
    countBytes(state);
}

// Two arrays of the given bytes each, as the floor reads them: in step.
void BM_ReadFloorTwoArrays(benchmark::State& state) {
    const zqArray *x = array(countOf(state), 0).get(), *y = array(countOf(state), 1).get();
    const bench::ReadFloor read = floorOf({x, y}, state);
    bench::timeFloor(state, read);
    state.SetBytesProcessed(2 * state.iterations() * state.range(0));
}

void BM_ReadTwoArraysOneAfterTheOther(benchmark::State& state) {
    const zqArray *x = array(countOf(state), 0).get(), *y = array(countOf(state), 1).get();
    const bench::ReadFloor readX = floorOf({x}, state), readY = floorOf({y}, state);
    for (auto _ : state) benchmark::DoNotOptimize(readX(state) + readY(state));
    state.SetLabel(readX.label());
    state.SetBytesProcessed(2 * state.iterations() * state.range(0));
}

// Write runs: bytes, then 1 for blocks that ask for huge pages or 0 for pages as they come.
bench::Pages pagesOf(const benchmark::State& state) {
    return state.range(1) != 0 ? bench::Pages::huge : bench::Pages::asTheyCome;
}

void runWrite(benchmark::State& state, const bench::WriteFloor& write) {
    for (auto _ : state) write();
    state.SetLabel(write.label());
    countBytes(state);
}

void BM_WriteFloor(benchmark::State& state) {
    const std::size_t bytes = static_cast<std::size_t>(state.range(0));
    runWrite(state, bench::WriteFloor(bytes, pagesOf(state)));
}

// The write floor's block written one way only, whichever is faster.
void BM_WriteStores(benchmark::State& state) {
    const std::size_t bytes = static_cast<std::size_t>(state.range(0));
    runWrite(state, bench::WriteFloor(std::span(&bytes, 1), pagesOf(state), bench::WriteMethod::stores));
}

void BM_WriteMemset(benchmark::State& state) {
    const std::size_t bytes = static_cast<std::size_t>(state.range(0));
    runWrite(state, bench::WriteFloor(std::span(&bytes, 1), pagesOf(state), bench::WriteMethod::memset));
}

constexpr std::int64_t kSmall = 8'000'000, kLarge = 128'000'000;
void readRuns(benchmark::internal::Benchmark* b) {
    b->Args({kSmall, 0})->Args({kSmall, 1})->Args({kLarge, 0})->UseRealTime();
}
void writeRuns(benchmark::internal::Benchmark* b) {
    b->ArgsProduct({{kSmall, 32'000'000, kLarge}, {0, 1}})->UseRealTime();
}
BENCHMARK(BM_ReadFloor)->Apply(readRuns);
BENCHMARK(BM_FourSse2Accumulators)->Apply(readRuns);
BENCHMARK(BM_OneRunningSum)->Apply(readRuns);
BENCHMARK(BM_ReadFloorTwoArrays)->Apply(readRuns);
BENCHMARK(BM_ReadTwoArraysOneAfterTheOther)->Apply(readRuns);
BENCHMARK(BM_WriteFloor)->Apply(writeRuns);
BENCHMARK(BM_WriteStores)->Apply(writeRuns);
BENCHMARK(BM_WriteMemset)->Apply(writeRuns);

}  // namespace

int main(int argc, char** argv) {
    return bench::runBenchmarks(argc, argv,
                                {{"BM_FourSse2Accumulators", "BM_ReadFloor"},
                                 {"BM_OneRunningSum", "BM_ReadFloor"},
                                 {"BM_ReadTwoArraysOneAfterTheOther", "BM_ReadFloorTwoArrays"},
                                 {"BM_WriteStores", "BM_WriteFloor"},
                                 {"BM_WriteMemset", "BM_WriteFloor"}});
}
