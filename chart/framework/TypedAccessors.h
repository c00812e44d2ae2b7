// The typed accessors of a generated class, as templates over property names: a typed setter
// writes through the host object's property set, as the public client (the public property,
// whose mode then becomes manual) or as the class's own client (the "_I" companion); a typed
// getter calls a property info's get directly, with no client. Object-valued properties are
// read and written as host values, through the property info's full road; child slots are made
// and dropped on demand. Names are interned once per process; the property infos are looked up
// in the class on every call.
#pragma once

#include <cstdint>

#include "chart/framework/ClassLookup.h"
#include "chart/framework/PropertyName.h"
#include "chart/framework/children/ChildSlots.h"
#include "chart/framework/props/ValueWord.h"
#include "host/gqdatatypes/GraphicsDatatypes.h"
#include "host/gqutils/GQReference.h"

namespace chart::framework {

template <PropertyName Name>
tlox::COSInterned internedOnce() {
    static const tlox::COSInterned name = tlox::internal::makeInterned(Name.text);
    return name;
}

namespace detail {

// Writes `value` on the host object of `self`: through `publicName` for a public client, through
// `internalName` for the class's own client (0). Without a class, a property info or a host
// object there is nothing to write to, and nothing is written.
void setThroughHost(tlox::COSClass* cls, GeneratedClassInfo* info, const gqutils::GQReference& self,
                    tlox::COSInterned publicName, tlox::COSInterned internalName, tlox::COSValue value,
                    graphics::datatype::ClientEnum client);
// The get of the property info `name` on the host object of `self`; empty when either is missing.
tlox::COSValue readThroughInfo(tlox::COSClass* cls, const gqutils::GQReference& self, tlox::COSInterned name);
// The object that the property's get designates (empty for none); the get's value is released.
tlox::COSInterfacePtr readObjectThroughInfo(tlox::COSClass* cls, const gqutils::GQReference& self,
                                            tlox::COSInterned name);
// Sets the property to a 1-by-1 object array of `value` (a 0-by-0 double for none), as the
// public client or, for client 0, as the class's own client: through `publicName` for a public
// client, through `internalName` for the class's own.
void setObjectThroughHost(tlox::COSClass* cls, GeneratedClassInfo* info, const gqutils::GQReference& self,
                          tlox::COSInterned publicName, tlox::COSInterned internalName,
                          const tlox::COSInterfacePtr& value, graphics::datatype::ClientEnum client);
// Sets `info` of `object` to a 1-by-1 object array of `value` (a 0-by-0 double for none) as
// `client`; the array is freed afterwards, also when the set raises.
void setObjectProperty(tlox::COSInterface* object, tlox::COSPropInfo* info,
                       const tlox::COSInterfacePtr& value, tlox::COSClient* client);
// The child slot of that name of the class; an internal check fails for any other name.
const PropertyRecord& childSlot(const ClassDescription& description, const char* name);

}  // namespace detail

// A public property and its "_I" companion.
template <class T, PropertyName Public, PropertyName Internal>
void setPair(const T& self, tlox::COSValue value, graphics::datatype::ClientEnum client) {
    detail::setThroughHost(getClassPtr<T>(), getClassInfo<T>(), self, internedOnce<Public>(),
                           internedOnce<Internal>(), value, client);
}

// A public property and its "_I" companion, given a value of the property's type (an on/off byte
// or a boolean by value, a double by its bits, a text by its pointer, any other value by its
// address, valid for the call).
template <class T, PropertyName Public, PropertyName Internal, class V>
void setPair(const T& self, const V& value, graphics::datatype::ClientEnum client) {
    if constexpr (std::is_same_v<V, const char*> || std::is_same_v<V, char*>)
        setPair<T, Public, Internal>(self, tlox::COSValue::fromPointer(value), client);
    else
        setPair<T, Public, Internal>(self, wordOf(value), client);
}

// A property without companion, written with the chosen client.
template <class T, PropertyName Name>
void setSingle(const T& self, tlox::COSValue value, graphics::datatype::ClientEnum client) {
    detail::setThroughHost(getClassPtr<T>(), getClassInfo<T>(), self, internedOnce<Name>(),
                           internedOnce<Name>(), value, client);
}

// A mode property, written with the public client.
template <class T, PropertyName Name>
void setMode(const T& self, graphics::datatype::AutoManual mode) {
    setSingle<T, Name>(self, tlox::COSValue::fromPointer(&mode), graphics::datatype::PublicClient);
}

// The double that the property's get answers (its bits); 0.0 when the get yields nothing.
template <class T, PropertyName Name>
double readDouble(const T& self) {
    const tlox::COSValue v = detail::readThroughInfo(getClassPtr<T>(), self, internedOnce<Name>());
    return v.isEmpty() ? 0.0 : v.asDouble();
}

// The value (AnyData, VectorData) that the property's get refers to; a process-wide empty value
// when the get yields nothing.
template <class T, PropertyName Name, class V>
const V& readValue(const T& self) {
    const tlox::COSValue v = detail::readThroughInfo(getClassPtr<T>(), self, internedOnce<Name>());
    if (v.isEmpty() || !v.pointer()) {
        static const V empty;
        return empty;
    }
    return *v.as<const V>();
}

// An object-valued property.
template <class T, PropertyName Name>
tlox::COSInterfacePtr readObject(const T& self) {
    return detail::readObjectThroughInfo(getClassPtr<T>(), self, internedOnce<Name>());
}
template <class T, PropertyName Name>
void setObject(const T& self, const tlox::COSInterfacePtr& value, graphics::datatype::ClientEnum client) {
    detail::setObjectThroughHost(getClassPtr<T>(), getClassInfo<T>(), self, internedOnce<Name>(),
                                 internedOnce<Name>(), value, client);
}
// An object-valued public property and its "_I" companion.
template <class T, PropertyName Public, PropertyName Internal>
void setObjectPair(const T& self, const tlox::COSInterfacePtr& value, graphics::datatype::ClientEnum client) {
    detail::setObjectThroughHost(getClassPtr<T>(), getClassInfo<T>(), self, internedOnce<Public>(),
                                 internedOnce<Internal>(), value, client);
}

// The child of the slot `Slot` when it is needed (created and set with the class's own client
// when absent); when it is not, a present child is deleted and the slot set to none.
template <class T, PropertyName Slot>
tlox::COSInterfacePtr getOrCreateChild(T& self, bool needed) {
    static const PropertyRecord& slot = detail::childSlot(T::definition(), Slot.text);
    return getOrCreateChild(slot, static_cast<void*>(&self), self.getCOSReference(), needed);
}
// A new child for the slot `Slot`, set up and initialised, not yet set into the slot.
template <class T, PropertyName Slot>
tlox::COSInterfacePtr createChild(T& self) {
    static const PropertyRecord& slot = detail::childSlot(T::definition(), Slot.text);
    return createChild(slot, self.getCOSReference());
}

}  // namespace chart::framework
