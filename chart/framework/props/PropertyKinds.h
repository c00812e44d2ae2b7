// The property kinds as templates over member pointers. Each kind turns its member pointers into
// thunks on a plain property record and names the property info that the record makes.
// Kinds of later classes (serializable, simple, pass-through) are added the same way.
#pragma once

#include <concepts>
#include <cstdint>
#include <type_traits>

#include "chart/framework/ClassDescription.h"
#include "chart/framework/props/AccessorProperty.h"
#include "chart/framework/props/DependentPropInfo.h"
#include "chart/framework/props/InternalPropInfo.h"
#include "chart/framework/props/ModePropInfo.h"
#include "chart/framework/props/ObjectPropInfo.h"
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

// A stored value reached through hand-written accessors:
//   tlox::COSValue T::get(const tlox::COSPropInfo*, tlox::COSClient*, tlox::COSInterface*)
//   void T::set(const tlox::COSPropInfo*, tlox::COSClient*, tlox::COSInterface*, tlox::COSValue)
template <auto Getter, auto Setter>
struct Stub {
    template <class T>
    static void fill(PropertyRecord& r) {
        static_assert(std::is_invocable_r_v<tlox::COSValue, decltype(Getter), T&, const tlox::COSPropInfo*,
                                            tlox::COSClient*, tlox::COSInterface*>,
                      "a stub getter takes (property info, client, object) and answers a tlox::COSValue");
        static_assert(std::is_invocable_v<decltype(Setter), T&, const tlox::COSPropInfo*, tlox::COSClient*,
                                          tlox::COSInterface*, tlox::COSValue>,
                      "a stub setter takes (property info, client, object, value)");
        r.make = &gqutils::StubPropInfo::make;
        r.stubGet = [](void* p, const tlox::COSPropInfo* info, tlox::COSClient* client,
                       tlox::COSInterface* object) { return (self<T>(p).*Getter)(info, client, object); };
        r.stubSet = [](void* p, const tlox::COSPropInfo* info, tlox::COSClient* client,
                       tlox::COSInterface* object,
                       tlox::COSValue value) { (self<T>(p).*Setter)(info, client, object, value); };
    }
};

// A stored reference to another host object, reached through hand-written accessors:
//   tlox::COSInterface* T::get(tlox::COSClient*)
//   void T::set(tlox::COSInterface* value, tlox::COSClient*)   (null: no object)
template <auto Getter, auto Setter>
struct Object {
    template <class T>
    static void fill(PropertyRecord& r) {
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
};

// A value kept in a field: an on/off byte (`std::uint8_t T::*`) or a text in the datatype's
// internal form (`char* T::*`).
template <auto Field>
struct Internal {
    template <class T>
    static void fill(PropertyRecord& r) {
        using M = MemberOf<decltype(Field)>;
        static_assert(std::is_base_of_v<typename M::Class, T>, "the field belongs to the class or its base");
        static_assert(
            std::is_same_v<typename M::Value, std::uint8_t> || std::is_same_v<typename M::Value, char*>,
            "an internal property keeps an on/off byte or a text pointer");
        r.make = &gqutils::InternalPropInfo::make;
        if constexpr (std::is_same_v<typename M::Value, std::uint8_t>)
            r.byteField = [](void* p) -> std::uint8_t* { return &(self<T>(p).*Field); };
        else
            r.textField = [](void* p) -> char** { return &(self<T>(p).*Field); };
    }
};

template <class K, class T>
concept PropertyKind = requires(PropertyRecord& r) {
    K::template fill<T>(r);
};

}  // namespace chart::framework
