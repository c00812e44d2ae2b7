// Packages of the host class-object system: named namespaces that hold classes.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "host/tlox/COSInterfacePtr.h"
#include "host/tlox/Interned.h"
#include "host/util/Recorder.h"
#include <vector>

namespace tlox {

class COSClassInfo;

class COSPackage {
public:
    using DescribeFn = const char* (*)(const char*);

    COSPackage(COSInterned name, DescribeFn describe, DescribeFn details)
        : name_(name), describe_(describe), details_(details) {}
    COSPackage(const COSPackage&) = delete;
    COSPackage& operator=(const COSPackage&) = delete;
    // Classes that outlive their package (held by live objects) answer no package from then on.
    ~COSPackage();

    COSInterned getName() const { return name_; }
    // The texts the package's callbacks give for its name ("" without a callback).
    std::string getDescription() const { return describe_ ? describe_(name_.c_str()) : ""; }
    std::string getDetails() const { return details_ ? details_(name_.c_str()) : ""; }

    // The class of that short name, or empty. `flags` is the host's and unused here.
    COSInterfacePtr findClass(COSInterned shortName, int flags) const;
    // Adds a class "<package>.<info's name>" provided by `info`, which the class keeps from
    // now on; in the top-level package (named "") the class's full name is its short name. A
    // second class of one name replaces the first.
    COSInterfacePtr addClassInfo(COSClassInfo* info);
    // The same, with the two further arguments of the host's add-class-info operation; they
    // mean nothing here and are recorded (host::classInfoAdditions).
    COSInterfacePtr addClassInfo(COSClassInfo* info, int first, int second);
    // The short names of the classes, in the order they were added.
    std::vector<std::string> classNames() const;

    // The registered package of that name in the current context (or the process), or null.
    static COSPackage* getNamespace(COSInterned name);
    // Registers a new package; a second registration of one name replaces the first.
    static COSPackage* registerNamespace(COSInterned name, DescribeFn describe, DescribeFn details);
    // The names of every registered package, sorted.
    static std::map<std::string, COSPackage*> allNamespaces();

private:
    COSInterned name_;
    DescribeFn describe_;
    DescribeFn details_;
    mutable std::mutex mutex_;
    std::vector<std::pair<COSInterned, COSInterfacePtr>> classes_;
};

}  // namespace tlox

namespace host {
// One call of the add-class-info operation with its further arguments.
struct ClassInfoAddition {
    std::string package;
    std::string shortName;
    int first;
    int second;
};
Recorder<ClassInfoAddition>& classInfoAdditions();

// How many times register_namespace ran for a name, in the current context or the process.
int namespaceRegistrations(const std::string& name);
}  // namespace host
