// The declaration of a generated class, read top to bottom: identity, answers, trace texts,
// then properties, methods and events in host-visible order.
//
//   const ClassDef<Widget> kWidget = ClassDef<Widget>("Widget", &graphics::chart::getNamespace)
//       .superclass(&mixinSuperclassName)
//       .answers(traits{true, true})
//       .logger("graphics::chart::Widget::gqclassgen").source("chart/objects/Widget")
//       .traces({...})
//       .property<Dependent>("Size", type{"vextal.graphics.datatype.AnyData"}, word{0x2B44})
//       .staticMethod<&Widget::measureImpl>("measure", hidden, outputs{"any"});
//
// Templates only turn member pointers into thunks; the records are plain and every check and
// every use of them is written once, out of line.
#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "chart/framework/Assert.h"
#include "chart/framework/Attributes.h"
#include "chart/framework/GeneratedMethodInfo.h"
#include "chart/framework/Instance.h"
#include "chart/framework/ObjectCtorMI.h"
#include "chart/framework/SharedMessages.h"
#include "chart/framework/props/PropertyKinds.h"
#include "host/gqutils/DirtyFlags.h"
#include "host/gqutils/Mixin.h"
#include "host/tlox/COSPackage.h"

namespace chart::framework {

template <class F>
struct FunctionTraits;
template <class R, class... A>
struct FunctionTraits<R (*)(A...)> {
    using Result = R;
    static constexpr int arity = sizeof...(A);
};
template <class C, class R, class... A>
struct FunctionTraits<R (C::*)(A...)> {
    using Class = C;
    using Result = R;
    static constexpr int arity = sizeof...(A);
};

namespace detail {

template <class F>
void callAndReturn(F&& call, int& nlhs, zqArray* plhs[]) {
    if constexpr (std::is_void_v<decltype(call())>) {
        call();
    } else {
        returnResult(nlhs, plhs, matrix::unique_array(call()));
    }
}

// Static method `Fn(const zqArray*...)`: runs only with exactly its input count.
template <auto Fn, std::size_t... I>
void invokeStatic(GeneratedMethodInfo& info, tlox::COSClient*, int& nlhs, zqArray* plhs[], int nrhs,
                  zqArray* prhs[], std::index_sequence<I...>) {
    if (!info.acceptsInputCount(nrhs)) return;
    callAndReturn([&] { return Fn(prhs[I]...); }, nlhs, plhs);
}

// Instance method `T::Fn(const zqArray*...)`: the object is resolved first (raising whatever the
// count), then the count decides.
template <class T, auto Fn, std::size_t... I>
void invokeInstance(GeneratedMethodInfo& info, tlox::COSClient*, int& nlhs, zqArray* plhs[], int nrhs,
                    zqArray* prhs[], std::index_sequence<I...>) {
    T& object = *static_cast<T*>(info.objectOrRaise(nrhs, prhs));
    if (!info.acceptsInputCount(nrhs)) return;
    callAndReturn([&] { return (object.*Fn)(prhs[I + 1]...); }, nlhs, plhs);
}

// Fills the trailing input types with "any" when the declaration gave none, and checks the count.
void completeInputs(MethodRecord& r, std::size_t fixedInputs);

// The notice of a stored property through the class's doPostSet in the form the record names;
// the dirty-flags form needs a scene base (the internal check fails on a mixin).
template <class T>
void postSetThunk(void* p, tlox::COSInterface* object, tlox::COSPropInfo* info, const PostSetNotice& notice) {
    T& t = self<T>(p);
    if (notice.form == PostSetNotice::Form::twoFlags) {
        t.doPostSet(tlox::COSInterfacePtr(object), info, notice.first, notice.second);
        return;
    }
    if constexpr (requires { t.doPostSet(tlox::COSInterfacePtr(), info, gqutils::DirtyFlags{}); })
        t.doPostSet(tlox::COSInterfacePtr(object), info, static_cast<gqutils::DirtyFlags>(notice.flags));
    else
        QVCHART_ASSERT(false, "a dirty-flags notice goes to a scene node");
}

}  // namespace detail

// The full name of C's host class, for the error that says it is missing: a host class's own
// name, or a generated class's package and short name.
template <class C>
std::string classLabelOf() {
    if constexpr (requires { C::definition(); }) {
        const ClassDescription& d = C::definition();
        const tlox::COSPackage* package = d.package ? d.package() : nullptr;
        return package ? package->getName().str() + "." + d.shortName : std::string(d.shortName);
    } else if constexpr (requires { C::kClass.fullName; }) {
        return C::kClass.fullName;
    } else {
        return C::kClassName;
    }
}

// The name of the class whose class object `C::getClassInstance()` gives (registered on demand
// where C's class does so), as a superclass names it. A class is never defined without one of
// its superclasses, whose properties and methods every object would lack: when C's class cannot
// be had, "VEXTAL:class:RequireClass" names it.
template <class C>
tlox::COSInterned classNameOf() {
    tlox::COSClass* cls = C::getClassInstance();
    if (!cls) throwRequireClass(component_VEXTAL::catalog_class::key_RequireClass(classLabelOf<C>()));
    return cls->getName();
}

// The part of class M (a mixin) of a host object, or null when the object has none.
template <class M>
graphics::mixin::Mixin* mixinPartOf(tlox::COSInterface* object) {
    tlox::COSClass* cls = M::getClassInstance();
    if (!object || !cls) return nullptr;
    return static_cast<M*>(object->getLibraryObject(cls->getName()));
}

template <class T>
class ClassDef : public ClassDescription {
  public:
    ClassDef(const char* shortName, PackageFn package) {
        this->shortName = shortName;
        this->package = package;
        allocate = &allocateThunk<T>;
        deallocate = &deallocateThunk<T>;
        setup = [](void* p, tlox::COSInterfacePtr o) { self<T>(p).Setup(std::move(o)); };
        setupFailed = [](void* p, tlox::COSInterfacePtr o) { self<T>(p).SetupFailed(std::move(o)); };
        creationComplete = [](void* p, tlox::COSInterfacePtr o) {
            self<T>(p).CreationComplete(std::move(o));
        };
        // A class over a scene class: its library object stands for the scene parts it embeds.
        if constexpr (requires(T & t, tlox::COSInterned name) { t.partFor(name); })
            embeddedPart = [](void* p, tlox::COSInterned name) { return self<T>(p).partFor(name); };
    }

