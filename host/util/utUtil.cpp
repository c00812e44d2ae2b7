// The host's utility library.
#include "host/util/utUtil.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "host/util/TestReset.h"
#include "host/zq/zqErrors.h"

// Wraps the C heap so that a size of zero still asks for a real block, formats printed text into a
// recorder and keeps the interrupt state in three atomics. A request zeroes the poll count and
// arms the flag; ThrowIfInterruptPending counts a poll and, once the count reaches the threshold,
// clears the flag and raises the error.
void* utCalloc(std::size_t count, std::size_t size) {
    void* p = std::calloc(count ? count : 1, size ? size : 1);
    if (!p) throw std::bad_alloc();
    return p;
}

void* utRealloc(void* p, std::size_t size) { return std::realloc(p, size ? size : 1); }

void utFree(void* p) { std::free(p); }

char* utStrdup(const char* text) {
    const std::size_t n = std::strlen(text) + 1;
    char* p = static_cast<char*>(utCalloc(n, 1));
    std::memcpy(p, text, n);
    return p;
}

namespace host {
Recorder<std::string>& printed() {
    static Recorder<std::string> r;
    return r;
}
}  // namespace host

int utPrintf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list again;
    // Measuring the length uses up `args`, so the pass that writes needs a list of its own.
    va_copy(again, args);
    const int n = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string text(n > 0 ? static_cast<std::size_t>(n) : 0, '\0');
    // The terminator that vsnprintf adds falls on the string's own closing null.
    if (n > 0) std::vsnprintf(text.data(), text.size() + 1, format, again);
    va_end(again);
    host::printed().record(text);
    return n;
}

namespace {

std::atomic<bool> gRequested{false};
std::atomic<unsigned long> gPollsBefore{0};
std::atomic<unsigned long> gPolls{0};
const host::TestReset kReset{[] {
    utInterruptState::ClearInterrupt();
    gPollsBefore = 0;
}};

}  // namespace

bool utInterruptState::IsInterruptPending() { return gRequested.load() && gPolls.load() >= gPollsBefore.load(); }

void utInterruptState::ThrowIfInterruptPending(utInterruptMode mode) {
    // Polls count in mode off too. After a request with pollsBefore 3, the third poll is the first
    // that can throw.
    ++gPolls;
    if (mode != utInterruptMode::on || !IsInterruptPending()) return;
    gRequested = false;
    zq::raise("VEXTAL", "interrupted");
}

void utInterruptState::RequestInterrupt(unsigned long pollsBefore) {
    gPolls = 0;
    gPollsBefore = pollsBefore;
    gRequested = true;
}

void utInterruptState::ClearInterrupt() {
    gRequested = false;
    gPolls = 0;
}

unsigned long utInterruptState::PollCount() { return gPolls.load(); }
