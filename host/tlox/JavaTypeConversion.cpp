// The Java bridge's converter registry (per context or per process, as class objects live).
#include "host/tlox/JavaTypeConversion.h"

#include <map>
#include <mutex>
#include <stdexcept>

#include "host/foundation/vrk/Detail.h"

namespace tlox {
namespace {

struct JavaStore {
    std::mutex mutex;
    std::map<std::string, std::unique_ptr<JavaTypeConversion>> conversions;
    std::vector<std::string> calls;
};

JavaStore* javaStore(bool create) {
    if (!omGetTloxUsingVRK()) {
        static auto* process = new JavaStore();
        return process;
    }
    using foundation::vrk::Detail;
    static const std::size_t id = Detail::getNextID(typeid(JavaStore));
    if (void* found = Detail::find(id, typeid(JavaStore))) return static_cast<JavaStore*>(found);
    if (!create || !Detail::isRequiredContextActive()) return nullptr;
    auto* fresh = new JavaStore();
    const foundation::vrk::CellOwner owner{fresh, [](void* p) { delete static_cast<JavaStore*>(p); }};
    void* winner = Detail::findOrInsert(id, typeid(JavaStore), owner);
    if (winner != fresh) delete fresh;
    return static_cast<JavaStore*>(winner);
}

}  // namespace

void JavaTypeConversion::addConversion(COSInterned name, std::unique_ptr<JavaTypeConversion> conversion) {
    JavaStore* s = javaStore(true);
    if (!s) throw std::logic_error("JavaTypeConversion::addConversion: no context is current");
    std::lock_guard lock(s->mutex);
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
