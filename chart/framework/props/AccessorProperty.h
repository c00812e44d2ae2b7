// The accessor kind: a host-array property whose get, set and release are member functions of
// the library object (`tlox::COSPropCPPT<T, zqArray*>`), with a default array made when the
// class is defined. No custom-set switch follows it.
#pragma once

#include <type_traits>

#include "chart/framework/ClassDescription.h"
#include "chart/framework/HostArrayRoutines.h"
#include "host/tlox/COSPropCPPT.h"

namespace chart::framework {

//   zqArray* T::get();  void T::set(zqArray*);  void T::release(zqArray*);
template <auto Getter, auto Setter, auto Releaser>
struct Accessor {
    template <class T>
    static void fill(PropertyRecord& r) {
        static_assert(std::is_convertible_v<decltype(Getter), zqArray* (T::*)()>,
                      "an accessor getter is `zqArray* T::get()`");
        static_assert(std::is_convertible_v<decltype(Setter), void (T::*)(zqArray*)>,
                      "an accessor setter is `void T::set(zqArray*)`");
        static_assert(std::is_convertible_v<decltype(Releaser), void (T::*)(zqArray*)>,
                      "an accessor releaser is `void T::release(zqArray*)`");
        r.customSet = false;
        r.addToClass = [](const PropertyRecord& p, tlox::COSClass* cls) {
            // The property info copies the default; this one goes once it is added.
            const HeldArray defaultValue(p.arrayDefault ? p.arrayDefault() : nullptr);
            tlox::COSPropCPPT<T, zqArray*>::create(
                cls, internName(p.name), internName(p.datatype),
                defaultValue ? tlox::COSValue::fromPointer(defaultValue.get()) : tlox::COSValue(), Getter,
                Setter, Releaser, p.getAccess, p.setAccess, p.attributes, p.description);
        };
    }
};

}  // namespace chart::framework