    // A superclass by the name its function gives when the class is defined; the first one
    // declared carries the first-superclass flag.
    ClassDef&& superclass(SuperclassNameFn name) && {
        superclasses.push_back({name, superclasses.empty(), 0, true});
        return std::move(*this);
    }
    // A superclass that carries the first-superclass flag as given (a class whose host
    // superclasses each count as first).
    ClassDef&& superclass(SuperclassNameFn name, bool first) && {
        superclasses.push_back({name, first, 0, true});
        return std::move(*this);
    }
    // A mixin superclass (a class of the host's Mixin kind, generated or the host's own): declared
    // as the next superclass, and its part of each object receives the class's lifecycle hooks.
    template <class M>
    ClassDef&& mixin() && {
        static_assert(std::is_base_of_v<graphics::mixin::Mixin, M>, "a mixin superclass is a Mixin");
        superclasses.push_back({&classNameOf<M>, superclasses.empty(), 0, true});
        mixins.push_back({&classNameOf<M>, &mixinPartOf<M>});
        return std::move(*this);
    }
    ClassDef&& allowedSubclass(const char* fullName) && {
        allowedSubclasses.push_back(fullName);
        return std::move(*this);
    }
    template <class... Tags>
    ClassDef&& answers(const Tags&... tags) && {
        static_assert((AttributeOf<Tags, ClassDescription> && ...),
                      "answers() takes class attributes such as traits");
        (tags.apply(*this), ...);
        return std::move(*this);
    }
    ClassDef&& logger(const char* channel) && {
        ClassDescription::logger = &classLogger(channel);
        return std::move(*this);
    }
    ClassDef&& source(const char* path) && {
        sourcePath = path;
        return std::move(*this);
    }
    ClassDef&& traces(const TraceTexts& texts) && {
        ClassDescription::traces = texts;
        return std::move(*this);
    }
    template <class Access>
    ClassDef&& constructor() && {
        constructorAccess = Access::value;
        return std::move(*this);
    }

    template <class Kind, class... Tags>
    ClassDef&& property(const char* name, const Tags&... tags) && {
        static_assert(PropertyKind<Kind, T>,
                      "a property is declared with a kind: Dependent, Mode, Stub, Object, Child, Internal, "
                      "Accessor, Definition or a pass-through kind");
        static_assert(
            (AttributeOf<Tags, PropertyRecord> && ...),
            "a property takes only property attributes (type, word, getAccess, setAccess, defaults)");
        PropertyRecord r;
        r.name = name;
        r.cast = &castThunk<T>;
        r.classInstance = &framework::getClassInstance<T>;
        r.owner = &T::definition;
        if constexpr (requires(T & t) { t.childRegistry(); })
            r.childRegistry = [](void* p) { return &self<T>(p).childRegistry(); };
        if constexpr (requires(T & t, tlox::COSPropInfo * info) {
                          t.doPostSet(tlox::COSInterfacePtr(), info, true, true);
                      })
            r.postSet = &detail::postSetThunk<T>;
        else
            static_assert(std::is_same_v<Kind, Dependent>,
                          "stored properties notify through the host base's two-flag doPostSet: the "
                          "class must be a mixin or a class over a scene class");
        Kind::template fill<T>(r);
        (tags.apply(r), ...);
        addProperty(std::move(r));
        return std::move(*this);
    }

