// The registry behind host::resetForTest().
#include "host/util/TestReset.h"

#include <mutex>
#include <utility>
#include <vector>

namespace host {
namespace {

struct Registry {
    std::mutex mutex;
    std::vector<std::pair<std::uint64_t, std::function<void()>>> resets;  // in registration order
    std::uint64_t nextId = 1;
};

Registry& registry() {
    static auto* r = new Registry();  // never destroyed: registrations end during static destruction
    return *r;
}

}  // namespace

void resetForTest() {
    std::vector<std::function<void()>> resets;
    {
        Registry& r = registry();
        std::lock_guard lock(r.mutex);
        for (const auto& entry : r.resets) resets.push_back(entry.second);
    }
    // Outside the lock: a reset may make a recorder, which registers in turn.
    for (const auto& reset : resets) reset();
}

TestReset::TestReset(std::function<void()> reset) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    id_ = r.nextId++;
    r.resets.emplace_back(id_, std::move(reset));
}

TestReset::~TestReset() {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    std::erase_if(r.resets, [this](const auto& entry) { return entry.first == id_; });
}

}  // namespace host
