// The declaration of a host-level class (HostLevelClassInfo), read top to bottom: its answers, then
// its methods in host order, each with the class's own invoke. The library object of a host
// object is `T(hostObject)`.
//
//   const HostLevelClassDef<Source> kSource = HostLevelClassDef<Source>("Source")
//       .answers(traits{true, true}, okToDestroy, hiddenClass)
//       .method("getData", &invokeGetData, describedAs{"Get some data"},
//               namedInputs{{"obj", "handle scalar"}, {"subscripts", "any"}},
//               namedOutputs{{"data", "cell"}}, optionalInputs{1});
#pragma once

#include <utility>

#include "chart/framework/Attributes.h"

namespace chart::framework {

template <class T>
class HostLevelClassDef : public ClassDescription {
  public:
    explicit HostLevelClassDef(const char* shortName) {
        this->shortName = shortName;
        ClassDescription::answers.isConstructedOnLoad = false;
        ownConstructor = true;
        allocate = [](tlox::COSInterface* object) -> void* { return new T(object); };
        deallocate = [](void* instance) { delete static_cast<T*>(instance); };
    }

    template <class... Tags>
    HostLevelClassDef&& answers(const Tags&... tags) && {
        static_assert((AttributeOf<Tags, ClassDescription> && ...),
                      "answers() takes class attributes such as traits or hiddenClass");
        (tags.apply(*this), ...);
        return std::move(*this);
    }

    // `invoke` runs for every call, whatever the input count; the inputs are the declared ones.
    template <class... Tags>
    HostLevelClassDef&& method(const char* name, InvokeFn invoke, const Tags&... tags) && {
        static_assert((AttributeOf<Tags, MethodRecord> && ...), "a method takes only method attributes");
        MethodRecord r;
        r.name = name;
        r.invoke = invoke;
        (tags.apply(r), ...);
        r.declaredInputs = static_cast<int>(r.inputs.size());
        addMethod(std::move(r));
        return std::move(*this);
    }
};

}  // namespace chart::framework
