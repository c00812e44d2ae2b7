// The brush bytes of a 3-by-10^6 BrushData (10 % of each row brushed, in runs of 100) in double
// and uint16, beside the floor of reading the input once and writing the bytes once, and the
// surface grid mask of a 1000-by-1000 surface beside one read of X, Y and Z.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstring>

#include "bench/FreshOutputMemory.h"
#include "chart/brushing/BrushBytes.h"
#include "chart/brushing/SurfaceGridMask.h"

namespace {

constexpr std::size_t kRows = 3;
constexpr std::size_t kPoints = 1000000;

// Column j of row r is brushed with style r + 1 when j's run of 100 is one of every ten.
template <class T>
matrix::unique_array brushData(zqClassID id) {
    matrix::unique_array a(zqCreateNumericMatrix(kRows, kPoints, id, zqREAL));
    T* d = static_cast<T*>(zqGetData(a.get()));
    for (std::size_t j = 0; j < kPoints; ++j)
        for (std::size_t r = 0; r < kRows; ++r) d[r + j * kRows] = (j / 100 + r) % 10 == 0 ? T(r + 1) : T(0);
    return a;
}

template <class T>
void brushBytes(benchmark::State& state, zqClassID id) {
    const matrix::unique_array data = brushData<T>(id);
    for (auto _ : state) {
        matrix::unique_array bytes = chart::brushDataToUint8(data.get());
        benchmark::DoNotOptimize(zqGetData(bytes.get()));
    }
    state.SetItemsProcessed(state.iterations() * kRows * kPoints);
}

// The floor: one read of the input (its 64-bit words OR-ed, which vectorises for every class)
// and one write of as many fresh bytes.
template <class T>
void readInputWriteBytes(benchmark::State& state, zqClassID id) {
    const matrix::unique_array data = brushData<T>(id);
    const std::size_t words = kRows * kPoints * sizeof(T) / sizeof(std::uint64_t);
    const auto* d = static_cast<const std::uint64_t*>(zqGetData(data.get()));
    for (auto _ : state) {
        std::uint64_t seen = 0;
        for (std::size_t k = 0; k < words; ++k) seen |= d[k];
        matrix::unique_array bytes(zqCreateNumericMatrix(kRows, kPoints, zqUINT8_CLASS, zqREAL));
        std::memset(zqGetData(bytes.get()), static_cast<int>(seen & 1), kRows * kPoints);
        benchmark::DoNotOptimize(zqGetData(bytes.get()));
    }
    state.SetItemsProcessed(state.iterations() * kRows * kPoints);
}

void BM_BrushBytesDouble(benchmark::State& state) { brushBytes<double>(state, zqDOUBLE_CLASS); }
void BM_ReadInputWriteBytesFloorDouble(benchmark::State& state) { readInputWriteBytes<double>(state, zqDOUBLE_CLASS); }
void BM_BrushBytesUint16(benchmark::State& state) { brushBytes<std::uint16_t>(state, zqUINT16_CLASS); }
void BM_ReadInputWriteBytesFloorUint16(benchmark::State& state) {
    readInputWriteBytes<std::uint16_t>(state, zqUINT16_CLASS);
}
BENCHMARK(BM_BrushBytesDouble);
BENCHMARK(BM_ReadInputWriteBytesFloorDouble);
BENCHMARK(BM_BrushBytesUint16);
BENCHMARK(BM_ReadInputWriteBytesFloorUint16);

constexpr std::size_t kSide = 1000;

matrix::unique_array surfaceGrid(double nanEvery) {
    matrix::unique_array a(zqCreateDoubleMatrix(kSide, kSide, zqREAL));
    double* d = zqGetPr(a.get());
    for (std::size_t k = 0; k < kSide * kSide; ++k) d[k] = std::fmod(static_cast<double>(k), nanEvery) == 0 ? NAN : 1.0;
    return a;
}

void BM_SurfaceGridMask(benchmark::State& state) {
    const matrix::unique_array x = surfaceGrid(1009), y = surfaceGrid(1013), z = surfaceGrid(997);
    for (auto _ : state) {
        chart::SurfaceGridMask g = chart::makeSurfaceGridMask(x.get(), y.get(), z.get());
        benchmark::DoNotOptimize(g.nanHandler.getVertexMask().size());
    }
    state.SetItemsProcessed(state.iterations() * kSide * kSide);
}

// The floor: one pass over X, Y and Z, counting the non-finite values.
void BM_ReadXYZFloor(benchmark::State& state) {
    const matrix::unique_array x = surfaceGrid(1009), y = surfaceGrid(1013), z = surfaceGrid(997);
    const double *px = zqGetPr(x.get()), *py = zqGetPr(y.get()), *pz = zqGetPr(z.get());
    for (auto _ : state) {
        std::size_t bad = 0;
        for (std::size_t k = 0; k < kSide * kSide; ++k)
            bad += !std::isfinite(px[k]) + !std::isfinite(py[k]) + !std::isfinite(pz[k]);
        benchmark::DoNotOptimize(bad);
    }
    state.SetItemsProcessed(state.iterations() * kSide * kSide);
}

BENCHMARK(BM_SurfaceGridMask);
BENCHMARK(BM_ReadXYZFloor);

}  // namespace

int main(int argc, char** argv) {
    return bench::runWithFreshOutputMemory(argc, argv);
}
