// The timer handler of the host's user-interface bridge.
#include "host/util/UiTimerHandler.h"

#include <atomic>

#include "host/util/TestReset.h"

namespace {
std::atomic<int> gMade{0};
std::atomic<int> gLive{0};  // a live count: handlers of an earlier test may still be alive
const host::TestReset kReset{&host::resetTimerHandlerCount};
}  // namespace

cduTimerHandler::cduTimerHandler() {
    ++gMade;
    ++gLive;
}

cduTimerHandler::~cduTimerHandler() {
    --gLive;
}

namespace host {
int timerHandlersMade() {
    return gMade.load();
}
int liveTimerHandlers() {
    return gLive.load();
}
void resetTimerHandlerCount() {
    gMade = 0;
}
}  // namespace host
