// The graphics core's metadata registry.
#include "host/gqscene/MetaDataRegistry.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "host/util/TestReset.h"

namespace {

using PlainProvider = void (*)(gq::MetaData&);

// Keeps an ordered list of metadata providers per class name, and a log of insertions and
// removals, in one process-wide registry. Each access to either takes the registry's mutex, while
// the providers themselves run outside it. A query passes one vector through the class's providers
// in turn, so a later provider sees the pairs that earlier ones appended.
struct Entry {
    gq::MetaDataProvider provider;
};

struct Registry {
    std::mutex mutex;
    std::map<std::string, std::vector<Entry>> entries;
    std::vector<host::MetaDataEvent> events;
};

// Allocated once and not deleted, so it can still be used while other static objects are being
// destroyed.
Registry& registry() {
    static auto* r = new Registry();
    return *r;
}

const host::TestReset kReset{[] {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.entries.clear();
    r.events.clear();
}};

// target() gives null unless the function holds a plain pointer of exactly this type, so a
// provider made from a lambda object matches nothing, not even its own copy.
bool sameProvider(const gq::MetaDataProvider& a, const gq::MetaDataProvider& b) {
    const PlainProvider* x = a.target<PlainProvider>();
    const PlainProvider* y = b.target<PlainProvider>();
    return x && y && *x == *y;
}

}  // namespace

namespace gq {

void MetaDataRegistry::insertMetaData(tlox::COSInterned className, const MetaDataProvider& provider) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.entries[className.str()].push_back(Entry{provider});
    r.events.push_back({className.str(), true});
}

// Erases the first match only: with A, B, A inserted, removing A leaves B, A. The removal event is
// logged even when nothing matched.
void MetaDataRegistry::removeMetaData(tlox::COSInterned className, const MetaDataProvider& provider) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    auto& list = r.entries[className.str()];
    auto it = std::find_if(list.begin(), list.end(), [&](const Entry& e) { return sameProvider(e.provider, provider); });
    if (it != list.end()) list.erase(it);
    r.events.push_back({className.str(), false});
}

MetaData MetaDataRegistry::getMetaData(tlox::COSInterned className) {
    // The list is copied so that the providers run unlocked. The mutex is not recursive, and a
    // provider that called back into the registry under the lock would deadlock.
    std::vector<Entry> providers;
    {
        Registry& r = registry();
        std::lock_guard lock(r.mutex);
        auto it = r.entries.find(className.str());
        if (it != r.entries.end()) providers = it->second;
    }
    MetaData out;
    for (const Entry& e : providers) e.provider(out);
    return out;
}

int MetaDataRegistry::providerCount(tlox::COSInterned className) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    auto it = r.entries.find(className.str());
    return it == r.entries.end() ? 0 : static_cast<int>(it->second.size());
}

}  // namespace gq

namespace host {

std::vector<MetaDataEvent> metaDataEvents() {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    return r.events;
}

void clearMetaDataEvents() {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.events.clear();
}

}  // namespace host
