// The property kinds as templates over member pointers. Each kind turns its member pointers into
// thunks on a plain property record and names the property info that the record makes.
#pragma once

#include <concepts>
#include <cstdint>
#include <type_traits>

#include "chart/framework/ClassDescription.h"
#include "chart/framework/definitions/PropertyDefinition.h"
#include "chart/framework/definitions/PropertyStorage.h"
#include "chart/framework/props/AccessorProperty.h"
#include "chart/framework/props/DependentPropInfo.h"
#include "chart/framework/props/InternalPropInfo.h"
#include "chart/framework/props/ModePropInfo.h"
#include "chart/framework/props/ObjectPropInfo.h"
#include "chart/framework/props/PassThroughPropInfos.h"
#include "chart/framework/props/StubPropInfo.h"

namespace chart::framework {

template <class M>
struct MemberOf;
template <class C, class V>
struct MemberOf<V C::*> {
    using Class = C;
    using Value = V;
};

// The library object of class T stored in a record's void* is always a T*.
template <class T>
T& self(void* instance) {
    return *static_cast<T*>(instance);
}

// A public property that stores nothing: forwards to "<P>_I" and switches "<P>Mode" to manual.
struct Dependent {
    template <class T>
    static void fill(PropertyRecord& r) {
        r.make = &gqutils::DependentPropInfo::make;
        r.dependsOnCompanions = true;
    }
};

// A public property with hand-written accessors (detail::fillStubAccessors) in place of a
// companion: its get and set are theirs, it switches no mode, and its default is the null word.
template <auto Getter, auto Setter>
struct DependentStub {
    template <class T>
    static void fill(PropertyRecord& r);
};

// The auto/manual byte of a public property: a field `std::uint8_t T::*`.
template <auto Field>
struct Mode {
    template <class T>
    static void fill(PropertyRecord& r) {
        using M = MemberOf<decltype(Field)>;
        static_assert(std::is_same_v<typename M::Value, std::uint8_t>,
                      "a mode property keeps its mode in one byte");
        static_assert(std::is_base_of_v<typename M::Class, T>,
                      "the mode byte is a field of the class or its base");
        r.make = &gqutils::ModePropInfo::make;
        r.datatypeFromRepository = true;
        r.datatype = "vextal.graphics.datatype.AutoManual";
        r.byteField = [](void* p) -> std::uint8_t* { return &(self<T>(p).*Field); };
    }
};

namespace detail {

// The hand-written accessors of a stub (the stub kind, a stub definition row):
//   tlox::COSValue T::get(const tlox::COSPropInfo*, tlox::COSClient*, tlox::COSInterface*)
//   void T::set(const tlox::COSPropInfo*, tlox::COSClient*, tlox::COSInterface*, tlox::COSValue)
template <class T, auto Getter, auto Setter>
void fillStubAccessors(PropertyRecord& r) {
    static_assert(std::is_invocable_r_v<tlox::COSValue, decltype(Getter), T&, const tlox::COSPropInfo*,
                                        tlox::COSClient*, tlox::COSInterface*>,
                  "a stub getter takes (property info, client, object) and answers a tlox::COSValue");
    static_assert(std::is_invocable_v<decltype(Setter), T&, const tlox::COSPropInfo*, tlox::COSClient*,
                                      tlox::COSInterface*, tlox::COSValue>,
                  "a stub setter takes (property info, client, object, value)");
    r.stubGet = [](void* p, const tlox::COSPropInfo* info, tlox::COSClient* client,
                   tlox::COSInterface* object) { return (self<T>(p).*Getter)(info, client, object); };
    r.stubSet = [](void* p, const tlox::COSPropInfo* info, tlox::COSClient* client,
                   tlox::COSInterface* object,
                   tlox::COSValue value) { (self<T>(p).*Setter)(info, client, object, value); };
}

// A link field `tlox::COSInterfacePtr T::*`, read as the object it holds.
template <class T, auto Field>
void fillLink(PropertyRecord& r) {
    using M = MemberOf<decltype(Field)>;
    static_assert(std::is_same_v<typename M::Value, tlox::COSInterfacePtr>,
                  "an object field is a tlox::COSInterfacePtr");
    static_assert(std::is_base_of_v<typename M::Class, T>, "the field belongs to the class or its base");
    r.make = &gqutils::ObjectLinkPropInfo::make;
    r.linkField = [](void* p) { return &(self<T>(p).*Field); };
    r.objectGet = [](void* p, tlox::COSClient*) { return (self<T>(p).*Field).get(); };
}

}  // namespace detail

template <auto Getter, auto Setter>
template <class T>
void DependentStub<Getter, Setter>::fill(PropertyRecord& r) {
    r.make = &gqutils::DependentPropInfo::make;
    r.hasModeCompanion = false;
    detail::fillStubAccessors<T, Getter, Setter>(r);
}

// A stored value reached through hand-written accessors (detail::fillStubAccessors).
template <auto Getter, auto Setter>
struct Stub {
    template <class T>
    static void fill(PropertyRecord& r) {
        r.make = &gqutils::StubPropInfo::make;
        detail::fillStubAccessors<T, Getter, Setter>(r);
    }
};

// A stored reference to another host object: reached through hand-written accessors
//   tlox::COSInterface* T::get(tlox::COSClient*)
//   void T::set(tlox::COSInterface* value, tlox::COSClient*)   (null: no object)
// or kept in a field, `Object<&T::Field>` (tlox::COSInterfacePtr), whose set follows the rules
// of ObjectLinkPropInfo.
template <auto Getter, auto Setter = nullptr>
struct Object {
    template <class T>
    static void fill(PropertyRecord& r) {
        if constexpr (std::is_member_object_pointer_v<decltype(Getter)>) {
            static_assert(std::is_null_pointer_v<decltype(Setter)>, "an object field needs no setter");
            detail::fillLink<T, Getter>(r);
        } else {
            static_assert(std::is_invocable_r_v<tlox::COSInterface*, decltype(Getter), T&, tlox::COSClient*>,
                          "an object getter takes the client and answers the object held");
            static_assert(std::is_invocable_v<decltype(Setter), T&, tlox::COSInterface*, tlox::COSClient*>,
                          "an object setter takes the object and the client");
            r.make = &gqutils::ObjectPropInfo::make;
            r.objectGet = [](void* p, tlox::COSClient* client) { return (self<T>(p).*Getter)(client); };
            r.objectSet = [](void* p, tlox::COSInterface* value, tlox::COSClient* client) {
                (self<T>(p).*Setter)(value, client);
            };
        }
    }
};

// A child slot: an object field holding a child primitive of the row's datatype (a host class),
// placed among the object's children as children/ChildSlots.h says. Slots are ordered as the
// class table declares them.
template <auto Field>
struct Child {
    template <class T>
    static void fill(PropertyRecord& r) {
        detail::fillLink<T, Field>(r);
        r.childSlot = true;
    }
};

// A value kept in a field: an on/off byte (`std::uint8_t T::*`), a text in the datatype's
// internal form (`char* T::*`), or any other value of the datatype (a class-typed value, an
// enumeration byte), carried by its address.
template <auto Field>
struct Internal {
    template <class T>
    static void fill(PropertyRecord& r) {
        using M = MemberOf<decltype(Field)>;
        using V = typename M::Value;
        static_assert(std::is_base_of_v<typename M::Class, T>, "the field belongs to the class or its base");
        r.make = &gqutils::InternalPropInfo::make;
        if constexpr (std::is_same_v<V, std::uint8_t>) {
            r.byteField = [](void* p) -> std::uint8_t* { return &(self<T>(p).*Field); };
        } else if constexpr (std::is_same_v<V, char*>) {
            r.textField = [](void* p) -> char** { return &(self<T>(p).*Field); };
        } else {
            static_assert(std::is_copy_assignable_v<V>, "an internal value carried by address is assignable");
            r.valueField = [](void* p) -> void* { return &(self<T>(p).*Field); };
            r.assignValue = [](void* field, const void* value) {
                *static_cast<V*>(field) = *static_cast<const V*>(value);
            };
        }
    }
};

// The pass-through triple of a value kept by a child (the row's `through` slot): the public
// property, "<P>Mode" and "<P>_I".
struct DependentPassThru {
    template <class T>
    static void fill(PropertyRecord& r) {
        r.make = &gqutils::DependentPassThruPropInfo::make;
        r.dependsOnCompanions = true;
    }
};
struct ModePassThru {
    template <class T>
    static void fill(PropertyRecord& r) {
        r.make = &gqutils::ModePassThruPropInfo::make;
    }
};
struct InternalPassThru {
    template <class T>
    static void fill(PropertyRecord& r) {
        r.make = &gqutils::InternalPassThruPropInfo::make;
    }
};

// A definition row: a value and its mode kept together in a storage field
// (`gqutils::PropertyStorage<V, gqutils::HasMode, Policy> T::*`), published as "<P>Mode",
// "<P>_I", "<P>_IS" (a storage saved only in manual mode) and "<P>". The row's word is the
// definition word; with a getter and a setter (as the stub kind's) the value is theirs.
template <auto Storage, auto Getter = nullptr, auto Setter = nullptr>
struct Definition {
    template <class T>
    static void fill(PropertyRecord& r) {
        using M = MemberOf<decltype(Storage)>;
        static_assert(std::is_base_of_v<gqutils::PropertyStorageBase, typename M::Value>,
                      "a definition row keeps its value in a gqutils::PropertyStorage");
        static_assert(std::is_base_of_v<typename M::Class, T>,
                      "the storage belongs to the class or its base");
        r.addToClass = &gqutils::addDefinitionRow;
        r.customSet = false;
        r.manualSave = M::Value::kManualSave;
        r.storage = [](void* p) -> gqutils::PropertyStorageBase* { return &(self<T>(p).*Storage); };
        if constexpr (!std::is_null_pointer_v<decltype(Getter)>)
            detail::fillStubAccessors<T, Getter, Setter>(r);
    }
};

template <class K, class T>
concept PropertyKind = requires(PropertyRecord& r) {
    K::template fill<T>(r);
};

}  // namespace chart::framework
