// The read and fresh-write floors, compiled once so that every benchmark reads and writes with
// the same code.
#include "bench/Floors.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "chart/builtins/HugePageAdvice.h"
#include "host/zq/zqDataBlock.h"

namespace bench {

namespace {

// Two doubles, added as one 16-byte vector (GCC's vector extension: addpd with SSE2).
using Pair = double __attribute__((vector_size(16)));

// The sum of S streams of `count` doubles each, read in step: every stream has vector
// accumulators of its own (eight for one stream, fewer each for more, so that all stay in
// registers), so that the adds keep pace with the loads; and the streams are fetched together,
// as a kernel reading X and Y point by point fetches them, which reads memory faster than one
// whole array after the other. The compiler vectorises none of this by itself: without leave to
// reorder additions it keeps eight scalar sums as eight scalar adds.
template <std::size_t S>
[[gnu::noinline]] double readInStep(const std::array<const double*, S>& streams, std::size_t count) {
    constexpr std::size_t kPairs = S == 1 ? 8 : S == 2 ? 4 : 2;
    constexpr std::size_t kStep = 2 * kPairs;  // doubles of each stream per step
    Pair sums[S][kPairs] = {};
    std::size_t k = 0;
    for (; k + kStep <= count; k += kStep)
        for (std::size_t s = 0; s < S; ++s)
            for (std::size_t a = 0; a < kPairs; ++a) {
                Pair v;
                std::memcpy(&v, streams[s] + k + 2 * a, sizeof v);  // an unaligned load
                sums[s][a] += v;
            }
    double total = 0;
    for (std::size_t s = 0; s < S; ++s) {
        for (std::size_t t = k; t < count; ++t) total += streams[s][t];
        for (std::size_t a = 0; a < kPairs; ++a) total += sums[s][a][0] + sums[s][a][1];
    }
    return total;
}

// Up to four streams of equal length, read in step.
double readInStep(std::span<const double* const> streams, std::size_t count) {
    switch (streams.size()) {
        case 1:
            return readInStep<1>({streams[0]}, count);
        case 2:
            return readInStep<2>({streams[0], streams[1]}, count);
        case 3:
            return readInStep<3>({streams[0], streams[1], streams[2]}, count);
        default:
            return readInStep<4>({streams[0], streams[1], streams[2], streams[3]}, count);
    }
}

bool isRealDouble(const zqArray* a) {
    return zqGetClassID(a) == zqDOUBLE_CLASS && !zqIsComplex(a);
}

}  // namespace

double readFloor(const double* values, std::size_t count) {
    return readInStep<1>({values}, count);
}

[[gnu::noinline]] std::uint64_t readFloorBytes(const void* data, std::size_t bytes) {
    constexpr std::size_t kLanes = 8;
    const auto* p = static_cast<const unsigned char*>(data);
    const std::size_t words = bytes / sizeof(std::uint64_t);
    std::uint64_t sums[kLanes] = {};
    std::size_t k = 0;
    for (; k + kLanes <= words; k += kLanes)
        for (std::size_t a = 0; a < kLanes; ++a) {
            std::uint64_t w;
            std::memcpy(&w, p + (k + a) * sizeof w, sizeof w);
            sums[a] += w;
        }
    for (; k < words; ++k) {
        std::uint64_t w;
        std::memcpy(&w, p + k * sizeof w, sizeof w);
        sums[0] += w;
    }
    for (std::size_t b = words * sizeof(std::uint64_t); b < bytes; ++b) sums[0] += p[b];
    std::uint64_t total = 0;
    for (const std::uint64_t s : sums) total += s;
    return total;
}

double readFloor(std::initializer_list<const zqArray*> arrays) {
    // Real double arrays of equal length are read in step, up to four at a time; other arrays
    // one after the other, as words.
    double total = 0;
    std::vector<const zqArray*> doubles;
    for (const zqArray* a : arrays) {
        if (!a || zqIsEmpty(a)) continue;
        if (isRealDouble(a))
            doubles.push_back(a);
        else
            total += static_cast<double>(readFloorBytes(zqGetData(a), dataBytes({a})));
    }
    std::vector<bool> read(doubles.size(), false);
    for (std::size_t first = 0; first < doubles.size(); ++first) {
        if (read[first]) continue;
        const std::size_t count = zqGetNumberOfElements(doubles[first]);
        std::vector<const double*> streams;
        for (std::size_t k = first; k < doubles.size(); ++k)
            if (!read[k] && zqGetNumberOfElements(doubles[k]) == count) {
                read[k] = true;
                streams.push_back(zqGetPr(doubles[k]));
            }
        for (std::size_t s = 0; s < streams.size(); s += 4)
            total += readInStep(std::span(streams).subspan(s, std::min<std::size_t>(4, streams.size() - s)),
                                count);
    }
    return total;
}

std::size_t dataBytes(std::initializer_list<const zqArray*> arrays) {
    std::size_t bytes = 0;
    for (const zqArray* a : arrays)
        if (a) bytes += zqGetNumberOfElements(a) * zqGetElementSize(a) * (zqIsComplex(a) ? 2 : 1);
    return bytes;
}

void writeFreshFloor(std::span<const std::size_t> blocks, Pages pages) {
    std::vector<void*> written;
    written.reserve(blocks.size());
    for (const std::size_t bytes : blocks) {
        void* block = zqMallocBlock(bytes);
        if (pages == Pages::huge) chart::builtins::adviseHugePages(block, bytes);
        std::memset(block, 1, bytes);
        written.push_back(block);
    }
    for (void* block : written) zqFreeBlock(block);
}

void writeFreshFloor(std::size_t bytes, Pages pages) {
    writeFreshFloor(std::span<const std::size_t>(&bytes, 1), pages);
}

}  // namespace bench
