// The graphics datatype library's datatype registration.
#include "host/gqdatatypes/RegisterDatatype.h"

#include <map>
#include <mutex>
#include <stdexcept>

#include "host/foundation/vrk/ClassObjectStore.h"
#include "host/gqdatatypes/RegisterNamespace.h"

namespace graphics::datatype {
namespace {

// Files each datatype twice: in the host's type repository under its full name, and in a list per
// package that registeredDatatypes reads back. Registration asks the class-object store to create
// the registry, while the query only looks for one and gives an empty list when there is none. The
// mutex guards the map alone, not the package and repository steps that come before it.
struct DatatypeRegistry {
    std::mutex mutex;
    std::map<std::string, std::vector<RegisteredDatatype>> byPackage;
};

DatatypeRegistry* registry(bool create) { return host::classObjectStore<DatatypeRegistry>(create); }

}  // namespace

void register_datatype(const char* package, DescribeFn describe, DescribeFn details, const char* name,
                       tlox::COSDataType* type) {
    if (!package || !name || !type)
        throw std::invalid_argument("register_datatype: package, name and type are required");
    DatatypeRegistry* r = registry(true);
    if (!r) throw std::logic_error("register_datatype: no context is current");
    // A package that already exists keeps its own describe functions; the ones passed here are
    // then ignored.
    if (!tlox::COSPackage::getNamespace(tlox::internal::makeInterned(package)))
        register_namespace(package, describe, details);
    tlox::COSTypeRepository::addTypeReference(tlox::internal::makeInterned(std::string(package) + "." + name),
                                              type);
    std::lock_guard lock(r->mutex);
    r->byPackage[package].push_back(RegisteredDatatype{name, type});
}

std::vector<RegisteredDatatype> registeredDatatypes(const std::string& package) {
    DatatypeRegistry* r = registry(false);
    if (!r) return {};
    std::lock_guard lock(r->mutex);
    auto it = r->byPackage.find(package);
    // The result is a copy made under the lock, so callers can walk it while others register.
    return it == r->byPackage.end() ? std::vector<RegisteredDatatype>{} : it->second;
}

}  // namespace graphics::datatype
