// The host's per-context static memory.
#include "host/foundation/vrk/Detail.h"

#include <atomic>
#include <map>
#include <mutex>
#include <stdexcept>
#include <typeindex>
#include <utility>
#include <vector>

#include "host/util/TestReset.h"

namespace {

// Keeps values per context in lists of cells, each found by identifier and type together.
// Constructing a Context opens its list, makeCurrent selects it for the whole process rather than
// for one thread, and find and findOrInsert then work on the selected list alone. Destroying the
// Context removes the list and frees its values. One mutex guards the lists, the selection and
// both counters.
struct Cell {
    std::size_t id;
    std::type_index type;
    foundation::vrk::CellOwner owner;
};

struct Store {
    std::mutex mutex;
    std::map<std::size_t, std::vector<Cell>> contexts;  // context id -> cells in insertion order
    // Starts at 1 so that 0 is never a key: with no context current, a lookup of 0 simply misses.
    std::size_t nextContext = 1;
    std::size_t current = 0;  // 0: none
    std::size_t nextCellId = 1;
};

Store& store() {
    static Store* s = new Store();  // never destroyed: contexts may outlive static destruction
    return *s;
}

std::atomic<bool> gTloxUsingVRK{true};

const host::TestReset kReset{[] {
    gTloxUsingVRK = true;
    host::Context::clearCurrent();
}};

}  // namespace

namespace foundation::vrk {

// Every call gives a new number, even for the same type, so a caller that asked again would no
// longer find its earlier cell.
std::size_t Detail::getNextID(const std::type_info&) {
    Store& s = store();
    std::lock_guard lock(s.mutex);
    return s.nextCellId++;
}

void* Detail::find(std::size_t id, const std::type_info& type) {
    Store& s = store();
    std::lock_guard lock(s.mutex);
    auto ctx = s.contexts.find(s.current);
    if (ctx == s.contexts.end()) return nullptr;
    for (const Cell& c : ctx->second)
        if (c.id == id && c.type == std::type_index(type)) return c.owner.value;
    return nullptr;
}

void* Detail::findOrInsert(std::size_t id, const std::type_info& type, const CellOwner& owner) {
    Store& s = store();
    std::lock_guard lock(s.mutex);
    auto ctx = s.contexts.find(s.current);
    if (ctx == s.contexts.end()) throw std::logic_error("findOrInsert: no context is current");
    for (const Cell& c : ctx->second)
        if (c.id == id && c.type == std::type_index(type)) return c.owner.value;
    // The search and this insertion share one lock, so of two racing threads the second finds the
    // first one's cell. Growing the list moves cells but not the values they point to, so pointers
    // already returned stay valid.
    ctx->second.push_back(Cell{id, std::type_index(type), owner});
    return owner.value;
}

bool Detail::isRequiredContextActive() {
    Store& s = store();
    std::lock_guard lock(s.mutex);
    return s.contexts.count(s.current) != 0;
}

}  // namespace foundation::vrk

namespace host {

Context::Context() {
    Store& s = store();
    std::lock_guard lock(s.mutex);
    id_ = s.nextContext++;
    // Creates the empty list at once, since a context counts as active by having an entry, even
    // without cells.
    s.contexts[id_];
}

Context::~Context() {
    std::vector<Cell> cells;
    {
        Store& s = store();
        std::lock_guard lock(s.mutex);
        auto it = s.contexts.find(id_);
        cells = std::move(it->second);
        s.contexts.erase(it);
        if (s.current == id_) s.current = 0;
    }
    // Deleters run outside the lock: they may release references that reach the store again.
    for (auto it = cells.rbegin(); it != cells.rend(); ++it)
        if (it->owner.deleter) it->owner.deleter(it->owner.value);
}

void Context::makeCurrent() const {
    Store& s = store();
    std::lock_guard lock(s.mutex);
    s.current = id_;
}

void Context::clearCurrent() {
    Store& s = store();
    std::lock_guard lock(s.mutex);
    s.current = 0;
}

std::size_t Context::cellCount() const {
    Store& s = store();
    std::lock_guard lock(s.mutex);
    return s.contexts.at(id_).size();
}

void setTloxUsingVRK(bool perContext) { gTloxUsingVRK = perContext; }

}  // namespace host

bool omGetTloxUsingVRK() { return gTloxUsingVRK.load(); }
