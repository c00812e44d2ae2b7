// Puts the host back into the state a fresh process starts in, for drivers that run many tests
// in one process. Every host service that records or switches something registers its own reset.
#pragma once

#include <cstdint>
#include <functional>

namespace host {

// Runs every registered reset, in registration order: the task pool drains, recorders forget,
// switches and installed replacements return to their defaults, driver-defined registries empty,
// no context is current. Class objects that live for the whole process are kept: the library
// holds them to the end. Resets registered at namespace scope come first, as they register when
// the host layer loads; a Recorder registers when first used.
void resetForTest();

// Registers `reset` with resetForTest() for the object's lifetime. A service says it once, at
// namespace scope in the unit that owns its state:
//     const host::TestReset kReset{[] { gSealed = false; }};
class TestReset {
  public:
    explicit TestReset(std::function<void()> reset);
    ~TestReset();
    TestReset(const TestReset&) = delete;  // the registry refers to this registration
    TestReset& operator=(const TestReset&) = delete;

  private:
    std::uint64_t id_;
};

}  // namespace host
