// The Java bridge's converter registry (per context or per process, as class objects live).
#include "host/tlox/JavaTypeConversion.h"

#include <map>
#include <mutex>
#include <stdexcept>

#include "host/foundation/vrk/ClassObjectStore.h"

namespace tlox {
namespace {

// Keeps the converters in a map by name beside a log of the filings, both guarded by the store's
// own mutex. Filing asks for the store to be created and throws if there is still none. The two
// queries never create it, and answer null or an empty list without one.
struct JavaStore {
    std::mutex mutex;
    std::map<std::string, std::unique_ptr<JavaTypeConversion>> conversions;
    std::vector<std::string> calls;
};

JavaStore* javaStore(bool create) { return host::classObjectStore<JavaStore>(create); }

}  // namespace

void JavaTypeConversion::addConversion(COSInterned name, std::unique_ptr<JavaTypeConversion> conversion) {
    JavaStore* s = javaStore(true);
    if (!s) throw std::logic_error("JavaTypeConversion::addConversion: no context is current");
    std::lock_guard lock(s->mutex);
    // Replacing a converter destroys the old one, so a pointer that getConversion gave out earlier
    // for this name dangles.
    s->conversions[name.str()] = std::move(conversion);
    s->calls.push_back(name.str());
}

JavaTypeConversion* JavaTypeConversion::getConversion(COSInterned name) {
    JavaStore* s = javaStore(false);
    if (!s) return nullptr;
    std::lock_guard lock(s->mutex);
    auto it = s->conversions.find(name.str());
    return it == s->conversions.end() ? nullptr : it->second.get();
}

std::vector<std::string> JavaTypeConversion::registrations() {
    JavaStore* s = javaStore(false);
    if (!s) return {};
    std::lock_guard lock(s->mutex);
    return s->calls;
}

}  // namespace tlox
