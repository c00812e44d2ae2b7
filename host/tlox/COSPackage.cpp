// Packages of the host class-object system and their registry (per context or per process).
#include "host/tlox/COSPackage.h"

#include "host/foundation/vrk/ClassObjectStore.h"
#include "host/tlox/COSClass.h"

namespace tlox {

// Holds the named packages, each with its list of classes, in a registry that belongs to the
// current context or to the process. Registering a package creates the registry on demand, while
// lookups treat an absent one as empty. The registry's mutex guards the packages and their
// registration counts, and each package's own mutex guards its classes. The registry owns the
// packages, so a package pointer handed out is valid only until its name is registered again or
// the registry goes.
struct PackageRegistry {
    std::mutex mutex;
    std::map<std::string, std::unique_ptr<COSPackage>> packages;
    std::map<std::string, int> registrations;
};

// The registry of the current context when class objects live per context, else the process's.
static PackageRegistry* registry(bool create) { return host::classObjectStore<PackageRegistry>(create); }

COSPackage::~COSPackage() {
    // Each class was given a pointer to this package when it was made, and a counted reference
    // elsewhere can keep the class alive longer than the package.
    for (const auto& entry : classes_) COSClassPtrHelper::getObject(entry.second)->detachFromPackage();
}

COSInterfacePtr COSPackage::findClass(COSInterned shortName, int) const {
    std::lock_guard lock(mutex_);
    for (const auto& [name, cls] : classes_)
        if (name == shortName) return cls;
    return COSInterfacePtr();
}

COSInterfacePtr COSPackage::addClassInfo(COSClassInfo* info) {
    const COSInterned shortName = internal::makeInterned(info->getName());
    // Package "a.b" with info name "C" gives "a.b.C"; the top-level package gives plain "C",
    // without a leading dot.
    const COSInterned fullName =
        name_.str().empty() ? shortName : internal::makeInterned(name_.str() + "." + shortName.str());
    COSInterfacePtr cls(new COSClass(this, fullName, shortName, info));
    std::lock_guard lock(mutex_);
    for (auto& [name, existing] : classes_)
        if (name == shortName) {
            // Replacing in place keeps the position: adding A, B and then A again still lists A,
            // B.
            existing = cls;
            return cls;
        }
    classes_.emplace_back(shortName, cls);
    return cls;
}

COSInterfacePtr COSPackage::addClassInfo(COSClassInfo* info, int first, int second) {
    host::classInfoAdditions().record({name_.str(), info->getName(), first, second});
    return addClassInfo(info);
}

std::vector<std::string> COSPackage::classNames() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (const auto& entry : classes_) out.push_back(entry.first.str());
    return out;
}

COSPackage* COSPackage::getNamespace(COSInterned name) {
    PackageRegistry* r = registry(false);
    if (!r) return nullptr;
    std::lock_guard lock(r->mutex);
    auto it = r->packages.find(name.str());
    return it == r->packages.end() ? nullptr : it->second.get();
}

COSPackage* COSPackage::registerNamespace(COSInterned name, DescribeFn describe, DescribeFn details) {
    PackageRegistry* r = registry(true);
    // A null registry even with create set means there is no context to hold one.
    if (!r) throw std::logic_error("registerNamespace: no context is current");
    std::lock_guard lock(r->mutex);
    auto& slot = r->packages[name.str()];
    // Replacing a package destroys the old one while the registry mutex is held, so nothing its
    // destructor calls may lock the registry again.
    slot = std::make_unique<COSPackage>(name, describe, details);
    // The count outlives the replaced package: registering one name twice leaves one package and a
    // count of 2.
    ++r->registrations[name.str()];
    return slot.get();
}

std::map<std::string, COSPackage*> COSPackage::allNamespaces() {
    std::map<std::string, COSPackage*> out;
    PackageRegistry* r = registry(false);
    if (!r) return out;
    std::lock_guard lock(r->mutex);
    for (auto& [name, pkg] : r->packages) out[name] = pkg.get();
    return out;
}

}  // namespace tlox

namespace host {

Recorder<ClassInfoAddition>& classInfoAdditions() {
    static Recorder<ClassInfoAddition> r;
    return r;
}

int namespaceRegistrations(const std::string& name) {
    tlox::PackageRegistry* r = tlox::registry(false);
    if (!r) return 0;
    std::lock_guard lock(r->mutex);
    // Uses find rather than operator[], so asking about an unknown name adds no entry.
    auto it = r->registrations.find(name);
    return it == r->registrations.end() ? 0 : it->second;
}

}  // namespace host
