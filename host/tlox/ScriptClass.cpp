// Host-language classes that drivers define.
#include "host/tlox/ScriptClass.h"

#include "host/tlox/COSPackage.h"
#include "host/tlox/ObjectManager.h"

namespace host {
namespace {

using tlox::internal::makeInterned;

// Keeps its own copy of the definition, so the caller's ScriptMethodDef may go once the class is
// defined.
class ScriptMethodInfo final : public tlox::COSMethodInfo {
  public:
    ScriptMethodInfo(const ScriptMethodDef& def, tlox::COSInterned className)
        : name_(makeInterned(def.name)), className_(className), def_(def) {}
    tlox::COSInterned getName() const override { return name_; }
    bool isStatic() const override { return def_.isStatic; }
    void invoke(tlox::COSClient* client, int& nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]) override {
        // Recorded before the body runs, so a call whose body raises is still listed. The body
        // itself never receives the client; only the record keeps it.
        scriptMethodCalls().record({className_.str(), name_.str(), client});
        def_.body(nlhs, plhs, nrhs, prhs);
    }

  private:
    tlox::COSInterned name_;
    tlox::COSInterned className_;
    ScriptMethodDef def_;
};

// Each accessor tests its callable first, because calling an empty std::function throws
// std::bad_function_call.
class ScriptPropInfo final : public tlox::COSPropInfo {
  public:
    explicit ScriptPropInfo(const ScriptPropertyDef& def) : name_(makeInterned(def.name)), def_(def) {}
    tlox::COSInterned getName() const override { return name_; }
    tlox::COSValue getValue(tlox::COSInterface* object) override {
        return def_.get ? def_.get(object) : tlox::COSValue();
    }
    void setValue(tlox::COSInterface* object, tlox::COSValue value) override {
        if (def_.set) def_.set(object, value);
    }
    void releaseValue(tlox::COSInterface* object, tlox::COSValue value) override {
        if (def_.release) def_.release(object, value);
    }

  private:
    tlox::COSInterned name_;
    ScriptPropertyDef def_;
};

// The constructor: the first superclass's constructor with the same inputs.
class ScriptConstructor final : public tlox::COSMethodInfo {
  public:
    ScriptConstructor(tlox::COSInterned name, tlox::COSInterned super) : name_(name), super_(super) {}
    tlox::COSInterned getName() const override { return name_; }
    // The superclass is looked up by name at each call, not when the class is defined. With no
    // superclass, or one that is not found, the call returns with nlhs and plhs untouched. These
    // calls are not recorded in scriptMethodCalls().
    void invoke(tlox::COSClient* client, int& nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]) override {
        if (super_.isEmpty()) return;
        tlox::COSClass* super = tlox::findClassByName(super_);
        if (!super) return;
        // A class's constructor method goes by its short name. If the superclass is itself a
        // script class, this reaches its ScriptConstructor, which forwards to its own first
        // superclass in turn.
        if (tlox::COSMethodInfo* ctor = super->findMethod(super->getShortName()))
            ctor->invoke(client, nlhs, plhs, nrhs, prhs);
    }

  private:
    tlox::COSInterned name_;
    tlox::COSInterned super_;
};

// Owns the definition that defineClass reads; getName() points into it, so that pointer is good
// only while this object lives.
class ScriptClassInfo final : public tlox::COSClassInfo {
  public:
    ScriptClassInfo(ScriptClassDef def, std::vector<ScriptPropertyDef> properties)
        : def_(std::move(def)), properties_(std::move(properties)) {}
    const char* getName() const override { return def_.name.c_str(); }
    void defineClass(tlox::COSClass* cls, tlox::COSValue) override {
        bool first = true;
        for (const std::string& s : def_.superclasses) {
            // Only the first name gets the flag true: superclasses {"p.A", "q.B"} are added as p.A
            // with true, then q.B with false.
            cls->addSuperclass(makeInterned(s), first, 0, true);
            first = false;
        }
        for (const ScriptMethodDef& m : def_.methods) cls->addMethod(new ScriptMethodInfo(m, cls->getName()));
        for (const std::string& e : def_.events) cls->addEvent(new tlox::COSEventInfo(makeInterned(e)));
        for (const ScriptPropertyDef& p : properties_) cls->addProperty(new ScriptPropInfo(p));
        // An empty name stands for "no superclass" and makes the constructor do nothing. With
        // {"p.A", "q.B"} only p.A's constructor method is run, never q.B's.
        const tlox::COSInterned super =
            def_.superclasses.empty() ? tlox::COSInterned() : makeInterned(def_.superclasses.front());
        cls->addMethod(new ScriptConstructor(cls->getShortName(), super));
    }

  private:
    ScriptClassDef def_;
    std::vector<ScriptPropertyDef> properties_;
};

// Serves as both description callbacks of a package registered here; the literal it returns lives
// for the whole process.
const char* noDescription(const char*) {
    return "";
}

}  // namespace

tlox::COSClass* defineScriptClass(const ScriptClassDef& def) {
    return defineScriptClass(def, {});
}

tlox::COSClass* defineScriptClass(const ScriptClassDef& def, std::vector<ScriptPropertyDef> properties) {
    const tlox::COSInterned packageName = makeInterned(def.package);
    // Looked up before registering, so a second class in the same package joins the existing one.
    tlox::COSPackage* package = tlox::COSPackage::getNamespace(packageName);
    if (!package) package = tlox::COSPackage::registerNamespace(packageName, noDescription, noDescription);
    return tlox::COSClassPtrHelper::getObject(
        package->addClassInfo(new ScriptClassInfo(def, std::move(properties))));
}

// Made on the first call and kept from then on; a reset empties the list but leaves the recorder
// in place, so references to it stay good.
Recorder<ScriptMethodCall>& scriptMethodCalls() {
    static Recorder<ScriptMethodCall> r;
    return r;
}

}  // namespace host
