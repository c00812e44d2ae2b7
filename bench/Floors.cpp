// The read and write floors, compiled once so that every benchmark reads and writes with the
// same code.
#include "bench/Floors.h"

#include <emmintrin.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <limits>
#include <map>
#include <tuple>
#include <vector>

#include "bench/OutputMemory.h"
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

double readFloor(std::span<const zqArray* const> arrays) {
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

double readFloor(std::initializer_list<const zqArray*> arrays) {
    return readFloor(std::span(arrays.begin(), arrays.size()));
}

std::size_t dataBytes(std::span<const zqArray* const> arrays) {
    std::size_t bytes = 0;
    for (const zqArray* a : arrays)
        if (a) bytes += zqGetNumberOfElements(a) * zqGetElementSize(a) * (zqIsComplex(a) ? 2 : 1);
    return bytes;
}

std::size_t dataBytes(std::initializer_list<const zqArray*> arrays) {
    return dataBytes(std::span(arrays.begin(), arrays.size()));
}

std::size_t lastLevelCacheBytes() {
    std::size_t largest = 0;
    for (const benchmark::CPUInfo::CacheInfo& cache : benchmark::CPUInfo::Get().caches)
        largest = std::max(largest, static_cast<std::size_t>(std::max(cache.size, 0)));
    return largest ? largest : std::size_t{32} << 20;
}

bool readsFromMemory(std::size_t readBytes, std::size_t writtenBytes) {
    return readBytes + writtenBytes > lastLevelCacheBytes();
}

void flushFromCaches(std::span<const zqArray* const> arrays) {
    constexpr std::size_t kLine = 64;  // x86-64's cache line
    for (const zqArray* a : arrays) {
        const std::size_t bytes = dataBytes({a});
        if (!bytes) continue;
        const auto* p = static_cast<const char*>(zqGetData(a));
        for (std::size_t k = 0; k < bytes; k += kLine) _mm_clflush(p + k);
        _mm_clflush(p + bytes - 1);  // the last line, when the data starts inside a line
    }
    _mm_mfence();
}

std::string describeReadFloors() {
    return "cache read: inputs that fit in the " + std::to_string(lastLevelCacheBytes() >> 20) +
           " MiB last-level cache together with what their call writes; memory read: the others, "
           "flushed from the caches before each read where they alone would fit";
}

ReadFloor::ReadFloor(std::initializer_list<const zqArray*> inputs, std::size_t written)
    : inputs_(inputs),
      bytes_(dataBytes(inputs_)),
      fromMemory_(readsFromMemory(bytes_, written)),
      flush_(fromMemory_ && bytes_ <= lastLevelCacheBytes()) {}

double ReadFloor::operator()(benchmark::State& state) const {
    if (flush_) {
        state.PauseTiming();
        flushFromCaches(inputs_);
        state.ResumeTiming();
    }
    return readFloor(inputs_);
}

void writeBlock(void* block, std::size_t bytes, WriteMethod method) {
    auto* p = static_cast<unsigned char*>(block);
    if (method == WriteMethod::memset) {
        std::memset(p, 1, bytes);
        return;
    }
    // Four stores of a pair per step. The pair's bytes are not all alike, so that the compiler
    // does not make the loop a call of memset.
    const Pair value = {1.0, 1.0};
    constexpr std::size_t kStep = 4 * sizeof value;
    std::size_t k = 0;
    for (; k + kStep <= bytes; k += kStep)
        for (std::size_t a = 0; a < 4; ++a) std::memcpy(p + k + a * sizeof value, &value, sizeof value);
    for (; k < bytes; ++k) p[k] = 1;
}

namespace {

// Allocated, advised, written with `method`, freed: what the write floor does with one block.
void* writtenBlock(std::size_t bytes, Pages pages, WriteMethod method) {
    void* block = zqMallocBlock(bytes);
    if (pages == Pages::huge) chart::builtins::adviseHugePages(block, bytes);
    writeBlock(block, bytes, method);
    return block;
}

// The faster way of writing a block of this size and pages under the output memory mode set
// now. Neither way is the faster everywhere. Into fresh pages the plain stores were faster
// (memset took 1.02, 1.31, 1.15 and 1.05 times as long for blocks of 8, 16, 32 and 128 MB in
// 4 KiB pages, 1.16, 1.06, 1.01 and 1.06 times in huge pages: the kernel has just zeroed each
// page, so its lines are in the cache and the stores find them there); into reused heap blocks
// memset was (0.83, 0.84, 0.96 and 0.80 of the stores' time in 4 KiB pages, 0.87, 0.95, 0.99
// and 0.72 in huge pages: the lines are not in the cache, and its string stores skip fetching
// them). So both are timed, in turn, for at least five rounds and a quarter of a second (at most
// a hundred rounds), and memset is kept when the median of its time over the stores' time in
// the same round is below 1: a ratio within a round is not moved by the machine's load drifting
// from one round to the next. The choice holds for the program's life.
WriteMethod fasterWrite(std::size_t bytes, Pages pages) {
    static std::map<std::tuple<std::size_t, Pages, OutputMemory>, WriteMethod> chosen;
    const auto key = std::make_tuple(bytes, pages, outputMemory());
    if (const auto at = chosen.find(key); at != chosen.end()) return at->second;
    using Clock = std::chrono::steady_clock;
    constexpr std::size_t kMinRounds = 5, kMaxRounds = 100;
    constexpr std::chrono::milliseconds kMinTime(250);
    const auto seconds = [&](WriteMethod method) {
        const Clock::time_point start = Clock::now();
        zqFreeBlock(writtenBlock(bytes, pages, method));
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    std::vector<double> ratios;  // memset's time over the stores', per round
    const Clock::time_point first = Clock::now();
    while (ratios.size() < kMaxRounds && (ratios.size() < kMinRounds || Clock::now() - first < kMinTime)) {
        const double stores = seconds(WriteMethod::stores), memset = seconds(WriteMethod::memset);
        ratios.push_back(stores > 0 ? memset / stores : 1.0);  // a clock too coarse to tell: a tie
    }
    const auto median = ratios.begin() + static_cast<std::ptrdiff_t>(ratios.size() / 2);
    std::nth_element(ratios.begin(), median, ratios.end());
    return chosen[key] = *median < 1 ? WriteMethod::memset : WriteMethod::stores;
}

}  // namespace

WriteFloor::WriteFloor(std::span<const std::size_t> blocks, Pages pages)
    : pages_(pages), memory_(outputMemory()) {
    for (const std::size_t bytes : blocks) blocks_.emplace_back(bytes, fasterWrite(bytes, pages));
}

WriteFloor::WriteFloor(std::span<const std::size_t> blocks, Pages pages, WriteMethod method)
    : pages_(pages), memory_(outputMemory()) {
    for (const std::size_t bytes : blocks) blocks_.emplace_back(bytes, method);
}

void WriteFloor::operator()() const {
    std::vector<void*> written;
    written.reserve(blocks_.size());
    for (const auto& [bytes, method] : blocks_) written.push_back(writtenBlock(bytes, pages_, method));
    for (void* block : written) zqFreeBlock(block);
}

std::size_t WriteFloor::bytes() const {
    std::size_t total = 0;
    for (const auto& block : blocks_) total += block.first;
    return total;
}

std::string WriteFloor::label() const {
    const auto any = [&](auto holds) { return std::any_of(blocks_.begin(), blocks_.end(), holds); };
    const auto either = [](bool first, const char* a, bool second, const char* b) {
        return first && second ? std::string(a) + " and " + b : std::string(first ? a : b);
    };
    const bool fresh = any([&](const auto& block) { return comesFresh(memory_, block.first); });
    const bool reused = any([&](const auto& block) { return !comesFresh(memory_, block.first); });
    std::string label = either(fresh, "fresh", reused, "reused-memory") + " write";
    const bool stores = any([](const auto& block) { return block.second == WriteMethod::stores; });
    const bool memset = any([](const auto& block) { return block.second == WriteMethod::memset; });
    if (stores || memset) label += " by " + either(stores, "stores", memset, "memset");
    return label;
}

std::string describe(const ReadFloor& read, const WriteFloor& write) {
    return read.label() + ", " + write.label();
}

void timeFloor(benchmark::State& state, const ReadFloor& read) {
    for (auto _ : state) benchmark::DoNotOptimize(read(state));
    state.SetLabel(read.label());
}

void timeFloor(benchmark::State& state, const ReadFloor& read, const WriteFloor& write) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(read(state));
        write();
    }
    state.SetLabel(describe(read, write));
    state.counters["output_MB"] = static_cast<double>(write.bytes()) * 1e-6;
}

}  // namespace bench
