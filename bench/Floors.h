// The floors that every benchmark's figures are read against: one read of its inputs as fast as
// the machine reads, and one write of its output bytes as fast as the machine writes them into
// the memory its outputs are written to. No benchmark writes a floor loop of its own. A floor
// says in its label what it measured (ReadFloor::label, WriteFloor::label), and the ratios
// after the results repeat it.
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "bench/OutputMemory.h"
#include "host/zq/zqArray.h"

namespace bench {

// One read of `count` doubles, summed as pairs (16-byte vectors: SSE2, the x86-64 baseline the
// project is compiled for) into eight independent vector accumulators, so that the adds keep
// pace with the loads. (A single running sum times the latency of its add chain instead,
// several times slower than the memory; bench_floors shows both beside a four-accumulator read
// written with SSE2 intrinsics, which the floor must never be slower than.)
double readFloor(const double* values, std::size_t count);
// One read of `bytes` bytes of any data, summed as 64-bit words (and the tail bytes) into eight
// accumulators, which the compiler keeps in four vector registers.
std::uint64_t readFloorBytes(const void* data, std::size_t bytes);
// One read of the data of each array; null and empty arrays read nothing. Real double arrays of
// the same length are read in step, up to four together (fetching several arrays at once reads
// memory faster than one after the other, and is how kernels that go point by point read them);
// other classes are read as words, each on its own.
double readFloor(std::span<const zqArray* const> arrays);
double readFloor(std::initializer_list<const zqArray*> arrays);
// The bytes of data the arrays hold (null counts none).
std::size_t dataBytes(std::span<const zqArray* const> arrays);
std::size_t dataBytes(std::initializer_list<const zqArray*> arrays);

// The size of the largest cache the system reports (32 MiB when it reports none).
std::size_t lastLevelCacheBytes();
// Whether a call that reads `readBytes` bytes of inputs and writes `writtenBytes` bytes before
// it reads them again (its output, or another call's) reads them from memory: whether the two
// together are more than the last-level cache holds. A call whose inputs and output both fit
// finds its inputs in the cache again at its next call, as a floor that reads them over and over
// does.
bool readsFromMemory(std::size_t readBytes, std::size_t writtenBytes);
// Flushes the arrays' data out of every cache level: the next read of them comes from memory.
void flushFromCaches(std::span<const zqArray* const> arrays);
// What the read floors' labels mean on this machine, for the context at the top of the output.
std::string describeReadFloors();

// The read floor of a call over these inputs: one read of them from where the call finds them.
// When the call reads them from memory (readsFromMemory) but they would fit in the cache, they
// are flushed from the caches before each read, with the timers paused; inputs larger than the
// cache come from memory at every read anyway.
class ReadFloor {
  public:
    // `written`: the bytes the call writes between two reads of its inputs.
    ReadFloor(std::initializer_list<const zqArray*> inputs, std::size_t written);
    // One read, after the flush if there is one. Answers the sum, for DoNotOptimize.
    double operator()(benchmark::State& state) const;
    std::size_t bytes() const { return bytes_; }
    // Whether each read is preceded by a flush of the inputs.
    bool flushes() const { return flush_; }
    // "memory read" or "cache read".
    std::string label() const { return fromMemory_ ? "memory read" : "cache read"; }

  private:
    std::vector<const zqArray*> inputs_;
    std::size_t bytes_;
    bool fromMemory_, flush_;
};

// Whether a block asks the kernel for huge pages, as the built-ins' large outputs do
// (chart/builtins/HugePageAdvice.h), or takes the pages as they come, as host arrays do.
enum class Pages { asTheyCome, huge };

// The two ways of writing a block's bytes once: plain 16-byte stores, or memset, whose large
// blocks glibc writes with string stores (or non-temporal ones) that skip reading the lines
// they fill. Neither is the faster everywhere (WriteFloor).
enum class WriteMethod { stores, memset };
// Writes every byte of `block` once with `method`, and nothing past its end.
void writeBlock(void* block, std::size_t bytes, WriteMethod method);

// The write floor of a call's output: blocks of these sizes taken from the host's allocator,
// each advised as `pages` says and written once in full, all freed together at the end, as the
// host frees a call's outputs. With the output memory the benchmarks' main sets by default,
// every block of a megabyte or more is fresh memory, mapped for the call; with
// --output_memory=kept the blocks reuse heap pages that earlier calls touched (OutputMemory.h).
class WriteFloor {
  public:
    // Each block written the faster way for its size, pages and output memory mode: both ways
    // are timed the first time the program asks for that block (here, outside the benchmark's
    // timing) and the faster one is kept.
    WriteFloor(std::span<const std::size_t> blocks, Pages pages);
    WriteFloor(std::size_t bytes, Pages pages) : WriteFloor(std::span<const std::size_t>(&bytes, 1), pages) {}
    // Every block written `method`'s way (bench_floors times each way apart).
    WriteFloor(std::span<const std::size_t> blocks, Pages pages, WriteMethod method);
    // One write of every block.
    void operator()() const;
    std::size_t bytes() const;
    // What memory its blocks are written into under the output memory mode set when it was made
    // (comesFresh: "fresh write", "reused-memory write", or "fresh and reused-memory write" for
    // some of each) and the ways they are written: "fresh write by stores", "fresh and
    // reused-memory write by stores and memset".
    std::string label() const;

  private:
    std::vector<std::pair<std::size_t, WriteMethod>> blocks_;
    Pages pages_;
    OutputMemory memory_;
};

// The labels of a floor that reads its inputs, then writes its output: "cache read, fresh
// write" and the like.
std::string describe(const ReadFloor& read, const WriteFloor& write);

// Times a floor: each iteration one read of the inputs (and one write of the output's blocks),
// the run labelled with what it measured (and counting the output's megabytes in "output_MB").
void timeFloor(benchmark::State& state, const ReadFloor& read);
void timeFloor(benchmark::State& state, const ReadFloor& read, const WriteFloor& write);

}  // namespace bench
