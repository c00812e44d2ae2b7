// Classes of the class-object system.
#include "host/tlox/COSClass.h"

#include <algorithm>
#include <atomic>
#include <new>
#include <string_view>

#include "host/tlox/COSPackage.h"

namespace tlox {
namespace {
// Holds what a class declares and builds it on demand: the first query that needs the definition
// has the class info fill the lists through the add methods. Lookups of properties, methods and
// events try the class's own list, then its superclasses, which are found by name through their
// packages. The two counters follow the live class and method infos through their allocation
// operators.
std::atomic<long> gLiveClassInfos{0};
std::atomic<long> gLiveMethodInfos{0};
}  // namespace

void* COSClassInfo::operator new(std::size_t size) {
    void* p = ::operator new(size);
    // Counted only once the memory is there, so a failed allocation leaves the count unchanged.
    ++gLiveClassInfos;
    return p;
}
void COSClassInfo::operator delete(void* p) noexcept {
    if (!p) return;
    --gLiveClassInfos;
    ::operator delete(p);
}
void* COSMethodInfo::operator new(std::size_t size) {
    void* p = ::operator new(size);
    ++gLiveMethodInfos;
    return p;
}
void COSMethodInfo::operator delete(void* p) noexcept {
    if (!p) return;
    --gLiveMethodInfos;
    ::operator delete(p);
}

COSClass::COSClass(COSPackage* package, COSInterned fullName, COSInterned shortName, COSClassInfo* info)
    : package_(package),
      name_(fullName),
      shortName_(shortName),
      info_(info),
      definitionClient_(fullName.str(), false) {}

COSClass::~COSClass() {
    // The lists are emptied while `info_`, which the class owns, still exists.
    clearDefinition();
    delete info_;
}

void COSClass::clearDefinition() {
    superclasses_.clear();
    properties_.clear();
    methods_.clear();
    events_.clear();
    allowedSubclasses_.clear();
    customSet_.clear();
}

void COSClass::ensureDefined() {
    // `defining_` keeps a query made during the definition from starting it again; such a query
    // sees just the entries added so far.
    if (defined_ || defining_ || !info_) return;
    defining_ = true;
    try {
        info_->defineClass(this, COSValue::fromPointer(&definitionClient_));
    } catch (...) {
        defining_ = false;
        // A half-filled definition is dropped, so the next query starts from empty lists and does
        // not add entries twice.
        clearDefinition();
        throw;
    }
    defining_ = false;
    defined_ = true;
}

void COSClass::addSuperclass(COSInterned name, bool first, int reserved, bool inherit) {
    superclasses_.push_back({name, first, reserved, inherit});
}
void COSClass::addProperty(COSPropInfo* info) {
    properties_.emplace_back(info);
}
COSMethodInfo* COSClass::addMethod(COSMethodInfo* info) {
    methods_.emplace_back(info);
    return info;
}
void COSClass::addEvent(COSEventInfo* info) {
    events_.emplace_back(info);
}
void COSClass::addAllowedSubclass(COSInterned fullName) {
    allowedSubclasses_.push_back(fullName);
}
void COSClass::turnOnCustomSet(COSInterned property) {
    customSet_.push_back(property);
}

const std::vector<COSClass::Superclass>& COSClass::superclasses() {
    ensureDefined();
    return superclasses_;
}

std::vector<COSPropInfo*> COSClass::properties() {
    ensureDefined();
    std::vector<COSPropInfo*> out;
    for (const auto& p : properties_) out.push_back(COSPropInfoPtrHelper::getObject(p));
    return out;
}

std::vector<COSMethodInfo*> COSClass::methods() {
    ensureDefined();
    std::vector<COSMethodInfo*> out;
    for (const auto& m : methods_) out.push_back(m.get());
    return out;
}

std::vector<COSEventInfo*> COSClass::events() {
    ensureDefined();
    std::vector<COSEventInfo*> out;
    for (const auto& e : events_) out.push_back(e.get());
    return out;
}

const std::vector<COSInterned>& COSClass::allowedSubclasses() {
    ensureDefined();
    return allowedSubclasses_;
}

bool COSClass::isCustomSetOn(COSInterned property) {
    ensureDefined();
    // Asks this class's own list only; a custom set turned on in a superclass is not seen here.
    return std::find(customSet_.begin(), customSet_.end(), property) != customSet_.end();
}

std::vector<COSClass*> COSClass::resolvedSuperclasses() {
    std::vector<COSClass*> out;
    // A superclass whose name finds no class is skipped rather than raised, and so is the class
    // itself.
    for (const Superclass& s : superclasses())
        if (COSClass* c = findClassByName(s.name); c && c != this) out.push_back(c);
    return out;
}

bool COSClass::isA(COSInterned fullName) {
    if (fullName == name_) return true;
    // Names are compared before classes are resolved, so a direct superclass counts even when its
    // class cannot be found.
    for (const Superclass& s : superclasses())
        if (s.name == fullName) return true;
    for (COSClass* c : resolvedSuperclasses())
        if (c->isA(fullName)) return true;
    return false;
}

PropInfoPtr COSClass::findPropInfo(COSInterned name) {
    ensureDefined();
    // The class's own property comes first and so hides one of the same name in a superclass.
    for (const auto& p : properties_)
        if (COSPropInfoPtrHelper::getObject(p)->getName() == name) return PropInfoPtr(p);
    // Goes depth first: a superclass is searched with its ancestors before the next one in
    // declared order, and the first match wins.
    for (COSClass* c : resolvedSuperclasses())
        if (PropInfoPtr found = c->findPropInfo(name); !!found) return found;
    return PropInfoPtr();
}

COSMethodInfo* COSClass::findMethod(COSInterned name) {
    ensureDefined();
    for (const auto& m : methods_)
        if (m->getName() == name) return m.get();
    for (COSClass* c : resolvedSuperclasses())
        if (COSMethodInfo* found = c->findMethod(name)) return found;
    return nullptr;
}

bool COSClass::hasEvent(COSInterned name) {
    ensureDefined();
    for (const auto& e : events_)
        if (e->getName() == name) return true;
    for (COSClass* c : resolvedSuperclasses())
        if (c->hasEvent(name)) return true;
    return false;
}

void COSCustomMetaClass::turnOnCustomSet(COSClass* cls, const char* property) {
    cls->turnOnCustomSet(internal::makeInterned(property));
}

COSClass* findClassByName(COSInterned fullName) {
    const std::string_view text = fullName.str();
    if (text.empty()) return nullptr;
    // A name without a dot is a class of the top-level package (such as "table").
    const std::size_t dot = text.rfind('.');
    // For "a.b.C" the last dot is at 3, which gives the package "a.b" and the class "C"; "table"
    // has no dot and is looked up whole in the package named "".
    const bool topLevel = dot == std::string_view::npos;
    COSPackage* package =
        COSPackage::getNamespace(internal::makeInterned(topLevel ? "" : text.substr(0, dot)));
    if (!package) return nullptr;
    const COSInterned shortName = internal::makeInterned(topLevel ? text : text.substr(dot + 1));
    return COSClassPtrHelper::getObject(package->findClass(shortName, 0));
}

}  // namespace tlox

namespace host {
long liveClassInfos() {
    return tlox::gLiveClassInfos.load();
}
long liveMethodInfos() {
    return tlox::gLiveMethodInfos.load();
}
}  // namespace host