    template <auto Fn, class... Tags>
    ClassDef&& staticMethod(const char* name, const Tags&... tags) && {
        using F = FunctionTraits<decltype(Fn)>;
        static_assert(!std::is_member_function_pointer_v<decltype(Fn)>,
                      "a static method is a plain function");
        static_assert((AttributeOf<Tags, MethodRecord> && ...), "a method takes only method attributes");
        MethodRecord r;
        r.name = name;
        r.isStatic = true;
        r.declaredInputs = F::arity;
        r.invoke = [](GeneratedMethodInfo& i, tlox::COSClient* c, int& nlhs, zqArray* plhs[], int nrhs,
                      zqArray* prhs[]) {
            detail::invokeStatic<Fn>(i, c, nlhs, plhs, nrhs, prhs, std::make_index_sequence<F::arity>{});
        };
        (tags.apply(r), ...);
        detail::completeInputs(r, 0);
        addMethod(std::move(r));
        return std::move(*this);
    }

    template <auto Fn, class... Tags>
    ClassDef&& method(const char* name, const Tags&... tags) && {
        using F = FunctionTraits<decltype(Fn)>;
        static_assert(std::is_base_of_v<typename F::Class, T>, "an instance method is a member of the class");
        static_assert((AttributeOf<Tags, MethodRecord> && ...), "a method takes only method attributes");
        MethodRecord r;
        r.name = name;
        r.declaredInputs = F::arity + 1;
        r.inputs.push_back({"object", "handle scalar"});
        r.invoke = [](GeneratedMethodInfo& i, tlox::COSClient* c, int& nlhs, zqArray* plhs[], int nrhs,
                      zqArray* prhs[]) {
            detail::invokeInstance<T, Fn>(i, c, nlhs, plhs, nrhs, prhs, std::make_index_sequence<F::arity>{});
        };
        (tags.apply(r), ...);
        detail::completeInputs(r, 1);
        addMethod(std::move(r));
        return std::move(*this);
    }

    // A method in the gateway form: `void T::fn(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[])`
    // for an instance method, which receives the inputs after the object (the output count is
    // handed over, not written back), or a plain function of that form for a static method,
    // which receives every input. The input types are the declared ones after the object.
    template <auto Fn, class... Tags>
    ClassDef&& gatewayMethod(const char* name, const Tags&... tags) && {
        constexpr bool isStatic = !std::is_member_function_pointer_v<decltype(Fn)>;
        if constexpr (isStatic)
            static_assert(std::is_invocable_v<decltype(Fn), int, zqArray**, int, zqArray**>,
                          "a static gateway method takes (nlhs, plhs, nrhs, prhs)");
        else
            static_assert(std::is_invocable_v<decltype(Fn), T&, int, zqArray**, int, zqArray**>,
                          "a gateway method takes (nlhs, plhs, nrhs, prhs)");
        static_assert((AttributeOf<Tags, MethodRecord> && ...), "a method takes only method attributes");
        MethodRecord r;
        r.name = name;
        r.isStatic = isStatic;
        if (!isStatic) r.inputs.push_back({"object", "handle scalar"});
        (tags.apply(r), ...);
        r.declaredInputs = static_cast<int>(r.inputs.size());
        r.invoke = [](GeneratedMethodInfo& i, tlox::COSClient*, int& nlhs, zqArray* plhs[], int nrhs,
                      zqArray* prhs[]) {
            if constexpr (isStatic) {
                if (i.acceptsInputCount(nrhs)) Fn(nlhs, plhs, nrhs, prhs);
            } else {
                T& object = *static_cast<T*>(i.objectOrRaise(nrhs, prhs));
                if (i.acceptsInputCount(nrhs)) (object.*Fn)(nlhs, plhs, nrhs - 1, prhs + 1);
            }
        };
        detail::completeInputs(r, isStatic ? 0 : 1);
        addMethod(std::move(r));
        return std::move(*this);
    }

    // Rows that a function appends at this place (the seven rows of a data channel): `append`
    // takes the definition and hands it back.
    template <class Rows>
    ClassDef&& rows(Rows&& append) && {
        static_assert(std::is_invocable_r_v<ClassDef&&, Rows, ClassDef&&>,
                      "rows() takes a function that appends rows to the definition and returns it");
        return std::forward<Rows>(append)(std::move(*this));
    }

    // A group of properties that a function adds to the class when it is defined, at this
    // place in the property order (the per-channel properties of a data class).
    ClassDef&& propertyGroup(const PropertyRecord& group) && {
        PropertyRecord r = group;
        r.addToClass = [](const PropertyRecord& g, tlox::COSClass* cls) {
            g.addGroup(cls, g.channel, g.name, g.groupFlagA, g.groupFlagB);
        };
        addProperty(std::move(r));
        return std::move(*this);
    }

    // A pointer field holding a value in a host datatype's internal form, freed by the destructor.
    template <auto Field>
    ClassDef&& datatypeField(const char* datatype) && {
        using M = MemberOf<decltype(Field)>;
        static_assert(std::is_pointer_v<typename M::Value>,
                      "a datatype-held field is a pointer in the datatype's internal form");
        datatypeFields.push_back(
            {datatype, [](void* p) { return tlox::COSValue::fromPointer(self<T>(p).*Field); }});
        return std::move(*this);
    }

    ClassDef&& event(const char* name, const tlox::COSEventTraits& traits = {}) && {
        addEvent(name, traits);
        return std::move(*this);
    }
};

}  // namespace chart::framework
