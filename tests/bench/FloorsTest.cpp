// The read floor reads every value it is given: each array whole (tails past the accumulator
// lanes included, from any alignment), arrays of equal length in step whatever their number,
// other classes as words; a floor that skipped data would be too fast and flatter every ratio
// read against it. The write floor writes every byte of its blocks, and nothing past them. Each
// floor names what it measured: a read from the cache or from memory, by what the call writes
// beside it, and a fresh or a reused-memory write, by the output memory mode and the block's size.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <numeric>
#include <string>
#include <vector>

#include "bench/Floors.h"
#include "bench/OutputMemory.h"
#include "host/zq/matrix.h"

namespace {

matrix::unique_array doubles(std::size_t count, double first) {
    matrix::unique_array a(zqCreateDoubleMatrix(1, count, zqREAL));
    for (std::size_t k = 0; k < count; ++k) zqGetPr(a.get())[k] = first + static_cast<double>(k);
    return a;
}

// first + (first + 1) + ... over count values, exact in doubles for these sizes.
double sumFrom(double first, std::size_t count) {
    return static_cast<double>(count) * first + static_cast<double>(count * (count - 1) / 2);
}

TEST(ReadFloor, SumsEveryValueOfOneArrayWhateverItsLengthAndAlignment) {
    // Around the 16 doubles of a step of the single-array read, and far past them.
    for (const std::size_t count : {1u, 7u, 15u, 16u, 17u, 31u, 33u, 1003u}) {
        const matrix::unique_array a = doubles(count + 1, 0);
        // From the array's start, and from its second value: a start 8 bytes off the vectors'.
        EXPECT_EQ(bench::readFloor(zqGetPr(a.get()), count), sumFrom(0, count)) << count << " values";
        EXPECT_EQ(bench::readFloor(zqGetPr(a.get()) + 1, count), sumFrom(1, count)) << count << " values";
        const matrix::unique_array b = doubles(count, 1);
        EXPECT_EQ(bench::readFloor({b.get()}), sumFrom(1, count)) << count << " values";
    }
}

TEST(ReadFloor, SumsArraysInStepAndApartAlike) {
    // Six arrays of 13 (more than four read together), two of 5, and nothing from null and empty.
    std::vector<matrix::unique_array> arrays;
    double expected = 0;
    for (int k = 0; k < 6; ++k) {
        arrays.push_back(doubles(13, 100.0 * k));
        expected += sumFrom(100.0 * k, 13);
    }
    for (int k = 0; k < 2; ++k) {
        arrays.push_back(doubles(5, 1000.0 * (k + 1)));
        expected += sumFrom(1000.0 * (k + 1), 5);
    }
    const matrix::unique_array empty(zqCreateDoubleMatrix(0, 0, zqREAL));
    const double read =
        bench::readFloor({arrays[6].get(), arrays[0].get(), arrays[1].get(), nullptr, arrays[2].get(),
                          arrays[3].get(), empty.get(), arrays[4].get(), arrays[5].get(), arrays[7].get()});
    EXPECT_EQ(read, expected);
}

TEST(ReadFloor, ReadsOtherClassesAsWordsAndTheirTailBytes) {
    // 11 uint16 values: 22 bytes, two whole words and six tail bytes.
    matrix::unique_array a(zqCreateNumericMatrix(1, 11, zqUINT16_CLASS, zqREAL));
    auto* v = static_cast<std::uint16_t*>(zqGetData(a.get()));
    for (std::uint16_t k = 0; k < 11; ++k) v[k] = static_cast<std::uint16_t>(0x0101 * (k + 1));
    const auto* bytes = static_cast<const unsigned char*>(zqGetData(a.get()));
    std::uint64_t expected = 0;
    for (int w = 0; w < 2; ++w) {
        std::uint64_t word;
        std::memcpy(&word, bytes + 8 * w, 8);
        expected += word;
    }
    for (int b = 16; b < 22; ++b) expected += bytes[b];
    EXPECT_EQ(bench::readFloorBytes(bytes, 22), expected);
    EXPECT_EQ(bench::readFloor({a.get()}), static_cast<double>(expected));
    EXPECT_EQ(bench::dataBytes({a.get(), nullptr, doubles(3, 0).get()}), 22u + 24u);
}

TEST(ReadFloor, ReadsFromMemoryWhenTheCallsInputsAndOutputOutgrowTheCache) {
    const std::size_t cache = bench::lastLevelCacheBytes();
    const struct {
        std::size_t read, written;
        bool fromMemory;
    } cases[] = {
        {0, 0, false},
        {cache / 2, cache / 2, false},  // together as large as the cache: both still fit
        {cache / 2, cache / 2 + 1, true},
        {1, cache, true},  // a little input beside an output as large as the cache
        {cache + 1, 0, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(bench::readsFromMemory(c.read, c.written), c.fromMemory)
            << c.read << " read, " << c.written << " written";

    // A small input flushed before each read when its call writes the cache full, not otherwise.
    const matrix::unique_array a = doubles(100, 0);
    const bench::ReadFloor fromCache({a.get(), nullptr}, 0), fromMemory({a.get()}, cache);
    EXPECT_EQ(fromCache.bytes(), 800u);
    EXPECT_FALSE(fromCache.flushes());
    EXPECT_EQ(fromCache.label(), "cache read");
    EXPECT_TRUE(fromMemory.flushes());
    EXPECT_EQ(fromMemory.label(), "memory read");
}

TEST(WriteFloor, WritesEveryByteOfTheBlockAndNothingPastIt) {
    constexpr unsigned char kUntouched = 0xEE;  // no byte of either way's pattern
    constexpr std::size_t kGuard = 32;
    for (const bench::WriteMethod method : {bench::WriteMethod::stores, bench::WriteMethod::memset})
        for (const std::size_t bytes : {0u, 1u, 15u, 16u, 63u, 64u, 65u, 1000u}) {
            std::vector<unsigned char> buffer(bytes + 2 * kGuard + 1, kUntouched);
            // One byte past a 16-byte boundary, so that the block's stores are unaligned.
            unsigned char* block = buffer.data() + kGuard + 1;
            bench::writeBlock(block, bytes, method);
            const auto untouched = [&](std::size_t k) { return buffer[k] == kUntouched; };
            std::size_t written = 0;
            for (std::size_t k = kGuard + 1; k < kGuard + 1 + bytes; ++k) written += !untouched(k);
            EXPECT_EQ(written, bytes) << bytes << " bytes by " << static_cast<int>(method);
            for (std::size_t k = 0; k < buffer.size(); ++k)
                if (k < kGuard + 1 || k >= kGuard + 1 + bytes) {
                    EXPECT_TRUE(untouched(k)) << "byte " << k << " outside a block of " << bytes;
                }
        }
}

TEST(WriteFloor, NamesTheMemoryItWritesAndTheWaysItWritesIt) {
    constexpr std::size_t kFresh = bench::kFreshBlockBytes;
    const struct {
        bench::OutputMemory memory;
        std::vector<std::size_t> blocks;
        bench::WriteMethod method;
        const char* label;
    } cases[] = {
        {bench::OutputMemory::fresh,
         {kFresh, 2 * kFresh},
         bench::WriteMethod::stores,
         "fresh write by stores"},
        // Blocks below the fresh mode's threshold come from the heap in either mode.
        {bench::OutputMemory::fresh,
         {kFresh, 100},
         bench::WriteMethod::memset,
         "fresh and reused-memory write by memset"},
        {bench::OutputMemory::fresh,
         {100, kFresh - 1},
         bench::WriteMethod::stores,
         "reused-memory write by stores"},
        {bench::OutputMemory::kept,
         {kFresh, 100},
         bench::WriteMethod::memset,
         "reused-memory write by memset"},
    };
    for (const auto& c : cases) {
        bench::useOutputMemory(c.memory);
        const bench::WriteFloor write(c.blocks, bench::Pages::asTheyCome, c.method);
        EXPECT_EQ(write.label(), c.label);
        EXPECT_EQ(write.bytes(), std::accumulate(c.blocks.begin(), c.blocks.end(), std::size_t{0}));
        write();
    }
    // The faster way for each size, timed once: one of the two, named.
    bench::useOutputMemory(bench::OutputMemory::fresh);
    const std::size_t blocks[] = {kFresh, 100};
    const bench::WriteFloor write(blocks, bench::Pages::huge);
    EXPECT_EQ(write.label().rfind("fresh and reused-memory write by ", 0), 0u) << write.label();
    write();
}

}  // namespace
