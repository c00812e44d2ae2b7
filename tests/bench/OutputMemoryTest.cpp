// The output memory modes: the flag is taken out of the arguments, and each mode is what the
// allocator then does with a large block (mapped apart and returned on free, or taken from the
// heap and kept there), whichever mode was set before.
#include <gtest/gtest.h>

#include <malloc.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/OutputMemory.h"

namespace {

using bench::OutputMemory;

struct Args {
    explicit Args(std::vector<std::string> a) : text(std::move(a)) {
        for (auto& t : text) argv.push_back(t.data());
        argv.push_back(nullptr);
        argc = static_cast<int>(text.size());
    }
    std::vector<std::string> left() const { return {argv.begin(), argv.begin() + argc}; }
    std::vector<std::string> text;
    std::vector<char*> argv;
    int argc;
};

TEST(OutputMemory, FlagIsTakenOutOfTheArguments) {
    const struct {
        std::vector<std::string> args;
        OutputMemory mode;
        std::vector<std::string> left;
    } cases[] = {
        {{"bench"}, OutputMemory::fresh, {"bench"}},
        {{"bench", "--output_memory=kept", "--benchmark_filter=X"},
         OutputMemory::kept,
         {"bench", "--benchmark_filter=X"}},
        {{"bench", "--benchmark_filter=X", "--output_memory=fresh"},
         OutputMemory::fresh,
         {"bench", "--benchmark_filter=X"}},
        {{"bench", "--output_memory=kept", "--output_memory=fresh"}, OutputMemory::fresh, {"bench"}},
    };
    for (const auto& c : cases) {
        Args a(c.args);
        EXPECT_EQ(bench::takeOutputMemoryFlag(a.argc, a.argv.data()), c.mode) << c.args.back();
        EXPECT_EQ(a.left(), c.left) << c.args.back();
        EXPECT_EQ(a.argv[static_cast<std::size_t>(a.argc)], nullptr);
    }
    Args bad({"bench", "--output_memory=warm"});
    EXPECT_THROW(bench::takeOutputMemoryFlag(bad.argc, bad.argv.data()), std::invalid_argument);
}

// Blocks mapped apart after allocating and after freeing a block of 8 MiB, written through.
struct Mapped {
    std::size_t whileHeld, afterFree;
};
void* volatile gBlock;  // the compiler may not drop the block's allocation
Mapped mappedAroundLargeBlock() {
    constexpr std::size_t kBytes = 8u << 20;
    void* p = std::malloc(kBytes);
    gBlock = p;
    std::memset(p, 1, kBytes);
    const std::size_t held = mallinfo2().hblks;
    std::free(p);
    return {held, mallinfo2().hblks};
}

// A sanitizer's allocator stands in for glibc's, whose settings these are.
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define QVCHART_SANITIZER_ALLOCATOR 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define QVCHART_SANITIZER_ALLOCATOR 1
#endif

TEST(OutputMemory, EachModeSetsWhatTheAllocatorDoesWithALargeBlock) {
#ifdef QVCHART_SANITIZER_ALLOCATOR
    GTEST_SKIP() << "a sanitizer's allocator replaces glibc's";
#endif
    for (const OutputMemory first : {OutputMemory::fresh, OutputMemory::kept}) {
        bench::useOutputMemory(first);
        bench::useOutputMemory(OutputMemory::kept);
        EXPECT_EQ(bench::outputMemory(), OutputMemory::kept);
        const std::size_t before = mallinfo2().hblks;
        const Mapped kept = mappedAroundLargeBlock();
        EXPECT_EQ(kept.whileHeld, before) << "kept after " << bench::describe(first);
        EXPECT_GE(mallinfo2().fordblks, 8u << 20) << "kept: the freed block stays in the heap";

        bench::useOutputMemory(OutputMemory::fresh);
        EXPECT_EQ(bench::outputMemory(), OutputMemory::fresh);
        const std::size_t mapped = mallinfo2().hblks;
        const Mapped fresh = mappedAroundLargeBlock();
        EXPECT_EQ(fresh.whileHeld, mapped + 1) << "fresh after kept";
        EXPECT_EQ(fresh.afterFree, mapped);
    }
}

}  // namespace
