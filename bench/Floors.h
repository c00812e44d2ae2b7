// The floors that every benchmark's figures are read against: one read of its inputs as fast as
// the machine reads, and one write of its output bytes into fresh memory, as its outputs are
// written. No benchmark writes a floor loop of its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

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
double readFloor(std::initializer_list<const zqArray*> arrays);
// The bytes of data the arrays hold (null counts none).
std::size_t dataBytes(std::initializer_list<const zqArray*> arrays);

// Whether a fresh block asks the kernel for huge pages, as the built-ins' large outputs do
// (chart/builtins/HugePageAdvice.h), or takes the pages as they come, as host arrays do.
enum class Pages { asTheyCome, huge };

// One write of blocks of these sizes into fresh memory from the host's allocator: each block
// allocated, advised as `pages` says, written once in full, and all freed together at the end,
// as the host frees a call's outputs. Fresh memory is what the benchmarks' main makes of every
// block of a megabyte or more (OutputMemory.h).
void writeFreshFloor(std::span<const std::size_t> blocks, Pages pages);
void writeFreshFloor(std::size_t bytes, Pages pages);

}  // namespace bench
