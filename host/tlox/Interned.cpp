// Interned names.
#include "host/tlox/Interned.h"

#include <mutex>
#include <set>

namespace tlox::internal {

// Looks the text up in a node-based set under one lock, so a pointer already handed out stays
// valid as names are added.
COSInterned makeInterned(std::string_view text) {
    static std::mutex mutex;
    static auto* names = new std::set<std::string, std::less<>>();  // lives to process exit
    std::lock_guard lock(mutex);
    auto it = names->find(text);
    if (it == names->end()) it = names->emplace(text).first;
    return COSInterned(&*it);
}

}  // namespace tlox::internal
