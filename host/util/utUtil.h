// The host's utility library: its allocator, printing, the interrupt test and its simple exception.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

#include "host/util/Recorder.h"

// The host allocator: memory the host hands out or takes back is managed with these.
void* utCalloc(std::size_t count, std::size_t size);
// Resizes a block from utCalloc or utRealloc (null: a new block); null when memory runs out, the
// old block then unchanged.
void* utRealloc(void* p, std::size_t size);
void utFree(void* p);
char* utStrdup(const char* text);

// Prints through the host's command window; drivers read it from host::printed().
int utPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));

namespace host {
Recorder<std::string>& printed();  // every utPrintf, formatted
}  // namespace host

// The host's interrupt (Ctrl-C) state.
enum class utInterruptMode { off, on };

class utInterruptState {
public:
    // Raises the host's interrupt error ("VEXTAL:interrupted") when an interrupt is pending in
    // `mode` on; the pending flag is cleared as it is raised.
    static void ThrowIfInterruptPending(utInterruptMode mode = utInterruptMode::on);
    static bool IsInterruptPending();

    // Driver controls: request an interrupt; optionally only after `pollsBefore` more polls.
    static void RequestInterrupt(unsigned long pollsBefore = 0);
    static void ClearInterrupt();
    static unsigned long PollCount();  // polls since the last RequestInterrupt or ClearInterrupt
};

namespace Vantorium::System {

// An error with an identifier and a fixed English text.
class SimpleException : public std::runtime_error {
public:
    SimpleException(std::string identifier, const std::string& text)
        : std::runtime_error(text), identifier_(std::move(identifier)) {}
    const std::string& identifier() const { return identifier_; }

private:
    std::string identifier_;
};

}  // namespace Vantorium::System
