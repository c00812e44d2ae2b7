// The classes a context holds, as the host language would meet them: every registered class with
// a provider, a host-language subclass of every mixin among them, and each class's property
// table (its own properties, then the inherited ones). Tests and fuzz targets that must cover
// every class iterate these, so that a class registered later is covered without naming it.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "host/tlox/COSClass.h"
#include "host/tlox/COSPackage.h"
#include "host/tlox/ScriptClass.h"

namespace testing_support {

inline constexpr const char* kMixinClass = "vextal.graphics.mixin.Mixin";
inline constexpr const char* kSubclassPackage = "demo.subclasses";

// Every class of every package of the current context that has a provider, by package name and
// then in registration order (the subclasses this file defines excluded).
inline std::vector<tlox::COSClass*> registeredClasses() {
    std::vector<tlox::COSClass*> out;
    for (const auto& [name, package] : tlox::COSPackage::allNamespaces()) {
        if (name == kSubclassPackage) continue;
        for (const std::string& shortName : package->classNames()) {
            tlox::COSClass* cls = tlox::findClassByName(tlox::internal::makeInterned(name + "." + shortName));
            if (cls && cls->getClassInfo()) out.push_back(cls);
        }
    }
    return out;
}

// A host-language subclass of each mixin (each class that is a Mixin), defined in the current
// context under "demo.subclasses.<Short>Subclass".
inline std::vector<tlox::COSClass*> mixinSubclasses(const std::vector<tlox::COSClass*>& classes) {
    std::vector<tlox::COSClass*> out;
    for (tlox::COSClass* cls : classes)
        if (cls->isA(tlox::internal::makeInterned(kMixinClass)))
            out.push_back(host::defineScriptClass(
                {kSubclassPackage, cls->getShortName().str() + "Subclass", {cls->getName().str()}, {}, {}}));
    return out;
}

// The registered classes followed by a host-language subclass of each mixin.
inline std::vector<tlox::COSClass*> classesToConstruct() {
    std::vector<tlox::COSClass*> classes = registeredClasses();
    const std::vector<tlox::COSClass*> subclasses = mixinSubclasses(classes);
    classes.insert(classes.end(), subclasses.begin(), subclasses.end());
    return classes;
}

// The property infos a class answers to: its own, then its superclasses' (depth first), each
// name once.
inline std::vector<tlox::COSPropInfo*> propertyTable(tlox::COSClass* cls) {
    std::vector<tlox::COSPropInfo*> out;
    std::set<std::string> seen;
    std::vector<tlox::COSClass*> pending{cls};
    std::set<tlox::COSClass*> visited;
    while (!pending.empty()) {
        tlox::COSClass* c = pending.front();
        pending.erase(pending.begin());
        if (!visited.insert(c).second) continue;
        for (tlox::COSPropInfo* p : c->properties())
            if (seen.insert(p->getName().str()).second) out.push_back(p);
        const std::vector<tlox::COSClass*> supers = c->resolvedSuperclasses();
        pending.insert(pending.begin(), supers.begin(), supers.end());
    }
    return out;
}

}  // namespace testing_support
