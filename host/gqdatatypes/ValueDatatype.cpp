// The copy-failure switch of host value datatypes.
#include "host/gqdatatypes/ValueDatatype.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

#include "host/foundation/BadAlloc.h"
#include "host/util/TestReset.h"

namespace {

// Lets tests make copies of chosen datatypes fail. setDatatypeCopiesFail edits the list of names
// under the mutex and derives the flag from it; failCopyWhenAsked, which ValueDatatype::copy calls
// before it allocates, searches the list only when the flag is set. A change to the list must
// update the flag under the same lock.
struct CopyFailures {
    std::mutex mutex;
    std::vector<std::string> names;
    std::atomic<bool> any{false};  // lets copies skip the lock while no test asks for failures
};

CopyFailures& failures() {
    static CopyFailures f;
    return f;
}

const host::TestReset kReset{&host::resetDatatypeCopyFailures};

}  // namespace

namespace graphics::datatype {

void failCopyWhenAsked(const char* name) {
    CopyFailures& f = failures();
    if (!f.any.load(std::memory_order_relaxed)) return;
    std::lock_guard lock(f.mutex);
    if (std::find(f.names.begin(), f.names.end(), name) != f.names.end())
        throw foundation::core::except::bad_alloc();
}

}  // namespace graphics::datatype

namespace host {

void setDatatypeCopiesFail(const std::string& name, bool fail) {
    CopyFailures& f = failures();
    std::lock_guard lock(f.mutex);
    // Erasing first keeps a name in the list at most once, so one call with false undoes repeated
    // calls with true.
    std::erase(f.names, name);
    if (fail) f.names.push_back(name);
    f.any = !f.names.empty();
}

void resetDatatypeCopyFailures() {
    CopyFailures& f = failures();
    std::lock_guard lock(f.mutex);
    f.names.clear();
    f.any = false;
}

}  // namespace host
