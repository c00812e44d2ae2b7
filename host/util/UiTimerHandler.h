// The timer handler of the host's user-interface bridge (libqvuibridge): held as a scope while
// code compares values that the user interface may be drawing. Counted for drivers.
#pragma once

// Not copyable: each scope is one handler.
class cduTimerHandler {
  public:
    cduTimerHandler();
    ~cduTimerHandler();
    cduTimerHandler(const cduTimerHandler&) = delete;
    cduTimerHandler& operator=(const cduTimerHandler&) = delete;
};

namespace host {
// Handlers made since the process started (or the last reset), and those alive now.
int timerHandlersMade();
int liveTimerHandlers();
void resetTimerHandlerCount();
}  // namespace host
