// The base of a generated class without a host base: the host object is held as a plain,
// non-owning pointer, and the hooks only trace (Setup also looks up the class info).
#pragma once

#include "chart/framework/ClassLookup.h"
#include "chart/framework/FunctionTraceScope.h"

namespace chart::framework {

// Defines the lifecycle hooks of a class that has no host base, and gives them default bodies that
// mostly just trace. PlainObject holds the virtual interface and the host pointer; PlainClass,
// which takes the derived class T as its parameter, fills in the hooks from T::definition(), the
// source of the trace texts and the logger.
class PlainObject {
  public:
    PlainObject() = default;
    PlainObject(const PlainObject&) = delete;
    PlainObject& operator=(const PlainObject&) = delete;

    virtual bool textQuery(const char*) const { return false; }
    virtual ~PlainObject() = default;
    virtual void Setup(tlox::COSInterfacePtr object) = 0;
    virtual void SetupFailed(tlox::COSInterfacePtr object) = 0;
    virtual void CreationComplete(tlox::COSInterfacePtr object) = 0;
    virtual void ApplyingDefaults(tlox::COSInterfacePtr object) = 0;
    virtual void DefaultsApplied(tlox::COSInterfacePtr object, bool value) = 0;

    tlox::COSInterface* hostObject() const { return host_; }
    void bindHost(tlox::COSInterface* object) { host_ = object; }

  private:
    // Null until bindHost is called; nothing here clears it when the host object goes away.
    tlox::COSInterface* host_ = nullptr;
};

template <class T>
class PlainClass : public PlainObject {
  public:
    using COSInfo = ClassInfo<T>;
    static constexpr bool kFillsClassCacheOnConstruction = false;

    static tlox::COSClass* getClassInstance() { return framework::getClassInstance<T>(); }

    void Setup(tlox::COSInterfacePtr) override {
        // The named scope object lives to the end of the hook, so the class info lookup below runs
        // inside the trace.
        const FunctionTraceScope trace = traceOf(T::definition().traces.setup);
        // Called for its lookup alone; the result is dropped.
        getClassInfo<T>();
    }
    void SetupFailed(tlox::COSInterfacePtr) override {}
    void CreationComplete(tlox::COSInterfacePtr) override {
        const FunctionTraceScope trace = traceOf(T::definition().traces.creationComplete);
    }
    void ApplyingDefaults(tlox::COSInterfacePtr) override {
        const FunctionTraceScope trace = traceOf(T::definition().traces.applyingDefaults);
    }
    void DefaultsApplied(tlox::COSInterfacePtr, bool) override {
        const FunctionTraceScope trace = traceOf(T::definition().traces.defaultsApplied);
    }

  protected:
    // Combines the hook's own signature and line with the class-wide logger and source path; the
    // logger pointer is dereferenced, so it must be set.
    static FunctionTraceScope traceOf(const TraceText& t) {
        const ClassDescription& d = T::definition();
        return FunctionTraceScope(*d.logger, t.signature, d.sourcePath, t.line);
    }
};

}  // namespace chart::framework
