// Classes of the class-object system: a class of a package, defined lazily through its class
// info, with ordered superclasses, property, method and event infos and allowed subclasses.
#pragma once

#include <memory>
#include <vector>

#include "host/tlox/COSClassInfo.h"
#include "host/tlox/COSClient.h"
#include "host/tlox/COSMethodInfo.h"
#include "host/tlox/COSPropInfo.h"

namespace tlox {

class COSPackage;

class COSClass : public COSInterface {
  public:
    struct Superclass {
        COSInterned name;
        bool first;
        int reserved;
        bool inherit;
    };

    // `info` may be null for a class the host declares without a provider.
    COSClass(COSPackage* package, COSInterned fullName, COSInterned shortName, COSClassInfo* info);
    ~COSClass() override;

    COSInterned getName() const { return name_; }  // interned full name
    COSInterned getShortName() const { return shortName_; }
    COSPackage* getPackage() const { return package_; }  // null once the package is gone
    void detachFromPackage() { package_ = nullptr; }
    COSClassInfo* getClassInfo() const { return info_; }

    // Runs the class info's definition once, on first need, handing it the class's own client
    // (definitionClient). A definition that raises leaves the class undefined (and empty); the
    // error passes on.
    void ensureDefined();
    // The client that the host gives the class info with its definition: the class's own, named
    // after the class and not public.
    COSClient* definitionClient() { return &definitionClient_; }
    bool isDefined() const { return defined_; }

    // --- while defined (the class info calls these) ---
    void addSuperclass(COSInterned name, bool first, int reserved, bool inherit);
    void addProperty(COSPropInfo* info);            // the class keeps the info
    COSMethodInfo* addMethod(COSMethodInfo* info);  // the class keeps the info; returns it
    void addEvent(COSEventInfo* info);              // the class keeps the info
    void addAllowedSubclass(COSInterned fullName);
    void turnOnCustomSet(COSInterned property);

    // --- queries (each defines the class first) ---
    const std::vector<Superclass>& superclasses();
    std::vector<COSPropInfo*> properties();
    std::vector<COSMethodInfo*> methods();
    std::vector<COSEventInfo*> events();
    const std::vector<COSInterned>& allowedSubclasses();
    bool isCustomSetOn(COSInterned property);
    // True for the class itself and every class it derives from, by interned full name.
    bool isA(COSInterned fullName);
    // The property info of that name, own or inherited; empty when absent.
    PropInfoPtr findPropInfo(COSInterned name);
    // The method of that name, own first, then the superclasses' in their order; null if none.
    COSMethodInfo* findMethod(COSInterned name);
    bool hasEvent(COSInterned name);
    // The superclasses that name a registered class, in declaration order.
    std::vector<COSClass*> resolvedSuperclasses();

  private:
    void clearDefinition();

    COSPackage* package_;
    COSInterned name_;
    COSInterned shortName_;
    COSClassInfo* info_;
    COSClient definitionClient_;
    bool defined_ = false;
    bool defining_ = false;
    std::vector<Superclass> superclasses_;
    std::vector<COSInterfacePtr> properties_;
    std::vector<std::unique_ptr<COSMethodInfo>> methods_;
    std::vector<std::unique_ptr<COSEventInfo>> events_;
    std::vector<COSInterned> allowedSubclasses_;
    std::vector<COSInterned> customSet_;
};

// A counted reference to a class, and how the class is read from it.
using COSClassPtr = COSInterfacePtr;
struct COSClassPtrHelper {
    static COSClass* getObject(const COSClassPtr& p) { return static_cast<COSClass*>(p.get()); }
};

struct COSCustomMetaClass {
    static void turnOnCustomSet(COSClass* cls, const char* property);
};

// The registered class of that full name ("package.Short", or "Short" for a class of the
// top-level package) in the current context or process, or null.
COSClass* findClassByName(COSInterned fullName);

}  // namespace tlox
